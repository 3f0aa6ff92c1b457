/*
 * Drives a Toolbox by hand on an almost empty activity scene and checks how its tools answer taps,
 * drags and rubs. The fixture runs the scene and drops the events of its entry; a test then adds
 * tools, enables them and feeds touches straight to the toolbox, while advancing the clock plays
 * glides, idles and hints. Results are read from the nodes, from callbacks that write into local
 * variables, and from the traced events. Tools stay in the toolbox for the whole test, so one that
 * shares its place with a later tool has to be disabled before the next touch.
 */
#include "activities/toolbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_scene.h"
#include "base/stored_settings.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/activities/activity_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// An activity whose stage is only the tools and targets a test adds; level 3's row, which has a
// tool trail.
class Bench : public ActivityScene {
public:
    Bench() : ActivityScene(*activityRow(3)) {}
    Toolbox tools{*this};

    // The anchor is the middle, so a box spans half its side each way: 40 wide at x 100 covers 80
    // to 120. The hit distances in the tests are worked out from this.
    eng::Node* box(const char* name, eng::Vec2 at, float side) {
        auto node = eng::Node::create();
        node->setName(name);
        node->setContentSize(eng::Size(side, side));
        node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        node->setPosition(at);
        return addChild(node, 2);
    }

protected:
    void loadStage() override { useToolbox(tools); }
};

class ToolboxTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // The scene keeps the layer alive, and bench is only a plain pointer into it, good for as
        // long as that scene runs. A layer that fails to initialise is handed back as null.
        director()->runWithScene(createActivitySceneWith([this](eng::PhysicsWorld* world) {
            auto layer = std::make_shared<Bench>();
            bench = layer.get();
            return layer->initWithPhysicsWorld(world) ? layer : nullptr;
        }));
        // Sounds and events from the scene's entry would otherwise be counted with those of the
        // test.
        events.clear();
    }
    Toolbox& tools() { return bench->tools; }
    // The finger swings 4 to either side of the point, starting on the right, so each move is a
    // real change of place yet stays well inside the boxes used here.
    void rub(eng::Vec2 at, int moves) {
        for (int i = 0; i < moves; ++i) tools().touchMoved(at + eng::Vec2(i % 2 ? -4.f : 4.f, 0.f));
    }
    int count(const std::string& kind) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&kind](const eng::trace::Event& e) { return e.ev == kind; }));
    }
    Bench* bench = nullptr;
};

TEST_F(ToolboxTest, TapToolsAnswerInOrderAndOnlyThoseThatKeepTestingLetLaterOnesAnswer) {
    std::vector<std::string> used;
    // All these tools lie on the same spot, so the order in which they were added decides who is
    // asked first.
    auto tap = [&](const char* name, bool keepTesting, bool stayEnabled) -> Tool& {
        Tool& tool = tools().add({.node = bench->box(name, {100, 100}, 40), .keepTesting = keepTesting,
                                  .stayEnabled = stayEnabled, .taken = [&used, name] { used.push_back(name); }});
        tool.enabled = true;
        return tool;
    };
    Tool& a = tap("a", true, true);
    Tool& b = tap("b", false, false);
    tap("c", false, false);
    b.heldZ = 7;

    EXPECT_TRUE(tools().touchBegan({100, 100}));
    EXPECT_THAT(used, ElementsAre("a", "b")) << "b ends the testing, so c is not tried";
    EXPECT_TRUE(a.enabled) << "a choice stays usable";
    EXPECT_FALSE(b.enabled);
    EXPECT_EQ(b.node->getLocalZOrder(), 7) << "brought forward as it is used";
    EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3", "sounds/selection.mp3"));

    used.clear();
    // The first tap disabled b, so the testing that a lets through now reaches c, which ends it.
    EXPECT_TRUE(tools().touchBegan({100, 100}));
    EXPECT_THAT(used, ElementsAre("a", "c"));
    EXPECT_FALSE(tools().touchBegan({300, 300})) << "nothing there";
}

TEST_F(ToolboxTest, ADragIsDroppedByTheFingerInTheTargetOrByTheBoxesMeeting) {
    struct Case {
        Hit hit;
        eng::Vec2 to;
        bool dropped;
    };
    // The target spans 400..500 across; the tool is 40 wide, so at x 385 only the boxes meet.
    const Case cases[] = {{Hit::PointInTarget, {385, 300}, false}, {Hit::PointInTarget, {410, 300}, true},
                          {Hit::BoxesMeet, {385, 300}, true}, {Hit::BoxesMeet, {370, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to x " << c.to.x << (c.hit == Hit::BoxesMeet ? " boxes" : " point"));
        int usedOn = -1;
        // The far target comes first in the list, so a drop must report index 1: the callback gets
        // the place in the list, not just the news of a hit.
        eng::Node* far = bench->box("far", {600, 800}, 20);
        Tool& tool = tools().add({.node = bench->box("tool", {100, 100}, 40), .grip = Grip::Drag, .home = {100, 100},
                                  .targets = {far, bench->box("target", {450, 300}, 100)}, .hit = c.hit,
                                  .afterUse = AfterUse::Hide, .used = [&usedOn](int target) { usedOn = target; }});
        tool.enabled = true;
        ASSERT_TRUE(tools().touchBegan({100, 100}));
        // The drop happens during the move itself; the results are checked before the finger is
        // lifted. At x 370 the tool covers 350 to 390 and misses the target's edge at 400 by 10.
        tools().touchMoved(c.to);
        EXPECT_EQ(usedOn, c.dropped ? 1 : -1);
        EXPECT_EQ(tool.node->isVisible(), !c.dropped);
        EXPECT_EQ(tool.enabled, !c.dropped);
        tools().touchEnded(c.to);
        // A tool that was not dropped is still enabled at (100, 100) and would take the next
        // case's touch.
        tool.enabled = false;
    }
}

TEST_F(ToolboxTest, ALetGoToolGoesHomeBlocksTouchesAndRestartsItsIdleUnlessTakenAgain) {
    int idles = 0;
    eng::Node* companion = bench->box("pad", {130, 110}, 10);
    Tool& tool = tools().add({.node = bench->box("tool", {100, 100}, 40), .grip = Grip::Drag, .home = {100, 100},
                              .heldScale = 1.f, .restScale = 0.5f, .companion = companion,
                              .companionHome = {130, 110}, .trail = true, .glide = 0.3f,
                              .blockAfterRelease = 0.3f, .idle = [&idles] { ++idles; }});
    tool.enabled = true;
    ASSERT_TRUE(tools().touchBegan({100, 100}));
    EXPECT_EQ(tool.node->getScale(), 1.f);
    tools().touchMoved({300, 500});
    // The homes differ by (30, 10), and that offset is kept: (300, 500) gives (330, 510).
    EXPECT_EQ(companion->getPosition(), eng::Vec2(330, 510)) << "the pad keeps its place beside the tool";
    EXPECT_EQ(bench->getChildByName("toolTrail")->getPosition(), eng::Vec2(300, 500));
    tools().touchEnded({300, 500});
    // No time has passed since the release: the companion and the scale change at once, while the
    // tool needs its 0.3 s glide.
    EXPECT_EQ(companion->getPosition(), eng::Vec2(130, 110));
    EXPECT_EQ(tool.node->getScale(), 0.5f);
    EXPECT_TRUE(bench->isTouchBlocked());
    advance(0.3);
    EXPECT_EQ(tool.node->getPosition(), eng::Vec2(100, 100)) << "glided home";
    EXPECT_FALSE(bench->isTouchBlocked());
    EXPECT_EQ(idles, 0);
    advance(0.2);
    EXPECT_EQ(idles, 1) << "0.5 s after the release";

    tools().touchBegan({100, 100});
    tools().touchEnded({100, 100});
    advance(0.2);
    // Counted from the second release, 0.2 s and 0.4 s make 0.6 s, past the 0.5 s at which the
    // idle ran before, so an idle that was not cancelled would show up as a second count.
    tools().touchBegan({100, 100});  // taken again before its idle comes due
    advance(0.4);
    EXPECT_EQ(idles, 1);
}

class RubTest : public ToolboxTest {
protected:
    // Every rubber starts at (100, 100), so only one may be enabled when a touch begins there. The
    // target may be null when the rule measures the layers themselves.
    Tool& addRubber(const char* name, RubRule rule, eng::Node* target) {
        Tool& tool = tools().add({.node = bench->box(name, {100, 100}, 40), .grip = Grip::Rub, .home = {100, 100},
                                  .targets = {target}, .hit = Hit::BoxesMeet, .rub = std::move(rule),
                                  .afterUse = AfterUse::PutBack, .used = [this](int) { ++finished; }});
        tool.enabled = true;
        return tool;
    }
    // By default the layer lies at the middle of the 120 wide face, wholly inside it. The opacity
    // given is the value the rubbing starts from.
    eng::Node* layer(const char* name, uint8_t opacity, eng::Vec2 at = {450, 300}) {
        eng::Node* node = bench->box(name, at, 100);
        node->setOpacity(opacity);
        return node;
    }
    int finished = 0;
};

// Reaching the goal value does not finish the rub; the next counted move does, and it also sets
// the final opacities. The mask climbs from 0 to 240 in 240 moves and finishes on the 241st; the
// wet face falls from 255 to 20 in 235 and finishes on the 236th.
TEST_F(RubTest, EachCountedMoveStepsTheLayersAndTheGoalIsReachedOneMoveLater) {
    struct Case {
        const char* what;
        uint8_t from;
        int step, goal;
        uint8_t finalOpacity;
        int movesToGoal;
        uint8_t atGoal;
    };
    for (const Case& c : {Case{"a mask rubbed on", 0, 1, 240, 255, 240, 240},
                          Case{"a wet face dried", 255, -1, 20, 0, 235, 20}}) {
        SCOPED_TRACE(c.what);
        finished = 0;
        eng::Node* target = bench->box("face", {450, 300}, 120);
        eng::Node* mask = layer("mask", c.from);
        eng::Node* second = layer("second", c.step > 0 ? 255 : 0);
        // The second layer runs the other way and does not hold up the finish: in the first case
        // it is still at 15, short of its goal of 0, after 240 moves. Its final value of 7 shows
        // that each layer gets its own.
        RubRule rule{.layers = {{mask, c.step, c.goal, c.finalOpacity}, {second, -c.step, 0, 7}},
                     .sound = "sounds/selection.mp3"};
        Tool& tool = addRubber("mask tool", rule, target);
        tools().touchBegan({100, 100});
        events.clear();
        rub({100, 700}, 5);
        EXPECT_EQ(mask->getOpacity(), c.from) << "moves off the face change nothing";
        rub({450, 300}, c.movesToGoal);
        EXPECT_EQ(mask->getOpacity(), c.atGoal);
        EXPECT_EQ(second->getOpacity(), c.step > 0 ? 255 - c.movesToGoal : c.movesToGoal)
            << "the other layer steps from its own value";
        EXPECT_EQ(finished, 0);
        // One sound for every 40 counted moves: 240 give 6 and 235 give 5. Had the five moves off
        // the face counted too, the second case would reach 240 and sound a sixth time.
        EXPECT_EQ(sounds().size(), static_cast<size_t>(c.movesToGoal / 40));
        rub({450, 300}, 1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(mask->getOpacity(), c.finalOpacity);
        EXPECT_EQ(second->getOpacity(), 7);
        EXPECT_EQ(count("effects_stopped"), 1);
        EXPECT_EQ(tool.node->getPosition(), eng::Vec2(100, 100)) << "put back";
        EXPECT_FALSE(tool.enabled);
        EXPECT_EQ(tools().held(), nullptr);
    }
}

TEST_F(RubTest, ASharedCounterCarriesOverBetweenToolsUntilARubCompletes) {
    RubCounter shared;
    eng::Node* target = bench->box("face", {450, 300}, 120);
    Tool& first = addRubber("first", {.layers = {{layer("a", 0)}}, .sound = "sounds/selection.mp3", .shared = &shared}, target);
    tools().touchBegan({100, 100});
    rub({450, 300}, 30);
    tools().touchEnded({450, 300});
    // Both tools wait at the same place, so the first must be out of use for the second to be
    // picked up.
    first.enabled = false;
    addRubber("second", {.layers = {{layer("b", 0)}}, .sound = "sounds/selection.mp3", .shared = &shared}, target);
    tools().touchBegan({100, 100});
    events.clear();
    rub({450, 300}, 10);
    EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3")) << "the 40th move of the group, the 10th of this tool";
    EXPECT_EQ(shared.moves, 40);
}

// The layers span 150 to 250 and 400 to 500, so a finger at one never touches the other. The left
// one goes from 238 to 240 in two moves and is filled to 255 by the third; the right one needs 240
// moves and one more.
TEST_F(RubTest, EachLayerIsRubbedWhereTheFingerIsAndTheStepNeedsThemAll) {
    eng::Node* left = layer("left", 238, {200, 300});
    eng::Node* right = layer("right", 0, {450, 300});
    Tool& cream = addRubber("cream", {.layers = {{left}, {right}}, .measure = RubRule::Measure::EachLayer}, nullptr);
    tools().touchBegan({100, 100});
    rub({200, 300}, 2);
    EXPECT_EQ(left->getOpacity(), 240);
    EXPECT_EQ(cream.rub->counter().moves, 2);
    rub({200, 300}, 1);
    EXPECT_EQ(left->getOpacity(), 255);
    EXPECT_EQ(cream.rub->counter().moves, 0) << "a full layer resets the counter";
    rub({200, 300}, 50);
    EXPECT_EQ(finished, 0) << "one hand alone never finishes";
    EXPECT_EQ(right->getOpacity(), 0);
    rub({450, 300}, 241);
    EXPECT_EQ(finished, 1);
}

TEST_F(ToolboxTest, TheIdleHintPointsAtTheDueToolAfterSixQuietSecondsUntilTheNextTouch) {
    Tool& tool = tools().add({.node = bench->box("spade", {320, 200}, 60)});
    advance(10);
    EXPECT_THAT(eventsOf("hint", "node"), IsEmpty()) << "no tool is due";
    // The ten seconds without a due tool do not count towards the six: the hint still waits 5.9 s
    // from here and comes within the next 0.2 s.
    tool.enabled = true;
    advance(5.9);
    EXPECT_THAT(eventsOf("hint", "node"), IsEmpty());
    advance(0.2);
    EXPECT_THAT(eventsOf("hint", "node"), ElementsAre("spade"));
    eng::Node* hand = bench->getChildByName("hintHand")->getChildren().front().get();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_FALSE(worldBox(hand).intersectsRect(worldBox(tool.node))) << "it never covers the tool";

    // This touch goes through the scene, not straight to the toolbox, and lands far from the
    // spade: touching anywhere hides the hand.
    touch(eng::TouchPhase::Began, {600, 600});
    touch(eng::TouchPhase::Ended, {600, 600});
    EXPECT_FALSE(hand->isVisible());
    stored::touchState.set(false);
    advance(8);
    EXPECT_EQ(eventsOf("hint", "node").size(), 1u) << "not while the child cannot touch";
}

}  // namespace
