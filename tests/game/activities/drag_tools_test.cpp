/*
 * Drives DragTools directly, without touch events: a test enables tools, holds one by its index,
 * moves it and then finishes it or puts it back. The calls answer with the index of the tool
 * concerned, or -1 when there is none. A finished tool is disabled, while one put back stays
 * enabled, at its home at once or after a glide.
 */
#include "activities/drag_tools.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/node.h"
#include "game/activities/activity_fixture.h"

namespace {

// Three 40 x 40 tools side by side, the middle one overlapping both neighbours' boxes.
class DragToolsTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        panel = putOnStage(eng::Layer::create());
        // The boxes span x 80..120, 110..150 and 140..180, so x 115 lies in the first two and
        // order has to decide.
        for (float x : {100.f, 130.f, 160.f}) {
            auto node = eng::Node::create();
            node->setContentSize(eng::Size(40.f, 40.f));
            node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            node->setPosition(eng::Vec2(x, 200.f));
            tools.add(panel->addChild(node), eng::Vec2(x, 200.f));
        }
    }
    eng::Layer* panel = nullptr;
    DragTools tools;
};

TEST_F(DragToolsTest, TheFirstEnabledToolUnderTheFingerInOrderIsPicked) {
    eng::Vec2 onFirstTwo(115.f, 200.f);
    EXPECT_EQ(tools.firstPickable(onFirstTwo), -1) << "no tool is enabled yet";
    tools[1].enabled = true;
    EXPECT_EQ(tools.firstPickable(onFirstTwo), 1);
    tools[0].enabled = true;
    EXPECT_EQ(tools.firstPickable(onFirstTwo), 0);
    EXPECT_EQ(tools.firstPickable(eng::Vec2(300.f, 200.f)), -1);
    // This is the top right corner of tool 0, whose box ends at x 120 and y 220.
    EXPECT_EQ(tools.firstPickable(eng::Vec2(120.f, 220.f)), 0) << "the box's edge counts";
}

TEST_F(DragToolsTest, AHitIsDoneWithTheToolAndAWrongDropSendsItHome) {
    EXPECT_EQ(tools.finish(), -1);
    EXPECT_EQ(tools.putBackAtOnce(), -1) << "nothing is held";

    tools[2].enabled = true;
    tools.hold(2);
    tools.follow(eng::Vec2(400.f, 500.f));
    EXPECT_EQ(tools[2].node->getPosition(), eng::Vec2(400.f, 500.f));
    EXPECT_EQ(tools.putBackAtOnce(), 2);
    EXPECT_EQ(tools[2].node->getPosition(), eng::Vec2(160.f, 200.f));
    EXPECT_TRUE(tools[2].enabled) << "a wrong drop leaves it ready for another go";

    tools.hold(2);
    EXPECT_EQ(tools.finish(), 2);
    EXPECT_FALSE(tools[2].held);
    EXPECT_FALSE(tools[2].enabled);
    EXPECT_EQ(tools.held(), nullptr);
}

TEST_F(DragToolsTest, AGlidingReturnTakesItsTime) {
    // Holding by index works without enabling the tool first.
    tools.hold(0);
    tools.follow(eng::Vec2(300.f, 200.f));
    EXPECT_EQ(tools.putBack(1.f), 0);
    advance(0.5);
    // Half of the one-second way from x 300 to 100 is 200.
    EXPECT_NEAR(tools[0].node->getPositionX(), 200.f, 1.f);
    advance(0.6);
    EXPECT_EQ(tools[0].node->getPosition(), eng::Vec2(100.f, 200.f));
}

}  // namespace
