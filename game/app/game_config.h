// The game's own settings for a run, from its command-line flags: filled once at start-up,
// before the first screen, and read here by the screens and the desktop host, which never see
// the command line.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/host_settings.h"

namespace eng {
class Runner;
}

struct GameConfig {
    std::string publisher = "Pellavine Studio";  // whose store page the menu's link opens
    HostSettings host;
    uint64_t seed = 1;      // the random source's start
    std::string photosDir;  // "" for the pictures folder
    bool testScreens = false;
    std::string promoServer;  // the promotion server's base address; "" for none
    std::string privacySite = "https://pellavine.example";  // whose "/privacy/" page the notice opens
    bool parentalGate = true;  // a grown-up's gate before every link out of the game
};

// Every flag of the game, with its default, for the runner's parser and usage.
void addGameFlags(eng::Runner& runner);
// The configuration the parsed flags describe, for a window or a headless run; false with the
// reason when a value cannot be used.
bool readGameConfig(const std::map<std::string, std::string>& flags, bool headless, GameConfig& out,
                    std::string& error);

// The run's configuration: the defaults until start-up sets it.
const GameConfig& gameConfig();
void setGameConfig(GameConfig config);
