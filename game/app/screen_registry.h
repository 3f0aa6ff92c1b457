// Every screen the game can be started on (--start), by class name: the screens of
// screenRegistry() and every level the level table has a factory for. The screens only tests
// start come with --test-screens yes.
#pragma once

#include <string>
#include <vector>

#include "engine/app/runner.h"

struct ScreenEntry {
    std::string className;
    eng::Runner::ScreenFactory factory;
};

std::vector<ScreenEntry> screenRegistry();
std::vector<ScreenEntry> testScreenRegistry();
void registerScreens(eng::Runner& runner, bool withTestScreens);
