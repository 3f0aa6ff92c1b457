/*
 * Tests actions by stepping the director a fixed number of frames and looking at the node or at
 * the frames on which callbacks fired. The fixture's mark makes a callback that records the
 * current frame number, and firedFrames does the stepping and returns the record. At 30 frames a
 * second 0.1 s is 3 frames and 0.5 s is 15, which is where most of the expected numbers come from.
 * Frame numbers start again at 1 with each call, while the record keeps growing until a test
 * clears it.
 */
#include "engine/core/action.h"

#include "stage.h"

namespace eng::testing {
namespace {

class ActionTest : public Stage {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the node is added to its scene.
        Stage::SetUp();
        node = Node::create();
        scene->addChild(node);
    }
    // The frame (1-based) on which each call fired.
    std::vector<int> firedFrames(int frameCount, float dt = kFrame) {
        // The loop variable is the member that mark reads, not a local, so a callback fired inside
        // step sees the number of the frame in progress.
        for (frame = 1; frame <= frameCount; ++frame) director()->step(dt);
        return fired;
    }
    ActionPtr mark() {
        return act::call([this] { fired.push_back(frame); });
    }

    std::shared_ptr<Node> node;
    std::vector<int> fired;
    int frame = 0;
};

TEST_F(ActionTest, ADelayFiresOnTheFrameThatReachesItsTime) {
    struct Case {
        float dt, delay;
        int frame;
    };
    for (Case c : {Case{1.f / 30, 0.5f, 15}, Case{1.f / 60, 0.5f, 30}, Case{1.f / 30, 1.f, 30}, Case{0.1f, 0.3f, 3},
                   Case{1.f / 30, 0.f, 1}}) {
        SCOPED_TRACE(::testing::Message() << "dt " << c.dt << " delay " << c.delay);
        fired.clear();
        node->runAction(act::sequence({act::delay(c.delay), mark()}));
        // The three extra frames show that the callback fires once and not again. Adding up float
        // steps is inexact, as with three steps of 0.1 against 0.3, and must still not cost a
        // frame.
        EXPECT_EQ(firedFrames(c.frame + 3, c.dt), std::vector<int>{c.frame});
    }
}

TEST_F(ActionTest, SequencesCarryLeftoverTimeSoLongChainsStayOnTheFrame) {
    node->runAction(act::sequence({act::delay(0.5f), mark(), act::delay(0.5f), mark()}));
    std::vector<ActionPtr> chain;
    for (int i = 0; i < 20; ++i) {
        chain.push_back(act::delay(0.1f));
        chain.push_back(mark());
    }
    auto other = Node::create();
    scene->addChild(other);
    other->runAction(act::sequence(chain));
    // The chain fires on frames 3, 6, 9 and so on to 60, and the first sequence on 15 and 30: 20 +
    // 2 = 22 calls. If each link dropped its leftover time, rounding could push the later ones
    // back by a frame.
    auto frames = firedFrames(61);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 15), 1 + 1);  // 0.5 s, and the fifth 0.1 s
    EXPECT_EQ(std::count(frames.begin(), frames.end(), 30), 1 + 1);
    EXPECT_EQ(frames.back(), 60);  // the twentieth 0.1 s
    EXPECT_EQ(frames.size(), 22u);
}

TEST_F(ActionTest, AnInstantFirstActionFiresOnTheNextStep) {
    node->runAction(act::sequence({mark(), act::delay(0.1f), mark()}));
    EXPECT_TRUE(fired.empty());
    // The first call takes no time, so the delay already uses frame 1 and its three frames end on
    // frame 3. Nothing fires inside runAction itself.
    EXPECT_EQ(firedFrames(4), (std::vector<int>{1, 3}));
}

TEST_F(ActionTest, PropertyActionsEndExactlyOnTheirTarget) {
    node->setPosition(10, 10);
    node->setOpacity(200);
    node->runAction(act::spawn({act::moveTo(0.5f, {110, 60}), act::fadeOut(0.5f), act::scaleTo(0.5f, 2.f, 3.f),
                                act::rotateBy(0.5f, 450.f), act::tintTo(0.5f, 0, 128, 255)}));
    // Eight of the fifteen frames put the node 8/15 of the way, at about (63.3, 36.7).
    firedFrames(8);
    expectNear(node->getPosition(), {10 + 100 * 8 / 15.f, 10 + 50 * 8 / 15.f}, 0.01f);
    firedFrames(10);
    // Frame 18 is past the end at frame 15. The values are compared exactly, so the last step must
    // land on the target and not merely near it. The rotation stays 450 and is not wrapped to 90.
    EXPECT_EQ(node->getPosition(), Vec2(110, 60));
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getScaleX(), 2.f);
    EXPECT_EQ(node->getScaleY(), 3.f);
    EXPECT_EQ(node->getRotation(), 450.f);
    EXPECT_EQ(node->getColor(), (Color3B{0, 128, 255}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, MoveByAddsToOtherMovesOfTheNode) {
    node->runAction(act::moveBy(1.f, {100, 0}));
    node->runAction(act::moveBy(1.f, {0, 50}));
    firedFrames(15);
    // Each move adds its own share per frame. If it set a position worked out from its start, this
    // shift and the other move would be lost; here the sum is 1000 + 100 and 50.
    node->setPosition(node->getPosition() + Vec2(1000, 0));  // a drag in the middle
    firedFrames(20);
    expectNear(node->getPosition(), {1100, 50});
}

TEST_F(ActionTest, RepeatForeverEasesEachWholeCycle) {
    // One cycle: out 100 and back in 1 s; sine in-out over the cycle puts t = 0.25 at 0.1464.
    node->runAction(act::repeatForever(
        act::ease(Ease::SineInOut, act::sequence({act::moveBy(0.5f, {100, 0}), act::moveBy(0.5f, {-100, 0})}))));
    // Quarter seconds to wait, then where the node should be.
    const std::pair<int, float> samples[] = {{0, 0.f}, {3, 29.29f}, {3, 100.f}, {6, 0.f}, {3, 29.29f}, {60, 29.29f}};
    // Ten frames of 1/40 s make a quarter second, and the waits add up to 0, 0.75, 1.5, 3, 3.75
    // and 18.75 s. At 0.75 the eased time is 0.8536, so the node is on its way back at 100 -
    // 0.3536 * 200 = 29.29. The last wait spans 15 whole cycles and would expose drift.
    for (auto [quarterSeconds, x] : samples) {
        firedFrames(quarterSeconds * 10, 1.f / 40);
        EXPECT_NEAR(node->getPositionX(), x, 0.05f);
    }
}

TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    node->runAction(act::repeat(act::sequence({act::delay(0.1f), mark()}), 3));
    // A count of zero must not call even once, or a frame outside 3, 6 and 9 would show up.
    node->runAction(act::repeat(mark(), 0));
    EXPECT_EQ(firedFrames(20), (std::vector<int>{3, 6, 9}));
}

TEST_F(ActionTest, EaseShapesTimeAndKeepsTheEnds) {
    node->runAction(act::ease(Ease::QuadIn, act::moveTo(1.f, {100, 0})));
    firedFrames(15);
    // Halfway in time, QuadIn gives 0.5 squared, so a quarter of the distance.
    EXPECT_NEAR(node->getPositionX(), 25.f, 0.01f);
    firedFrames(15);
    EXPECT_EQ(node->getPositionX(), 100.f);
}

TEST_F(ActionTest, StopByTagLeavesTheOthers) {
    auto a = act::moveBy(1.f, {10, 0});
    auto b = act::moveBy(1.f, {0, 10});
    auto c = act::rotateBy(1.f, 10);
    a->setTag(7);
    b->setTag(7);
    c->setTag(8);
    for (auto& x : {a, b, c}) node->runAction(x);
    EXPECT_EQ(node->getActionByTag(8), c.get());
    // Two actions carry tag 7 and this stops one of them, taking the count from 3 to 2. The call
    // for all of them then removes the other.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopAction(c.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
}

TEST_F(ActionTest, ActionsWaitOffStageAndResumeOnEntering) {
    auto offStage = Node::create();
    offStage->runAction(act::sequence({act::delay(0.1f), mark()}));
    firedFrames(10);
    EXPECT_TRUE(fired.empty());
    scene->addChild(offStage);
    firedFrames(2);
    offStage->removeFromParent(false);  // kept, so only paused
    firedFrames(5);
    EXPECT_TRUE(fired.empty());
    scene->addChild(offStage);
    // Two of the three frames of the delay ran before the node was taken off, so one more is
    // enough. A delay that had started over would not fire within these two frames.
    EXPECT_EQ(firedFrames(2), std::vector<int>{1});
}

TEST_F(ActionTest, ADestroyedNodeTakesItsActionsAlong) {
    auto doomed = Node::create();
    scene->addChild(doomed);
    doomed->runAction(act::sequence({act::delay(0.1f), mark()}));
    doomed->removeFromParent(false);
    scene->addChild(doomed);
    doomed->removeFromParent(false);
    // This drops the last reference, as the scene has already let go. The callback refers to the
    // test and not to the node, so it would still record a frame if the action survived.
    doomed = nullptr;
    firedFrames(10);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ActionTest, RemoveSelfMidSequenceEndsTheSequenceSafely) {
    std::weak_ptr<Node> alive = node;
    // The node is destroyed while its own sequence is being stepped. The sequence must stop there
    // without touching the node again, so the mark after it never fires.
    node->runAction(act::sequence({act::delay(0.1f), act::removeSelf(), mark()}));
    node = nullptr;  // only the scene holds it now
    firedFrames(10);
    EXPECT_TRUE(alive.expired());
    EXPECT_TRUE(fired.empty());
}

TEST_F(ActionTest, CallbacksMayStopAndDestroyWhateverTheyLike) {
    auto victim = Node::create();
    scene->addChild(victim);
    Node* raw = victim.get();
    // On frame 3 this destroys a node whose actions are still waiting for their turn, then stops
    // the very sequence it is called from and starts another on the same node.
    node->runAction(act::sequence({act::delay(0.1f), act::call([&] {
                                       raw->removeFromParent();  // destroyed here, mid-frame
                                       node->stopAllActions();
                                       node->runAction(act::sequence({mark()}));
                                   }),
                                   mark()}));
    // Due on the same frame, stepped after the callback above.
    victim->runAction(act::sequence({act::delay(0.1f), mark()}));
    victim->runAction(act::moveBy(1.f, {10, 0}));
    std::weak_ptr<Node> victimAlive = victim;
    victim = nullptr;

    // Stopping its own sequence drops the rest of it; the new action starts the next frame.
    EXPECT_EQ(firedFrames(6), std::vector<int>{4});
    EXPECT_TRUE(victimAlive.expired());
}

TEST_F(ActionTest, ATargetedActionEndsQuietlyWhenItsNodeIsGone) {
    auto other = Node::create();
    scene->addChild(other);
    node->runAction(act::sequence({act::targeted(other.get(), act::moveTo(0.1f, {5, 5})), mark(),
                                   act::targeted(other.get(), act::moveTo(1.f, {50, 50})), mark()}));
    firedFrames(3);
    // The second move starts on the frame the first ends and may already have used a sliver of
    // leftover time, so the comparison is not exact.
    expectNear(other->getPosition(), {5, 5});
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    other->removeFromParent();
    other = nullptr;
    // The 3 is left from the first call. With its node gone, the one-second move ends on the next
    // frame, and the mark behind it fires on frame 1 of the new count.
    EXPECT_EQ(firedFrames(2), (std::vector<int>{3, 1}));
}

// A node that records the pictures it is told to show. It reports "rest.png" until the first one
// arrives, so a test can tell whether the original picture was read before the animation began.
class FakeSprite : public Node, public FrameTarget {
public:
    void showFrame(const std::string& file) override { shown.push_back(file); }
    std::string currentFrame() const override { return shown.empty() ? "rest.png" : shown.back(); }
    std::vector<std::string> shown;
};

TEST_F(ActionTest, AnimateShowsEachFrameInTurnAndRestoresTheFirstPicture) {
    auto sprite = std::make_shared<FakeSprite>();
    scene->addChild(sprite);
    sprite->runAction(act::animate({"a.png", "b.png"}, 0.1f, 2, true));
    // Two pictures of 0.1 s shown twice take 12 frames, and the thirteenth leaves room for the
    // end. Reading the picture to restore any later would give "b.png" here.
    firedFrames(13);
    EXPECT_EQ(sprite->shown,
              (std::vector<std::string>{"a.png", "b.png", "a.png", "b.png", "rest.png"}));
}

class FakeBar : public Node, public PercentageTarget {
public:
    void setPercentage(float p) override { percent = p; }
    float getPercentage() const override { return percent; }
    float percent = 20.f;
};

TEST_F(ActionTest, ProgressActionsDriveAPercentage) {
    auto bar = std::make_shared<FakeBar>();
    scene->addChild(bar);
    // The first action starts from the bar's own 20, so 8 of 15 frames give about 46.7. The second
    // brings its own start and jumps from 70 to 100.
    bar->runAction(act::sequence({act::progressTo(0.5f, 70.f), act::progressFromTo(0.5f, 100.f, 0.f)}));
    firedFrames(8);
    EXPECT_NEAR(bar->percent, 20.f + 50.f * 8 / 15, 0.01f);
    firedFrames(7);
    EXPECT_NEAR(bar->percent, 100.f, 1e-3f);  // the second starts on the frame the first ends
    firedFrames(15);
    EXPECT_EQ(bar->percent, 0.f);
}

TEST_F(ActionTest, ShowHideAndPlace) {
    node->runAction(act::sequence({act::hide(), act::delay(0.1f), act::place({7, 8}), act::show()}));
    firedFrames(1);
    EXPECT_FALSE(node->isVisible());
    // The delay ends on frame 3, and the placing and showing take no time, so both are done by
    // frame 4.
    firedFrames(3);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
}

TEST_F(ActionTest, AClonedActionRunsOnItsOwn) {
    auto original = act::sequence({act::moveBy(0.1f, {10, 0}), mark()});
    original->setTag(3);
    auto copy = original->clone();
    EXPECT_EQ(copy->getTag(), 3);
    auto other = Node::create();
    scene->addChild(other);
    node->runAction(original);
    other->runAction(copy);
    // Each copy keeps its own progress, so both reach the mark on frame 3. Both record into the
    // same list, since the cloned callback still refers to this test.
    EXPECT_EQ(firedFrames(4), (std::vector<int>{3, 3}));
    EXPECT_EQ(other->getPosition(), Vec2(10, 0));
}

}  // namespace
}  // namespace eng::testing
