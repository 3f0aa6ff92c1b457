// For the tests of what lies before a link rather than of the gate itself: the run's
// configuration with the parental gate off, for as long as the object lives.
#pragma once

#include "app/game_config.h"

class WithoutParentalGate {
public:
    WithoutParentalGate() {
        GameConfig config;
        config.parentalGate = false;
        setGameConfig(config);
    }
    ~WithoutParentalGate() { setGameConfig(GameConfig()); }
    WithoutParentalGate(const WithoutParentalGate&) = delete;
    WithoutParentalGate& operator=(const WithoutParentalGate&) = delete;
};
