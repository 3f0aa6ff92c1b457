// Watches a driven run for the faults that do not crash: game time that stops advancing, and a
// stuck game — for a minute of game time a touch got no answer (no trace event other than a
// particle or a log line) while nothing on the stage moved.
#pragma once

#include <string>

namespace eng {

class Watchdog {
public:
    static constexpr double kStuckSeconds = 60.0;
    static constexpr int kFrozenFrames = 300;

    Watchdog();
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void touched();
    // After every frame: "" while all is well, else what went wrong.
    std::string check();

private:
    int listener_ = -1;
    double lastAnswer_ = 0.0;
    double unansweredSince_ = -1.0;  // the first touch after the last answer; -1 none
    double lastTime_ = -1.0;
    int frozenFrames_ = 0;
};

}  // namespace eng
