/*
 * Checks how a timeline read from a scene file drives the nodes its tracks name: jumps, plays,
 * loops, pauses, easing, errors and trace events. The fixture writes two pictures and one shared
 * scene, then builds its node tree on the stage. A test creates a timeline, runs it as an action
 * on a node, and moves it by jumping to a frame or by stepping the director. Results are read back
 * from the nodes, the log or the recorded events. Track paths are resolved below the node the
 * timeline runs on.
 */
#include "engine/scene/timeline.h"

#include <gtest/gtest.h>

#include "engine/core/easing.h"
#include "engine/core/sprite.h"
#include "scene_fixture.h"

namespace eng::testing {
namespace {

// Box moves, grows, turns, fades and tints over "move" (0-60) and flips its held properties on
// the way; Group/Inner turns only in "spin" (70-100).
const char* kStage = R"({
  "format": "pellavine-scene", "version": 1,
  "root": { "name": "Stage", "children": [
    { "name": "Box" },
    { "name": "Pic", "kind": "sprite", "image": "a.png" },
    { "name": "Group", "children": [ { "name": "Inner" } ] }
  ] },
  "timeline": { "fps": 60, "duration": 120,
    "animations": [ { "name": "move", "start": 0, "end": 60 }, { "name": "spin", "start": 70, "end": 100 } ],
    "tracks": [
      { "node": "Box", "property": "position", "keyframes": [ { "frame": 0, "value": [0, 0] }, { "frame": 60, "value": [60, 120] } ] },
      { "node": "Box", "property": "scale", "keyframes": [ { "frame": 0, "value": [1, 1] }, { "frame": 60, "value": [3, 5] } ] },
      { "node": "Box", "property": "rotation", "keyframes": [ { "frame": 0, "value": 0 }, { "frame": 60, "value": 90 } ] },
      { "node": "Box", "property": "skew", "keyframes": [ { "frame": 0, "value": [0, 0] }, { "frame": 60, "value": [6, 12] } ] },
      { "node": "Box", "property": "opacity", "keyframes": [ { "frame": 0, "value": 255 }, { "frame": 60, "value": 55 } ] },
      { "node": "Box", "property": "color", "keyframes": [ { "frame": 0, "value": [255, 255, 255] }, { "frame": 60, "value": [55, 155, 0] } ] },
      { "node": "Box", "property": "visible", "keyframes": [ { "frame": 0, "value": true }, { "frame": 30, "value": false } ] },
      { "node": "Box", "property": "z", "keyframes": [ { "frame": 0, "value": 1 }, { "frame": 45, "value": 7 } ] },
      { "node": "Pic", "property": "image", "keyframes": [ { "frame": 0, "value": "a.png" }, { "frame": 30, "value": "b.png" } ] },
      { "node": "Group/Inner", "property": "rotation", "keyframes": [ { "frame": 70, "value": 0, "ease": "quadIn" }, { "frame": 100, "value": 90 } ] },
      { "node": "Nobody/Here", "property": "rotation", "keyframes": [ { "frame": 0, "value": 1 } ] }
    ] }
})";

class TimelineTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The two pictures differ in size, so a swap of the image also shows in the sprite's
        // content size: 4x4 becomes 8x2.
        writePng("a.png", 4, 4);
        writePng("b.png", 8, 2);
        write("stage.csb", kStage);
        root = SceneReader::createNode("stage.csb");
        stage(root);
        box = root->getChildByName("Box");
        pic = root->getChildByName<Sprite>("Pic");
        inner = root->getChildByName("Group")->getChildByName("Inner");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use these three
        // pointers without checking them again.
        ASSERT_TRUE(box && pic && inner);
    }

    // Runs the timeline on the stage root unless another node is given. The returned pointer
    // shares ownership with the test, which can therefore go on asking the timeline after its
    // action was stopped or its node is gone.
    std::shared_ptr<Timeline> runTimeline(const std::string& file = "stage.csb", Node* on = nullptr) {
        auto t = SceneReader::createTimeline(file);
        (on ? on : root.get())->runAction(t);
        return t;
    }

    // The only owning pointer of the four. The three below point into its tree and are good only
    // while their nodes live, so a test that removes a node must stop using its pointer.
    std::shared_ptr<Node> root;
    Node* box = nullptr;
    Sprite* pic = nullptr;
    Node* inner = nullptr;
};

// Jumps need no director step: the values are read straight after the call. A number between two
// keyframes is interpolated, while visible, z and image keep the last keyframe's value until the
// next one is reached.
TEST_F(TimelineTest, GoingToAFrameSetsEveryTrackInterpolatedOrHeld) {
    struct Case {
        int frame;
        Vec2 position, scale;
        float rotation, skewY;
        int opacity;
        Color3B color;
        bool visible;
        int z;
        const char* image;
        float innerRotation;
    };
    // Frame 15 is a quarter of 0-60: opacity is 255 - 200 * 0.25 = 205, and blue is 255 - 255 *
    // 0.25 = 191.25, stored as 191. At frame 30 blue is 127.5 and becomes 128, so whole-number
    // values are rounded, not cut. Frames 29 and 30 stand on either side of the visible and image
    // flips. Before frame 70 the inner node holds its first keyframe's 0, and frame 200, beyond
    // the duration of 120, is accepted and shows the last values.
    const Case cases[] = {
        {0, {0, 0}, {1, 1}, 0, 0, 255, {255, 255, 255}, true, 1, "a.png", 0},
        {15, {15, 30}, {1.5f, 2}, 22.5f, 3, 205, {205, 230, 191}, true, 1, "a.png", 0},
        {29, {29, 58}, {29 / 30.f + 1, 29 / 15.f + 1}, 43.5f, 5.8f, 158, {158, 207, 132}, true, 1, "a.png", 0},
        {30, {30, 60}, {2, 3}, 45, 6, 155, {155, 205, 128}, false, 1, "b.png", 0},
        {45, {45, 90}, {2.5f, 4}, 67.5f, 9, 105, {105, 180, 64}, false, 7, "b.png", 0},
        {60, {60, 120}, {3, 5}, 90, 12, 55, {55, 155, 0}, false, 7, "b.png", 0},
        {85, {60, 120}, {3, 5}, 90, 12, 55, {55, 155, 0}, false, 7, "b.png", 22.5f},  // quadIn at half way
        {200, {60, 120}, {3, 5}, 90, 12, 55, {55, 155, 0}, false, 7, "b.png", 90},
    };
    auto t = runTimeline();
    for (const Case& c : cases) {
        t->gotoFrameAndPause(c.frame);
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(t->getCurrentFrame(), c.frame);
        EXPECT_FALSE(t->isPlaying());
        EXPECT_NEAR(box->getPositionX(), c.position.x, 1e-3);
        EXPECT_NEAR(box->getPositionY(), c.position.y, 1e-3);
        EXPECT_NEAR(box->getScaleX(), c.scale.x, 1e-3);
        EXPECT_NEAR(box->getScaleY(), c.scale.y, 1e-3);
        EXPECT_NEAR(box->getRotation(), c.rotation, 1e-3);
        EXPECT_NEAR(box->getSkewY(), c.skewY, 1e-3);
        EXPECT_EQ(box->getOpacity(), c.opacity);
        EXPECT_EQ(box->getColor(), c.color);
        EXPECT_EQ(box->isVisible(), c.visible);
        EXPECT_EQ(box->getLocalZOrder(), c.z);
        EXPECT_EQ(pic->currentFrame(), c.image);
        EXPECT_NEAR(inner->getRotation(), c.innerRotation, 1e-3);
    }
    EXPECT_EQ(pic->getContentSize(), Size(8, 2));  // the new image brings its size
    // The scene has a track for Nobody/Here, a path that matches no node. Such a track must be
    // passed over without counting as an error.
    EXPECT_EQ(log::errorCount(), 0u);
}

// Each segment takes the ease of the keyframe it starts from: 0-10 uses sineOut, 10-20 backOut,
// and 20-30 the unknown name. The keyframe at 30 lies beyond the duration of 20 but still counts,
// since frame 25 gives 200 + 100 * 0.5 = 250.
TEST_F(TimelineTest, TheEaseOfAKeyframeShapesTheSegmentAfterIt) {
    write("eased.csb", R"({ "root": { "name": "R", "children": [ { "name": "Dot" } ] },
      "timeline": { "fps": 60, "duration": 20, "tracks": [
        { "node": "Dot", "property": "position", "keyframes": [
          { "frame": 0, "value": [0, 0], "ease": "sineOut" },
          { "frame": 10, "value": [100, 0], "ease": "backOut" },
          { "frame": 20, "value": [200, 0], "ease": "noSuchCurve" },
          { "frame": 30, "value": [300, 0] } ] } ] } })");
    auto node = SceneReader::createNode("eased.csb");
    auto t = SceneReader::createTimeline("eased.csb");
    root->addChild(node);
    // Run on the loaded root, not on the stage, because the track's path "Dot" starts below that
    // root.
    node->runAction(t);
    Node* dot = node->getChildByName("Dot");
    const struct {
        int frame;
        float x;
    } cases[] = {
        {3, 100 * applyEase(Ease::SineOut, 0.3f)},
        {5, 100 * applyEase(Ease::SineOut, 0.5f)},
        {17, 100 + 100 * applyEase(Ease::BackOut, 0.7f)},
        {25, 250},  // an unknown name is read as linear
    };
    for (const auto& c : cases) {
        t->gotoFrameAndPause(c.frame);
        EXPECT_NEAR(dot->getPositionX(), c.x, 1e-3) << c.frame;
    }
    EXPECT_GT(dot->getPositionX(), 0.f);
    // The loop above ended on frame 25, so this jump goes backwards. At 0.7 of the segment the
    // straight line from 100 to 200 would give 170.
    t->gotoFrameAndPause(17);
    EXPECT_GT(dot->getPositionX(), 170.f);  // backOut overshoots the straight line
    EXPECT_TRUE(loggedContaining("noSuchCurve"));
    EXPECT_EQ(log::errorCount(), 0u);  // a warning, not an error
}

// The position is counted in fractions of a frame while getCurrentFrame reports the whole part.
// The two odd steps below leave it at 2.5, and the later counts build on that half frame.
TEST_F(TimelineTest, PlayingOnceAdvancesAtTheFileRateAndHoldsTheLastFrame) {
    auto t = runTimeline();
    int calls = 0;
    t->setLastFrameCallback([&] { ++calls; });
    t->play("move", false);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_EQ(t->getCurrentFrame(), 0);

    Director::getInstance()->step(1.f / 120.f);  // half a frame: interpolated, not held
    EXPECT_NEAR(box->getPositionX(), 0.5f, 1e-3);
    Director::getInstance()->step(1.f / 30.f);   // a 1/30 s step is two frames of a 60 fps file
    EXPECT_EQ(t->getCurrentFrame(), 2);
    // One step is one frame of a 60 fps file, so 2.5 + 27 = 29.5 reads as 29, just before the flip
    // at 30. The next step gives 30.5, and the box is hidden.
    frames(27);
    EXPECT_EQ(t->getCurrentFrame(), 29);
    EXPECT_TRUE(box->isVisible());
    frames(1);
    EXPECT_FALSE(box->isVisible());

    // 30.5 + 40 would be 70.5, past the end at 60. The play must stop on 60 exactly, not on the
    // overshoot, which is why the position is compared without a tolerance.
    frames(40);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(t->getCurrentFrame(), 60);
    EXPECT_EQ(box->getPosition(), Vec2(60, 120));
    EXPECT_EQ(calls, 1);
    // More steps after the end must neither move the frame nor call the callback a second time.
    frames(30);
    EXPECT_EQ(t->getCurrentFrame(), 60);
    EXPECT_EQ(calls, 1);
    t->resume();  // a play that ran to its end stays there
    EXPECT_FALSE(t->isPlaying());
}

// Both ends of a loop are shown, so a round of 70-100 takes 31 steps, not 30: frame 100 gets a
// step of its own before 70 comes again.
TEST_F(TimelineTest, ALoopWrapsFromItsEndBackToItsStart) {
    auto t = runTimeline();
    int calls = 0;
    t->setLastFrameCallback([&] { ++calls; });
    t->play("spin", true);
    frames(30);
    EXPECT_EQ(t->getCurrentFrame(), 100);
    EXPECT_NEAR(inner->getRotation(), 90, 1e-3);
    frames(1);
    EXPECT_EQ(t->getCurrentFrame(), 70);  // after the end comes the start
    EXPECT_NEAR(inner->getRotation(), 0, 1e-3);
    // Three whole rounds of 31 steps return to 70, and 15 more reach 85. A round counted as 30
    // steps would land on 88 instead.
    frames(31 * 3 + 15);
    EXPECT_EQ(t->getCurrentFrame(), 85);
    EXPECT_NEAR(inner->getRotation(), 22.5f, 1e-3);
    EXPECT_TRUE(t->isPlaying());
    // The last frame was passed several times by now, yet a looping play does not call the
    // callback.
    EXPECT_EQ(calls, 0);
}

// Playing differs from jumping here: a jump sets the tracks whatever their range, while a play
// leaves alone those with no keyframe between its start and end. The box's keyframes lie in 0-60,
// outside 70-100.
TEST_F(TimelineTest, PlayingSetsOnlyTheTracksWithAKeyframeInItsRange) {
    auto t = runTimeline();
    // Values the tracks would not give at these frames, where the position would be (60, 120) and
    // visible false. Any write by the box's tracks would therefore show.
    box->setPosition(-1, -1);
    box->setVisible(true);
    t->play("spin", false);
    frames(10);
    EXPECT_EQ(box->getPosition(), Vec2(-1, -1));
    EXPECT_TRUE(box->isVisible());
    EXPECT_GT(inner->getRotation(), 0.f);
}

TEST_F(TimelineTest, PauseAndResumeHoldTheFrame) {
    auto t = runTimeline();
    t->play("move", false);
    frames(10);
    t->pause();
    // Time spent paused must not be stored up: after resume, five steps lead from 10 to 15, not to
    // 25.
    frames(10);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(t->getCurrentFrame(), 10);
    EXPECT_NEAR(box->getPositionX(), 10, 1e-3);
    t->resume();
    frames(5);
    EXPECT_TRUE(t->isPlaying());
    EXPECT_EQ(t->getCurrentFrame(), 15);
    EXPECT_NEAR(box->getPositionX(), 15, 1e-3);

    // Plays a plain frame range without a named animation and replaces the play that is still
    // running. Four steps give 44, and 20 more would pass 50, so it stops there.
    t->gotoFrameAndPlay(40, 50, false);
    frames(4);
    EXPECT_EQ(t->getCurrentFrame(), 44);
    frames(20);
    EXPECT_EQ(t->getCurrentFrame(), 50);
    EXPECT_FALSE(t->isPlaying());
}

// This rests on a play writing only the tracks in its range. If the second timeline, at frame 90,
// wrote the box's tracks too, the box would stand at x = 60 instead of the 20 that the first one
// gives it.
TEST_F(TimelineTest, TwoTimelinesOfOneFileOnOneNodeDoNotUndoEachOther) {
    auto idle = runTimeline();
    auto action = runTimeline();
    idle->gotoFrameAndPause(0);
    action->gotoFrameAndPause(0);
    idle->play("move", true);
    action->play("spin", false);
    frames(20);
    EXPECT_EQ(idle->getCurrentFrame(), 20);
    EXPECT_EQ(action->getCurrentFrame(), 90);
    EXPECT_NEAR(box->getPositionX(), 20, 1e-3);
    // Frame 90 is 20 frames into the 30 of the spin, so the ease is taken at two thirds.
    EXPECT_NEAR(inner->getRotation(), 90 * applyEase(Ease::QuadIn, 20 / 30.f), 1e-3);
    // The same file on the same node still makes two separate actions; the second does not replace
    // the first.
    EXPECT_EQ(root->getNumberOfRunningActions(), 2u);
}

// The instance node stands in for the root of arm.csb: Arm is its direct child, so the track's
// path resolves when the timeline runs on that node.
TEST_F(TimelineTest, ASubFileTimelineDrivesAnInstanceChild) {
    write("arm.csb", R"({ "root": { "name": "ArmRoot", "children": [ { "name": "Arm" } ] },
      "timeline": { "fps": 30, "duration": 10, "animations": [ { "name": "wave", "start": 0, "end": 10 } ],
        "tracks": [ { "node": "Arm", "property": "rotation",
                      "keyframes": [ { "frame": 0, "value": 0 }, { "frame": 10, "value": 50 } ] } ] } })");
    write("girl.csb", R"({ "root": { "name": "Girl", "children": [
        { "name": "Ch1", "kind": "instance", "file": "arm.csb" } ] } })");
    auto girl = SceneReader::createNode("girl.csb");
    root->addChild(girl);
    Node* ch1 = girl->getChildByName("Ch1");
    ASSERT_NE(ch1, nullptr);
    auto t = runTimeline("arm.csb", ch1);
    t->gotoFrameAndPause(0);
    t->play("wave", false);
    frames(10);  // 30 fps: half a frame a step
    EXPECT_EQ(t->getCurrentFrame(), 5);
    // Frame 5 of 10 is half way, hence 50 * 0.5 = 25.
    EXPECT_NEAR(ch1->getChildByName("Arm")->getRotation(), 25, 1e-3);
}

TEST_F(TimelineTest, AMissingAnimationIsAnErrorAndPlaysNothing) {
    auto t = runTimeline();
    // Starts from a frame other than 0, so that an unknown name resetting the timeline would be
    // noticed.
    t->gotoFrameAndPause(15);
    t->play("dance", true);
    frames(5);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_EQ(t->getCurrentFrame(), 15);
    EXPECT_EQ(log::errorCount(), 1u);
    EXPECT_TRUE(loggedContaining("no animation dance in stage.csb"));
    EXPECT_FALSE(t->hasAnimation("dance"));
    EXPECT_EQ(t->getAnimation("dance").name, "");
    EXPECT_TRUE(t->hasAnimation("spin"));
    EXPECT_EQ(t->getAnimation("spin").startIndex, 70);
    EXPECT_EQ(t->getAnimation("spin").endIndex, 100);

    // The player of a file that is not there is empty, but safe to use.
    auto empty = SceneReader::createTimeline("nowhere.csb");
    root->runAction(empty);
    empty->gotoFrameAndPause(3);
    empty->play("move", false);
    frames(2);
    // The count runs on from the one error above, so the absent file and the calls on its timeline
    // add two.
    EXPECT_EQ(log::errorCount(), 3u);
}

TEST_F(TimelineTest, PlayingEmitsTheAnimTraceEvent) {
    auto t = runTimeline();
    // Drops what was recorded while the stage was set up, so the single event counted below comes
    // from play.
    events.clear();
    t->play("move", true);
    ASSERT_EQ(events.size(), 1u);
    const trace::Event& e = events[0];
    EXPECT_EQ(e.ev, "anim");
    EXPECT_EQ(e.mainValue(), "move");
    ASSERT_TRUE(e.field("node") && e.field("loop"));
    // The event names the node the timeline runs on, not the nodes its tracks move.
    EXPECT_EQ(trace::valueText(*e.field("node")), "Stage");
    EXPECT_EQ(trace::valueText(*e.field("loop")), "true");
}

TEST_F(TimelineTest, APlayTracesWhatItShowsChangeOncePerChangeAndAColourWhereItRests) {
    auto t = runTimeline();
    frames(1);
    events.clear();
    t->play("move", true);  // looped: the second round changes its held tracks again
    // A round of 0-60 takes 61 steps, so the last step of each round is the wrap back to frame 0,
    // and that wrap's changes fall inside the round.
    frames(2 * 61);
    std::vector<std::string> lines;
    for (const auto& e : events)
        if (e.ev != "anim") lines.push_back(e.ev + " " + e.mainValue() + " " + trace::valueText(e.fields.at(1).second));
    // The first two lines come at frame 30, the third at 60, and the last three at the wrap.
    // Colours on the way between keyframes leave no line.
    const std::vector<std::string> round = {"visible Box false", "texture Pic b.png", "colour Box 55,155,0",
                                            "colour Box 255,255,255", "visible Box true", "texture Pic a.png"};
    std::vector<std::string> expected = round;
    expected.insert(expected.end(), round.begin(), round.end());
    EXPECT_EQ(lines, expected);
}

// The requested frame is remembered and applied by runAction itself, without waiting for a
// director step.
TEST_F(TimelineTest, CallsBeforeRunningTakeEffectWhenItStarts) {
    auto t = SceneReader::createTimeline("stage.csb");
    t->gotoFrameAndPause(60);
    EXPECT_EQ(box->getPosition(), Vec2(0, 0));
    root->runAction(t);
    EXPECT_EQ(box->getPosition(), Vec2(60, 120));
}

TEST_F(TimelineTest, StoppingKeepsTheLookAndSurvivesNodesLeaving) {
    auto t = runTimeline();
    t->play("move", true);
    frames(20);
    root->stopAction(t.get());
    frames(20);
    EXPECT_EQ(t->getCurrentFrame(), 20);
    EXPECT_NEAR(box->getPositionX(), 20, 1e-3);

    // A node the timeline drives may leave the tree while it runs.
    auto again = runTimeline();
    again->play("move", true);
    frames(2);
    // The tree may have held the last reference to the box, so the pointer is cleared at once. The
    // other tracks must go on working, which the picture at frame 30 shows.
    box->removeFromParent();
    box = nullptr;
    frames(5);
    again->gotoFrameAndPause(30);
    EXPECT_EQ(pic->currentFrame(), "b.png");
    root->stopAllActions();
    // Lets go of the tree step by step while the test still holds the timeline. From here on pic
    // and inner must not be used either.
    root.reset();
    scene.reset();
    Director::getInstance()->reset();
    again->gotoFrameAndPause(0);  // its node is gone: nothing to set, nothing to break
}

}  // namespace
}  // namespace eng::testing
