/*
 * Checks on which frames the scheduler fires callbacks, how pausing, replacing and unscheduling
 * affect them, and how work from other threads reaches the main thread. The fixture owns its own
 * scheduler and advances it by hand. mark() gives a callback that notes the current frame number,
 * and run() steps the frames and returns the notes.
 */
#include "engine/core/scheduler.h"

#include <thread>

#include "stage.h"

namespace eng::testing {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // The frames (1-based) on which the callback fired.
    std::vector<int> run(int frameCount, float dt = kFrame) {
        // The number restarts at 1 on each call, while the list of fired frames keeps growing. It
        // is set before the update so that callbacks see the frame they run in.
        for (frame = 1; frame <= frameCount; ++frame) scheduler.update(dt);
        return fired;
    }
    std::function<void(float)> mark() {
        return [this](float) { fired.push_back(frame); };
    }

    Scheduler scheduler;
    std::vector<int> fired;
    int frame = 0;
    // Its address serves as the target that timers are registered under; the value is not used.
    const int owner = 0;
};

TEST_F(SchedulerTest, IntervalsRepeatsAndDelaysLandOnTheirFrames) {
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    };
    // At 1/30 s a frame, 0.1 s is three frames. In the last case the repeats fall due at 0.15 s
    // and 0.2 s, that is after 4.5 and 6 frames, so they fire on 5 and 6. Time left over from
    // frame 5 must carry on, or the last one would slip to 7.
    const Case cases[] = {
        {"every frame", 0.f, Scheduler::kRepeatForever, 0.f, {1, 2, 3, 4, 5, 6}},
        {"every 0.1 s", 0.1f, Scheduler::kRepeatForever, 0.f, {3, 6}},
        {"once after 0.1 s", 0.f, 0, 0.1f, {3}},
        {"after 0.1 s, then twice more every 0.05 s", 0.05f, 2, 0.1f, {3, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        // Earlier cases repeat forever and would otherwise fire in this one too.
        scheduler.unscheduleAll();
        scheduler.schedule(mark(), &owner, c.interval, c.repeat, c.delay, false, "k");
        EXPECT_EQ(run(6, 1.f / 60 * 2), c.frames);
    }
}

TEST_F(SchedulerTest, ACallbackGetsTheTimeSinceItLastFired) {
    std::vector<float> seen;
    scheduler.schedule([&](float dt) { seen.push_back(dt); }, &owner, 0.1f, Scheduler::kRepeatForever, 0.f, false, "k");
    run(6);
    ASSERT_EQ(seen.size(), 2u);
    // The callback gets the whole 0.1 s since it last fired, not the 1/30 s of the current frame.
    EXPECT_NEAR(seen[0], 0.1f, 1e-4f);
    EXPECT_NEAR(seen[1], 0.1f, 1e-4f);
}

TEST_F(SchedulerTest, PausedTargetsWaitWithoutCountingTime) {
    // Scheduled as paused, so the next ten frames don't count. After the resume it still takes
    // three full frames to fire.
    scheduler.schedule(mark(), &owner, 0.1f, Scheduler::kRepeatForever, 0.f, true, "k");
    run(10);
    scheduler.resumeTarget(&owner);
    run(3);
    scheduler.pauseTarget(&owner);
    run(3);
    EXPECT_EQ(fired, std::vector<int>{3});
    EXPECT_TRUE(scheduler.isScheduled("k", &owner));
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfOrEverything) {
    int self = 0, other = 0;
    scheduler.schedule([&](float) { ++self; scheduler.unschedule("self", &owner); }, &owner, 0.f,
                       Scheduler::kRepeatForever, 0.f, false, "self");
    // Clearing everything from inside a callback also stops the timer after it in the same frame,
    // so "later" does not fire even once.
    scheduler.schedule([&](float) { ++other; scheduler.unscheduleAll(); }, &owner, 0.f, Scheduler::kRepeatForever,
                       0.f, false, "all");
    scheduler.schedule(mark(), &owner, 0.f, Scheduler::kRepeatForever, 0.f, false, "later");
    run(3);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(scheduler.isScheduled("self", &owner));
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
    scheduler.schedule(mark(), &owner, 0.f, Scheduler::kRepeatForever, 0.f, false, "k");
    scheduler.schedule(mark(), &owner, 0.1f, Scheduler::kRepeatForever, 0.f, false, "k");
    // Had the first timer survived, frames 1, 2, 4 and 5 would be listed as well.
    EXPECT_EQ(run(6), (std::vector<int>{3, 6}));
}

TEST_F(SchedulerTest, ACallbackScheduledDuringAFrameStartsOnTheNext) {
    // The outer callback runs on frame 1; the one it adds waits for frame 2 even though its
    // interval and delay are zero.
    scheduler.schedule([&](float) { scheduler.schedule(mark(), &owner, 0.f, 0, 0.f, false, "new"); }, &owner, 0.f, 0,
                       0.f, false, "k");
    EXPECT_EQ(run(3), std::vector<int>{2});
}

TEST_F(SchedulerTest, WorkFromOtherThreadsRunsOnTheMainThreadInOrder) {
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i)
            scheduler.performInMainThread([&, i] {
                // These lists need no lock: the queued work runs on the thread that empties the
                // queue, after the worker has been joined.
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    worker.join();
    // The inner work is queued while the queue is being run, so it stays out of that pass and the
    // count below is still 1000.
    scheduler.performInMainThread([&] { scheduler.performInMainThread([&] { order.push_back(-1); }); });
    scheduler.runMainThreadQueue();
    ASSERT_EQ(order.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(std::count(threads.begin(), threads.end(), std::this_thread::get_id()), 1000);
    scheduler.runMainThreadQueue();  // handed over from inside the queue: the next frame
    EXPECT_EQ(order.back(), -1);
}

}  // namespace
}  // namespace eng::testing
