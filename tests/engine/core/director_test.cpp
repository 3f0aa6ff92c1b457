/*
 * Steps the shared Director by hand, one frame at a time, and checks which scene callbacks fire,
 * in what order and on which frame. The recording scenes and a trace listener write into one
 * journal in the fixture, so a single list shows how the two interleave. take() empties that
 * journal, so a check sees just what happened since the previous take(). The Director is a
 * singleton, so the fixture resets it before and after each test. Timings assume frames of 1/30 s:
 * a 0.5 s fade lasts 15 steps.
 */
#include "engine/core/director.h"

#include <thread>

#include "engine/core/action.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "stage.h"

namespace eng::testing {
namespace {

// The scene keeps a reference to the journal, so the journal must outlive every scene that may
// still get a callback. The note is written before the base class runs, so whatever the base call
// sets off is journaled after it.
class RecordingScene : public Scene {
public:
    RecordingScene(std::string name, std::vector<std::string>& journal) : journal_(journal) { setName(name); }
    void onEnter() override { note("enter"); Scene::onEnter(); }
    void onEnterTransitionDidFinish() override { note("entered"); Scene::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("leaving"); Scene::onExitTransitionDidStart(); }
    void onExit() override { note("exit"); Scene::onExit(); }

private:
    void note(const char* what) { journal_.push_back(getName() + ":" + what); }
    std::vector<std::string>& journal_;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        // Resetting before the listener is added, and again after it is removed, keeps traces from
        // the reset itself out of the journal.
        director()->reset();
        traceId = trace::addListener([this](const trace::Event& e) {
            if (e.ev == "scene") journal.push_back("trace " + e.mainValue());
        });
    }
    void TearDown() override {
        // The listener captures the fixture, so it has to go before the fixture does.
        trace::removeListener(traceId);
        // A running scene still gets its onExit here and writes to the journal, which is why this
        // can't wait until the fixture's members are destroyed.
        director()->reset();
    }
    static Director* director() { return Director::getInstance(); }
    std::shared_ptr<RecordingScene> make(const std::string& name) {
        return std::make_shared<RecordingScene>(name, journal);
    }
    // Returns the entries so far and leaves the journal empty for the next check.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    int traceId = 0;
};

TEST_F(DirectorTest, SceneLifeThroughAFade) {
    auto first = make("First");
    std::weak_ptr<Scene> firstAlive = first;
    // Moving hands over the test's own reference; otherwise the weak pointer could not expire at
    // the end.
    director()->runWithScene(std::move(first));
    director()->replaceSceneWithFade(make("Second"), 0.5f, Color3B::black());

    struct Moment {
        int frames;  // of 1/30 s before looking
        std::vector<std::string> expected;
        bool inTransition;
    };
    // The frames add up from row to row: a look right after the call, one after 14 steps with the
    // fade still on, and one after the 15th, when 15/30 s = 0.5 s is reached. The incoming scene
    // enters at once, but its "entered" waits for the fade to end.
    const Moment moments[] = {
        {0, {"trace First", "First:enter", "First:entered", "First:leaving", "trace Second", "Second:enter"}, true},
        {14, {}, true},
        {1, {"First:exit", "Second:entered"}, false},
    };
    for (const auto& m : moments) {
        for (int i = 0; i < m.frames; ++i) director()->step(kFrame);
        EXPECT_EQ(take(), m.expected);
        EXPECT_EQ(director()->isInTransition(), m.inTransition);
        // The incoming scene counts as the running one from the first moment of the fade.
        EXPECT_EQ(director()->getRunningScene()->getName(), "Second");
    }
    // After a fade the old scene is released in the very step that ends it, with no extra frame.
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_EQ(director()->getOutgoingScene(), nullptr);
}

TEST_F(DirectorTest, TheFadeReportsItsProgressAndOutgoingScene) {
    director()->runWithScene(make("A"));
    Scene* a = director()->getRunningScene();
    director()->replaceSceneWithFade(make("B"), 1.f, {10, 20, 30});
    // 15 steps of 1/30 s are half of the one second fade, hence a progress of 0.5.
    for (int i = 0; i < 15; ++i) director()->step(kFrame);
    EXPECT_EQ(director()->getOutgoingScene(), a);
    EXPECT_NEAR(director()->getTransitionProgress(), 0.5f, 1e-4f);
    EXPECT_EQ(director()->getTransitionColor(), (Color3B{10, 20, 30}));
}

TEST_F(DirectorTest, AReplacementDuringAFadeFinishesThatFadeFirst) {
    director()->runWithScene(make("A"));
    director()->replaceSceneWithFade(make("B"), 0.5f, Color3B::black());
    director()->step(kFrame);
    // Drops the entries from the first fade's start, so the next check shows only what the second
    // request causes.
    take();
    director()->replaceSceneWithFade(make("C"), 0.5f, Color3B::black());
    // The second request completes the first fade on the spot: A exits and B gets its "entered"
    // before B is told to leave. B then takes A's place as the outgoing scene.
    EXPECT_EQ(take(), (std::vector<std::string>{"A:exit", "B:entered", "B:leaving", "trace C", "C:enter"}));
    EXPECT_EQ(director()->getOutgoingScene()->getName(), "B");
}

TEST_F(DirectorTest, AnInstantReplacementExitsAtOnceAndReleasesOnTheNextFrame) {
    director()->runWithScene(make("A"));
    std::weak_ptr<Node> a = director()->getRunningScene()->weakHandle();
    take();
    director()->replaceScene(make("B"));
    // Without a fade all four callbacks and the trace happen inside the call, and the old scene
    // exits before the new one enters.
    EXPECT_EQ(take(), (std::vector<std::string>{"A:leaving", "A:exit", "trace B", "B:enter", "B:entered"}));
    // The old scene's code may still be on the stack (a button's handler); it goes next frame.
    EXPECT_FALSE(a.expired());
    director()->step(kFrame);
    EXPECT_TRUE(a.expired());
}

TEST_F(DirectorTest, AFadeAskedForDuringAFrameStartsCountingOnTheNext) {
    auto a = make("A");
    director()->runWithScene(a);
    // The 0.1 s delay ends on the third step, so the fade is requested from inside that frame's
    // action update.
    a->runAction(act::sequence({act::delay(0.1f), act::call([&] {
                                    director()->replaceSceneWithFade(make("B"), 0.5f, Color3B::black());
                                })}));
    a = nullptr;
    int frames = 0;
    // Before the third step there is no outgoing scene yet, so the frame count keeps the loop
    // going until the fade has begun.
    do {
        director()->step(kFrame);
        ++frames;
    } while (director()->getOutgoingScene() || frames < 3);
    // Three frames up to the request plus 15 for the fade. If the requesting frame counted towards
    // the fade, the total would be 17.
    EXPECT_EQ(frames, 3 + 15);
}

TEST_F(DirectorTest, AChildAddedToTheIncomingSceneFinishesEnteringWithTheFade) {
    director()->runWithScene(make("A"));
    auto b = make("B");
    director()->replaceSceneWithFade(b, 0.2f, Color3B::black());
    // This journal is local, while the Director holds B until TearDown, so the child must leave B
    // before the test ends.
    std::vector<std::string> childJournal;
    b->addChild(std::make_shared<RecordingNode>("child", childJournal));
    // B is already running, so the child enters at once; its second callback waits for the sixth
    // step, when the 0.2 s are over.
    EXPECT_EQ(childJournal, (std::vector<std::string>{"child:enter"}));
    for (int i = 0; i < 6; ++i) director()->step(kFrame);
    EXPECT_EQ(childJournal, (std::vector<std::string>{"child:enter", "child:entered"}));
    b->removeAllChildren();  // before the journal goes
}

TEST_F(DirectorTest, BothScenesRunTheirActionsDuringAFade) {
    auto a = make("A");
    int ticks = 0;
    // A delay of one frame followed by a call gives one tick per step, so the ticks count the
    // frames in which the outgoing scene was still being updated.
    a->runAction(act::repeatForever(act::sequence({act::delay(kFrame), act::call([&] { ++ticks; })})));
    director()->runWithScene(a);
    director()->replaceSceneWithFade(make("B"), 0.5f, Color3B::black());
    a = nullptr;
    // Twice the length of the fade, so ticks that continued after the scene left would show.
    for (int i = 0; i < 30; ++i) director()->step(kFrame);
    EXPECT_EQ(ticks, 15);  // until the old scene leaves, then never again
}

TEST_F(DirectorTest, TheNotificationNodeEntersAndStepsWithoutAScene) {
    std::vector<std::string> notes;
    auto note = std::make_shared<RecordingNode>("advert", notes);
    int calls = 0;
    note->runAction(act::sequence({act::delay(0.1f), act::call([&] { ++calls; })}));
    // With no scene and no fade to wait for, the node gets both entering callbacks within this
    // call.
    director()->setNotificationNode(note);
    EXPECT_EQ(notes, (std::vector<std::string>{"advert:enter", "advert:entered"}));
    for (int i = 0; i < 3; ++i) director()->step(kFrame);
    EXPECT_EQ(calls, 1);
    // Reset here instead of leaving it to TearDown, because the node writes its exit to a list
    // local to this test.
    director()->reset();
    EXPECT_EQ(notes.back(), "advert:exit");
    EXPECT_EQ(director()->getNotificationNode(), nullptr);
}

TEST_F(DirectorTest, AStoppedLoopStillRunsTheMainThreadQueueButNotTheClock) {
    int handed = 0;
    director()->stopAnimation();
    std::thread worker([&] { director()->getScheduler()->performInMainThread([&] { ++handed; }); });
    // Joining first guarantees that the work is queued before the step that should run it.
    worker.join();
    director()->step(kFrame);
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    EXPECT_EQ(director()->getTotalTime(), 0.0);
    director()->startAnimation();
    director()->mainLoop();
    EXPECT_EQ(director()->getTotalFrames(), 1u);
    // The interval reaches the clock as a float, so the expected value is narrowed the same way
    // before the comparison.
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), double(float(director()->getAnimationInterval())));
}

TEST_F(DirectorTest, ResetReturnsToAFreshState) {
    director()->runWithScene(make("A"));
    director()->step(1.f);
    // The ending flag, the stopped loop, the elapsed time and the running scene are all set up
    // first, so reset has something to undo in each of the checks below.
    director()->end();
    director()->stopAnimation();
    director()->reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(director()->getTotalTime(), 0.0);
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(director()->isEnding());
    // A reset makes the scene exit without the "leaving" callback that a replacement gives.
    EXPECT_EQ(take(), (std::vector<std::string>{"trace A", "A:enter", "A:entered", "A:exit"}));
}

// A window draws a frame only when its step may have changed the stage.
TEST_F(DirectorTest, AStepChangesTheStageOnlyWhenSomethingRan) {
    auto a = make("A");
    director()->runWithScene(a);
    // Gives one character per step, 'x' if the step may have changed the stage and '.' if not, so
    // a run of frames reads as a pattern.
    auto changed = [&](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            director()->step(kFrame);
            seen += director()->didLastStepChangeStage() ? 'x' : '.';
        }
        return seen;
    };
    EXPECT_EQ(changed(2), "..");
    // Two and a half frames end within the third step, well away from a frame boundary where
    // rounding could move the end.
    a->runAction(act::delay(2.5f * kFrame));
    EXPECT_EQ(changed(5), "xxx..");  // the step that finishes it counts too
    a->schedule([](float) {}, 0.f, "tick");
    EXPECT_EQ(changed(2), "xx");
    a->unschedule("tick");
    EXPECT_EQ(changed(1), ".");
    // Work handed over from another thread counts as a change for the step that runs it, even if
    // it does nothing.
    std::thread worker([] { director()->getScheduler()->performInMainThread([] {}); });
    worker.join();
    EXPECT_EQ(changed(2), "x.");
    a->runAction(act::delay(1.f));
    director()->getActionManager()->pauseTarget(a.get());
    EXPECT_EQ(changed(2), "..");  // a paused node's actions wait
    director()->replaceSceneWithFade(make("B"), 3 * kFrame, Color3B::black());
    EXPECT_EQ(changed(5), "xxx..");  // the last draws the incoming scene without the overlay
    take();
}

TEST_F(DirectorTest, ANullSceneIsIgnored) {
    // Neither call puts a scene on stage or starts a transition.
    director()->runWithScene(nullptr);
    director()->replaceSceneWithFade(nullptr, 0.5f, Color3B::black());
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(director()->isInTransition());
}

}  // namespace
}  // namespace eng::testing
