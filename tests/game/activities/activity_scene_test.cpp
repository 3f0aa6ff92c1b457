/*
 * Runs the activity framework once for each of the ten levels' rows, with a small script that
 * records what reaches it. The fixture builds the scene through createActivitySceneWith, waits
 * until touches are let through, and then sends them by way of the event dispatcher. Results are
 * read from three sides: the recorder's counters, the running scene's name with its logged sounds
 * and events, and the stored settings. Expectations come from the row where they can, so a change
 * in a row's data moves the test along with it.
 */
#include "activities/activity_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "activities/toolbox.h"
#include "base/stored_settings.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"
#include "game/activities/activity_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The sprite's place, the tool's home and the touches share this point, so a tap here lands on the
// tool and its return can be compared exactly.
constexpr eng::Vec2 kToolHome{320.f, 300.f};

// The framework configured with one level's row, with a single drag tool as its whole script.
// Starting another level is only recorded: most levels' scenes are not built yet.
class RowActivity : public ActivityScene {
public:
    explicit RowActivity(const ActivityRow& row) : ActivityScene(row) {}

    void block(bool on) { touchBlocked = on; }
    eng::Node* button(const char* name) const { return getChildByName(name); }
    // Valid once loadStage has added the tool; before that the toolbox has no element 0.
    const Tool& tool() { return tools[0]; }
    // Particles are numbered from 1 here, so n = 1 reads particles[0], and 0 is not a valid
    // argument.
    eng::ParticleSystem* particleAt(int n) const { return particles[n - 1]; }
    eng::Node* completionEffect() const { return endEffect; }
    const std::array<eng::ParticleSystem*, 5>& stars() const { return endStars; }

    std::vector<int> startedLevels;
    int scriptTouches = 0;
    int photos = 0;

protected:
    // The tool is switched on as soon as it is added, because the tests grab it without any script
    // step that would enable it.
    void loadStage() override {
        auto sprite = eng::Sprite::create("next.png");
        sprite->setName("tool");
        sprite->setPosition(kToolHome);
        tools.add({.node = addChild(sprite, 2), .grip = Grip::Drag, .home = kToolHome}).enabled = true;
    }
    // Counts before the toolbox looks at the point and claims the touch even when no tool is hit.
    // The counter therefore shows what the framework let through, not what was picked up.
    bool scriptTouchBegan(eng::Vec2 point) override {
        ++scriptTouches;
        tools.touchBegan(point);
        return true;
    }
    void scriptTouchMoved(eng::Vec2 point) override { tools.touchMoved(point); }
    void scriptTouchEnded(eng::Vec2 point) override { tools.touchEnded(point); }
    // Counts the request and starts no capture, so a camera tap can be tested without a
    // screenshot.
    bool takePhoto() override {
        ++photos;
        return false;
    }
    // Saying yes for every level lets the next button get as far as startLevel, where the number
    // is recorded.
    bool canStartLevel(int) const override { return true; }
    void startLevel(int level) override { startedLevels.push_back(level); }

private:
    Toolbox tools{*this};
};

// The parameter is the level number. Both pointers are borrowed: the activity belongs to the scene
// the director runs, so a test that leaves for the map must not read it afterwards.
class FrameworkRows : public ActivityTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // The row has to be found before the scene is made, since the lambda below dereferences
        // it; a missing row ends the set-up here.
        row = activityRow(GetParam());
        ASSERT_NE(row, nullptr);
        // The raw pointer is taken before the layer is handed over, and a failed init gives the
        // factory a null layer.
        auto scene = createActivitySceneWith([this](eng::PhysicsWorld* world) {
            auto layer = std::make_shared<RowActivity>(*row);
            activity = layer.get();
            return layer->initWithPhysicsWorld(world) ? layer : nullptr;
        });
        director()->runWithScene(scene);
        advance(3.0);  // the exit menu holds every touch for the scene's first 3 s
    }

    eng::Vec2 middleOfButton(const char* name) const { return middleOf(activity->button(name)); }
    int level() const { return row->level; }

    const ActivityRow* row = nullptr;
    RowActivity* activity = nullptr;
};

TEST_P(FrameworkRows, EntersWithItsStartSoundAndEveryParticleStopped) {
    EXPECT_EQ(runningSceneName(), row->className);
    EXPECT_THAT(sounds(), ElementsAre(row->startSound));
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(activity->particleAt(n)->isActive()) << "particle " << n;
    // Compares presence with the row's flag, so an effect that should not exist fails as surely as
    // a missing one. Rows without it have no stars to look at and stop here.
    ASSERT_EQ(activity->completionEffect() != nullptr, row->endEffect);
    if (!row->endEffect) return;
    for (eng::ParticleSystem* star : activity->stars()) EXPECT_FALSE(star->isActive()) << star->getName();
}

TEST_P(FrameworkRows, HomeStoresTheLevelExceptTheLastAndOpensTheMap) {
    tap(middleOfButton("homeButton"));
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
    EXPECT_THAT(sounds(), Contains("sounds/selection.mp3"));
    // Level 4 stores "4", while level 10 leaves the key untouched.
    EXPECT_EQ(setting("HandPointerPosition"), level() == 10 ? "(unset)" : std::to_string(level()));
}

TEST_P(FrameworkRows, NextStartsTheFollowingLevelWithoutStoringProgress) {
    tap(middleOfButton("nextButton"));
    // Level 4 leads to 5; level 10 has no successor, so the cap makes it start 10 again.
    EXPECT_THAT(activity->startedLevels, ElementsAre(std::min(level() + 1, 10)));
    EXPECT_EQ(setting("HandPointerPosition"), "(unset)");
    EXPECT_FALSE(stored::touchState.get());
    EXPECT_EQ(director()->getEventDispatcher()->listenerCount(), 0u)
        << "nothing may hear a touch on the way out";
}

TEST_P(FrameworkRows, IgnoresEveryTouchWhileSceneTouchIsOffOrTheTouchBlockIsSet) {
    struct Case {
        const char* what;
        bool sceneTouch;
        bool blocked;
    };
    // Each case closes one gate and leaves the other open, which proves that either of them stops
    // a touch by itself.
    for (const Case& c : {Case{"scene touch off", false, false}, Case{"touch block set", true, true}}) {
        SCOPED_TRACE(c.what);
        stored::touchState.set(c.sceneTouch);
        activity->block(c.blocked);
        tap(middleOfButton("homeButton"));
        tap(middleOfButton("nextButton"));
        tap(kToolHome);
        EXPECT_EQ(runningSceneName(), row->className);
        EXPECT_THAT(activity->startedLevels, IsEmpty());
        EXPECT_EQ(setting("HandPointerPosition"), "(unset)");
        EXPECT_EQ(activity->scriptTouches, 0);
    }
    // Both gates are opened again on the same scene, so the silence above cannot come from a
    // script that was deaf all along.
    stored::touchState.set(true);
    activity->block(false);
    tap(kToolHome);
    EXPECT_EQ(activity->scriptTouches, 1) << "the script hears touches again once both allow them";
}

TEST_P(FrameworkRows, AHeldToolGoesHomeWhenItsTouchEndsOrIsCancelled) {
    // The second pass picks up the same tool again, so it also shows that the first return left it
    // usable.
    for (eng::TouchPhase lift : {eng::TouchPhase::Ended, eng::TouchPhase::Cancelled}) {
        SCOPED_TRACE(lift == eng::TouchPhase::Ended ? "ended" : "cancelled");
        touch(eng::TouchPhase::Began, kToolHome);
        touch(eng::TouchPhase::Moved, eng::Vec2(200.f, 600.f));
        EXPECT_TRUE(activity->tool().held);
        EXPECT_EQ(activity->tool().node->getPosition(), eng::Vec2(200.f, 600.f))
            << "its anchor sits under the finger";
        touch(lift, eng::Vec2(200.f, 600.f));
        EXPECT_FALSE(activity->tool().held);
        EXPECT_EQ(activity->tool().node->getPosition(), kToolHome);
    }
}

TEST_P(FrameworkRows, CameraTakesAPhotoWhereThePrologueOwnsIt) {
    eng::Node* camera = activity->button("cameraButton");
    ASSERT_EQ(camera != nullptr, row->camera.has_value());
    if (!camera) return;
    tap(middleOf(camera));
    // On these three levels the framework takes the photo and keeps the touch from the script. On
    // the remaining level with a camera the touch goes through to the script and no photo is
    // counted.
    bool prologuePhoto = level() == 5 || level() == 8 || level() == 9;
    EXPECT_EQ(activity->photos, prologuePhoto ? 1 : 0);
    EXPECT_EQ(activity->scriptTouches, prologuePhoto ? 0 : 1) << "level 10's own script hears its camera";
}

TEST_P(FrameworkRows, LevelCompleteHidesTheButtonsAndOpensThePopupForItsLevel) {
    activity->levelComplete();
    EXPECT_FALSE(activity->button("homeButton")->isVisible());
    EXPECT_FALSE(activity->button("nextButton")->isVisible());
    EXPECT_FALSE(activity->button("soundMenu")->isVisible());
    // The order matters: the exit menu was logged when the scene began, the popup on completion.
    EXPECT_THAT(eventsOf("layer", "name"), ElementsAre("exitMenu", "LevelUp"));
    advance(1.6);
    eng::Node* popupHome = activity->getChildByName("LevelUp")->findDescendant("home");
    ASSERT_NE(popupHome, nullptr);
    tap(middleOf(popupHome));
    // Unlike the stage's own home button, the popup's stores level 10 too.
    EXPECT_EQ(setting("HandPointerPosition"), std::to_string(level()));
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

// Range leaves out its end, so this runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(TenLevels, FrameworkRows, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

TEST(ActivityRows, CoverLevelsOneToTenOnly) {
    EXPECT_EQ(activityRow(0), nullptr);
    EXPECT_EQ(activityRow(11), nullptr);
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(activityRow(level)->level, level);
}

}  // namespace
