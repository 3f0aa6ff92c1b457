/*
 * Drives the watchdog frame by frame and checks when it reports a fault. One kind of fault is a
 * touch that gets no answer for a minute while nothing moves; the other is game time that stands
 * still. Each test checks just short of a limit and then just past it.
 */
#include "engine/automation/watchdog.h"

#include <gtest/gtest.h>

#include "engine/core/action.h"
#include "engine/core/trace.h"
#include "engine/core/stage.h"

namespace eng::testing {
namespace {

class WatchdogTest : public Stage {
protected:
    // Steps frames until the watchdog speaks or the time is up; its word, or "".
    std::string watch(Watchdog& dog, double seconds) {
        // Stage time is taken as 30 frames a second, so 59.5 s is 1785 frames, with one check
        // after each.
        for (int i = 0; i < int(seconds * 30.0); ++i) {
            frames(1);
            std::string fault = dog.check();
            if (!fault.empty()) return fault;
        }
        return "";
    }
};

TEST_F(WatchdogTest, ATouchWithNoAnswerForAMinuteWhileNothingMovesIsStuck) {
    Watchdog dog;
    EXPECT_EQ(watch(dog, 120.0), "") << "no touch, no fault";
    dog.touched();
    EXPECT_EQ(watch(dog, 59.5), "");
    EXPECT_NE(watch(dog, 1.0).find("stuck"), std::string::npos);
}

TEST_F(WatchdogTest, AnAnswerOrSomethingMovingIsNotStuck) {
    Watchdog dog;
    dog.touched();
    // These 50 s count towards the quiet minute. The answer restarts it, so the next 59 s pass
    // although the touch is by then 109 s old.
    frames(30 * 50);
    trace::emit("effect", {{"file", "sounds/pop.mp3"}});
    EXPECT_EQ(watch(dog, 59.0), "") << "the quiet minute starts again at the answer";

    dog.touched();
    trace::emit("particle", {{"node", "click"}, {"state", "start"}});
    // The action ends at 50 s and the quiet minute at about 110 s, so 100 s pass cleanly and the
    // next 20 s must bring the fault.
    scene->runAction(act::sequence({act::delay(50.f)}));
    EXPECT_EQ(watch(dog, 100.0), "") << "a burst is no answer, but an action running for 50 s keeps it busy";
    EXPECT_NE(watch(dog, 20.0).find("stuck"), std::string::npos) << "a minute after the action ended";
}

TEST_F(WatchdogTest, GameTimeThatStopsIsAFault) {
    Watchdog dog;
    frames(1);
    ASSERT_EQ(dog.check(), "");
    // One frame fewer than the limit must stay silent; the next frame of zero length is the one
    // that trips it.
    for (int i = 0; i < Watchdog::kFrozenFrames - 1; ++i) {
        frames(1, 0.f);
        ASSERT_EQ(dog.check(), "");
    }
    frames(1, 0.f);
    EXPECT_EQ(dog.check(), "game time stopped advancing");
}

}  // namespace
}  // namespace eng::testing
