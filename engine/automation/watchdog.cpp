/*
 * Judges a run from two sides: trace events and touches set the waiting state between frames, and
 * check() compares it with the Director's clock.
 */
#include "watchdog.h"

#include <cstdio>

#include "../core/action.h"
#include "../core/director.h"
#include "../core/trace.h"

namespace eng {

Watchdog::Watchdog() {
    listener_ = trace::addListener([this](const trace::Event& e) {
        if (e.ev == "particle" || e.ev == "log") return;
        lastAnswer_ = e.t;
        unansweredSince_ = -1.0;
    });
}

Watchdog::~Watchdog() { trace::removeListener(listener_); }

void Watchdog::touched() {
    // Only the first unanswered touch sets the time; repeated tapping does not put the limit off.
    if (unansweredSince_ < 0.0) unansweredSince_ = Director::getInstance()->getTotalTime();
}

std::string Watchdog::check() {
    Director* director = Director::getInstance();
    double now = director->getTotalTime();
    // Counts frames whose time equals the one before; a single change starts it again at 0.
    frozenFrames_ = now == lastTime_ ? frozenFrames_ + 1 : 0;
    lastTime_ = now;
    if (frozenFrames_ >= kFrozenFrames) return "game time stopped advancing";
    // Something that moves is an answer still coming: the quiet minute starts when it stops.
    if (director->getActionManager()->getNumberOfRunningActions() > 0 && unansweredSince_ >= 0.0)
        unansweredSince_ = now;
    // A touch at 10 s whose actions run until 25 s is reported at 85 s, since the wait was moved
    // on to 25.
    if (unansweredSince_ >= 0.0 && now - unansweredSince_ >= kStuckSeconds) {
        char why[128];
        std::snprintf(why, sizeof why, "stuck: touches got no answer and nothing moved from %.2f s for %.0f s",
                      unansweredSince_, kStuckSeconds);
        return why;
    }
    return "";
}

}  // namespace eng
