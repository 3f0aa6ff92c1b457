// Runs frames of the Director until a condition holds or a wall-clock limit passes. Tests may
// read the wall clock; the game never does.
#pragma once

#include <chrono>
#include <thread>

#include "engine/core/director.h"

namespace test {

template <class Done>
bool stepUntil(Done done, double seconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        eng::Director::getInstance()->step(1 / 30.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Waits without running a frame, so that answers pile up in the main-thread queue.
template <class Done>
bool waitUntil(Done done, double seconds = 10.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Keeps stepping for a while, for tests that check that something never happens.
inline void stepFor(double seconds) {
    stepUntil([] { return false; }, seconds);
}

}  // namespace test
