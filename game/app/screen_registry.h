// Every screen the game can be started on (--start), by class name. Each new screen adds its
// line to screenRegistry().
#pragma once

#include <string>
#include <vector>

#include "engine/automation/runner.h"

struct ScreenEntry {
    std::string className;
    eng::Runner::ScreenFactory factory;
};

std::vector<ScreenEntry> screenRegistry();
void registerScreens(eng::Runner& runner);
