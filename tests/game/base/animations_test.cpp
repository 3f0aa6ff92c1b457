/*
 * Runs the effects of Animations on real nodes and scenes and reads back position, scale, opacity
 * and colour as time is stepped. Animated nodes go on the stage first, so that their actions
 * advance with the frames. Times are counted in frames of 1/30 s, which lets a test look just
 * before and just after a step is due. The touch switch is different: it lives in the stored
 * settings and is shared by all Animations objects.
 */
#include "base/animations.h"

#include <gtest/gtest.h>

#include "base/stored_settings.h"
#include "engine/core/sprite.h"
#include "game/support/frame_fixture.h"

namespace {

class AnimationsTest : public FrameTest {};

TEST_F(AnimationsTest, EveryNewAnimationsStoresTouchesEnabled) {
    EXPECT_TRUE(Animations::isSceneTouchEnable()) << "never stored: true";
    auto first = std::make_shared<Animations>();
    EXPECT_EQ(setting("touchState"), "true");
    first->disableSceneTouch();
    EXPECT_FALSE(Animations::isSceneTouchEnable());
    // Construction has a side effect: it writes true, so making a second object undoes the first
    // one's disableSceneTouch().
    auto second = std::make_shared<Animations>();
    EXPECT_TRUE(Animations::isSceneTouchEnable());
    EXPECT_EQ(setting("touchState"), "true");
}

TEST_F(AnimationsTest, RunSceneFadesHalfASecondThroughBlackAndIgnoresNull) {
    auto first = eng::Scene::create();
    director()->runWithScene(first);
    Animations::runScene(nullptr);
    Animations::runWithInterScene(nullptr);
    EXPECT_FALSE(director()->isInTransition());

    // Both functions must behave alike. The scene shown by the first pass is the one that the
    // second pass fades away from.
    for (auto change : {&Animations::runScene, &Animations::runWithInterScene}) {
        auto next = eng::Scene::create();
        change(next);
        ASSERT_TRUE(director()->isInTransition());
        EXPECT_EQ(director()->getRunningScene(), next.get());
        EXPECT_EQ(director()->getTransitionColor(), eng::Color3B::black());
        // 14 frames are 0.467 s, still inside the fade; the 15th reaches 0.5 s and ends it.
        advance(14.0 / 30.0);
        EXPECT_TRUE(director()->isInTransition());
        advance(1.0 / 30.0);
        EXPECT_FALSE(director()->isInTransition()) << "0.5 s";
    }
}

TEST_F(AnimationsTest, EyeBlinkWithNoHoldStillStaysHiddenFiveSeconds) {
    auto eye = eng::Node::create();
    putOnStage(eye);
    eye->setOpacity(0);
    Animations::eyeBlink(eye.get(), 0.f);
    advance(3.0 / 30.0);  // in 0.05 s, out 0.05 s
    EXPECT_EQ(eye->getOpacity(), 0);
    advance(4.8);
    EXPECT_EQ(eye->getOpacity(), 0);
    // The first blink ends at 0.1 s and the hidden time at 5.1 s. The check before this step is at
    // 4.9 s; this one is at about 5.17 s, inside the second blink, which lasts until 5.2 s.
    advance(0.2 + 2.0 / 30.0);
    EXPECT_GT(eye->getOpacity(), 0) << "the next blink after 5 s";
}

TEST_F(AnimationsTest, ShakeNodeEaseReturnsToItsPlaceEachCycle) {
    auto hand = eng::Node::create();
    putOnStage(hand);
    hand->setPosition(100.f, 200.f);
    // No sideways movement, 15 up, 0.2 s each way: y goes from 200 to 215 and back to 200 in 0.4
    // s. Ending at the start keeps repeated cycles from drifting.
    Animations::shakeNodeEase(hand.get(), 0.f, 15.f, 0.2f);
    advance(0.2);
    EXPECT_NEAR(hand->getPositionY(), 215.f, 0.05f);
    advance(0.2);
    EXPECT_NEAR(hand->getPositionY(), 200.f, 0.05f);
}

// The snapshot screen's buttons pulse with (0.3, 1.1, 1.0): the cycle of wait, grow, wait,
// shrink is 1.2 s long, at its middle the button is at 1.1, at its end back at 1.0, and it
// starts over. The bounce easing spans the whole cycle, so a third in, where an even pace
// would be a third of the way up, the button has not begun to grow.
TEST_F(AnimationsTest, ScaleUpDownPulsesThroughItsTwoScalesEachCycle) {
    auto button = eng::Node::create();
    putOnStage(button);
    Animations::scaleUpDown(button.get(), 0.3f, 1.1f, 1.f);
    // The steps add up to 0.4 + 0.2 + 0.6 = 1.2 s, so the second pass starts exactly on the next
    // cycle and fails if the pulse stopped or slipped.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        advance(0.4);
        EXPECT_NEAR(button->getScale(), 1.f, 1e-3f) << "an even pace would be a third of the way up";
        advance(0.2);
        EXPECT_NEAR(button->getScale(), 1.1f, 1e-3f);
        advance(0.6);
        EXPECT_NEAR(button->getScale(), 1.f, 1e-3f);
    }
}

// The number tells where p lies as seen from q, with y pointing up: 1 lower left, 2 lower right, 3
// upper right, 4 upper left. If either coordinate is equal the answer is 0, so (1,0) against (1,1)
// belongs to no quadrant.
TEST(Quadrant, FollowsItsTable) {
    const struct {
        eng::Vec2 p, q;
        int quadrant;
    } cases[] = {{{0, 0}, {1, 1}, 1}, {{2, 0}, {1, 1}, 2}, {{2, 2}, {1, 1}, 3}, {{0, 2}, {1, 1}, 4},
                 {{1, 0}, {1, 1}, 0}, {{2, 1}, {1, 1}, 0}, {{1, 1}, {1, 1}, 0}, {{0, 1}, {1, 1}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Animations::getQuardent(c.p, c.q), c.quadrant) << c.p.x << "," << c.p.y;
}

TEST_F(AnimationsTest, ReSetAndRemoveFromScreen) {
    auto node = eng::Node::create();
    putOnStage(node);
    node->setColor({10, 20, 30});
    node->setScale(3.f);
    // Gives the reset a running action to stop, besides the colour and scale to restore.
    Animations::shakeNode(node.get(), 5.f, 0.f, 1.f);
    Animations::reSetNode(node.get());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getColor(), eng::Color3B::white());
    EXPECT_EQ(node->getScale(), 1.f);

    Animations::removeNodeFromScreen(node.get(), 0.5f);
    advance(1.0 + 1.0 / 30.0);
    EXPECT_EQ(node->getPosition(), eng::Vec2(-1000.f, 960.f));
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(AnimationsTest, ChildRectCarriesOnlyTheOriginThroughTheParent) {
    auto parent = eng::Node::create();
    auto child = eng::Node::create();
    parent->setPosition(100.f, 50.f);
    parent->setScale(2.f);
    child->setContentSize({10.f, 20.f});
    child->setPosition(5.f, 5.f);
    parent->addChild(child);
    // The origin goes through the parent's scale and position: 100 + 2 * 5 = 110 and 50 + 2 * 5 =
    // 60. The size stays 10 by 20, although the child is drawn at 20 by 40.
    eng::Rect r = Animations::getChildRect(parent.get(), child.get());
    EXPECT_EQ(r, eng::Rect(110.f, 60.f, 10.f, 20.f));
}

}  // namespace
