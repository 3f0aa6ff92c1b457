#include "screens/LevelUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/stored_settings.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/render/menu.h"
#include "game/screens/screen_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// 0.33 + 0.15 + 1.0 s of reward show, the last step landing on the frame after.
constexpr double kShowLength = 1.5;

// A finished activity's layer with its own menu, and a listener of its own under the popup.
class PopupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Several tests compare the recorded sounds, so sound is switched on before the popup is
        // opened.
        stored::soundState.set(true);
        stageActivity();
    }

    void stageActivity() {
        // Kept apart from SetUp because the replay and next test stages a new activity in each
        // round. The count starts again from 0, and both raw pointers are replaced by ones to
        // nodes on the new stage.
        touchesBelow = 0;
        auto layer = eng::Layer::create();
        layer->setName("Activity");
        auto m = eng::Menu::create();
        menu = m.get();
        layer->addChild(m);
        activity = putOnStage(layer);

        auto below = eng::EventListenerTouchOneByOne::create();
        // Returning false means the touch is heard but not claimed, so the count does not change
        // what the popup does.
        below->onTouchBegan = [this](eng::Touch*, eng::Event*) { ++touchesBelow; return false; };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, activity);
    }

    // The activity owns the popup after addChild, so the raw pointer outlives the local shared
    // one. The show starts after the popup is on the activity.
    LevelUp* open(int level) {
        eng::log::resetErrorCount();
        auto created = LevelUp::createLevelUp(menu, activity, level);
        LevelUp* raw = created.get();
        activity->addChild(created, 20);
        raw->showLevel();
        return raw;
    }
    LevelUp* openAndWait(int level) {
        LevelUp* popup = open(level);
        advance(kShowLength);
        // Drops what the show itself recorded, such as the congratulation sound, so later checks
        // see just what the test's own taps cause.
        events.clear();
        return popup;
    }
    // Searches below the popup, so a node of the same name elsewhere in the scene cannot be picked
    // by mistake.
    static eng::Vec2 button(const std::string& name) { return middleOf(find("LevelUp")->findDescendant(name)); }

    eng::Layer* activity = nullptr;
    eng::Menu* menu = nullptr;
    int touchesBelow = 0;
};

TEST_F(PopupTest, ComesOverTheActivityWithItsArtAndHidesTheActivitysMenu) {
    open(3);
    EXPECT_EQ(eng::log::errorCount(), 0u) << "a child the popup needs is missing from levelUpMenu.csb";
    EXPECT_THAT(eventsOf("layer", "name"), ElementsAre("LevelUp"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    advance(kShowLength);
    EXPECT_THAT(eventsOf("anim", "name"), ElementsAre("ToyRewardGiven", "TextAni"));
    EXPECT_THAT(sounds(), ElementsAre("sounds/congradulation.mp3"));
}

// The scene file's tree is the finished card; the first frame drawn must already be the start
// of "ToyRewardGiven" (no shade, no card), not a flash of the end.
TEST_F(PopupTest, ItsFirstFrameIsTheStartOfTheRewardShow) {
    // No frame is advanced between opening and checking, so the starting pose has to be in place
    // by the time showLevel returns.
    open(1);
    eng::Node* popup = find("LevelUp");
    EXPECT_EQ(popup->findDescendant("shade")->getOpacity(), 0);
    EXPECT_EQ(popup->findDescendant("popup")->getScale(), 0.f);
    EXPECT_EQ(popup->findDescendant("home")->getScale(), 0.f);
}

TEST_F(PopupTest, TouchesDuringTheRewardShowAreIgnored) {
    LevelUp* popup = open(4);
    // At 1.4 s the show is still running. The steps add up to 1.48 s, which falls between two
    // frames of 1/30 s, so the popup starts to listen on the frame at 1.5 s.
    advance(kShowLength - 0.1);
    tap(button("home"));
    tap(button("replay"));
    EXPECT_THAT(sounds(), ElementsAre("sounds/congradulation.mp3"));
    EXPECT_EQ(setting("HandPointerPosition"), "(unset)");
    EXPECT_FALSE(director()->isInTransition());
    // Both taps reach the activity's listener, so the popup ignores them but does not hold them
    // back.
    EXPECT_EQ(touchesBelow, 2) << "the activity still hears them";
    advance(0.1);
    EXPECT_TRUE(popup->isTouchEnabled());
}

TEST_F(PopupTest, AMissAfterTheShowOnlyPlaysTheSelectionSound) {
    openAndWait(4);
    tap(eng::Vec2(20.f, 940.f));
    EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3"));
    EXPECT_EQ(setting("HandPointerPosition"), "(unset)");
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(touchesBelow, 1) << "the popup never claims a touch";
}

TEST_F(PopupTest, HomeStoresTheLevelAndOpensTheMap) {
    openAndWait(4);
    tap(button("home"));
    // The popup's level number is stored as it is: level 4 gives "4".
    EXPECT_EQ(setting("HandPointerPosition"), "4");
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

// Replay and next go by the table; a level that cannot start (not built yet, or past the last)
// keeps the popup listening, and neither touches the stored progress.
TEST_F(PopupTest, ReplayAndNextFollowTheTable) {
    struct Case {
        const char* button;
        int level;
        unsigned target;
    };
    // Replay aims at the popup's own level and next at the one after it, so next on level 7 aims
    // at 8. Next on level 10 aims at 11, which is past the end of the table.
    for (const Case& c : {Case{"replay", 2, 2}, Case{"replay", 1, 1}, Case{"next_btn", 7, 8},
                          Case{"next_btn", 1, 2}, Case{"next_btn", 10, 11}}) {
        SCOPED_TRACE(std::string(c.button) + " on level " + std::to_string(c.level));
        // An earlier round may have left for another scene, so stage, activity and popup are built
        // again.
        freshStage();
        stageActivity();
        openAndWait(c.level);
        tap(button(c.button));

        const bool isNext = std::string(c.button) == "next_btn";
        if (LevelUp::hasActivity(c.target)) {
            EXPECT_TRUE(director()->isInTransition());
            EXPECT_EQ(runningSceneName(), LevelUp::activityName(c.target));
            if (isNext) {
                EXPECT_THAT(eventsOf("music", "file"), Contains("sounds/bg.mp3"));
            }
        } else {
            EXPECT_FALSE(director()->isInTransition());
            const std::string notThere = "level " + std::to_string(c.target) + " is not there yet";
            // Up to level 10 a level that cannot start is named in the log. Beyond the table
            // nothing is logged.
            if (c.target <= 10) {
                EXPECT_THAT(logLines(), Contains(notThere));
            } else {
                EXPECT_THAT(logLines(), Not(Contains(notThere)));
            }
            EXPECT_THAT(eventsOf("music", "file"), IsEmpty());
            tap(eng::Vec2(20.f, 940.f));
            // One sound belongs to the button and one to the miss after it. The second shows that
            // the popup did not stop listening after a level that could not start.
            EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3", "sounds/selection.mp3"))
                << "still listening";
        }
        EXPECT_EQ(setting("HandPointerPosition"), "(unset)");
    }
}

// The swap hides next, shows the capture node in the popup and changes the text picture.
// returncapture must hand back that same node and not a copy.
TEST_F(PopupTest, AfterTheCaptureSwapTheHiddenNextCannotBePressed) {
    LevelUp* popup = openAndWait(7);
    eng::Node* capture = popup->returncapture();
    EXPECT_EQ(capture, find("LevelUp")->findDescendant("capture"));
    EXPECT_TRUE(capture->isVisible());
    EXPECT_FALSE(find("LevelUp")->findDescendant("next_btn")->isVisible());
    auto* text = dynamic_cast<eng::Sprite*>(find("LevelUp")->findDescendant("popup")->getChildByName("Text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getFileName(), "LevelUpReward/text2.png");

    // A hidden node still has a position, so the tap lands where next used to be. It must count as
    // a miss: one selection sound, and neither a start of level 8 nor the log line about it.
    tap(button("next_btn"));
    EXPECT_THAT(sounds(), ElementsAre("sounds/selection.mp3"));
    EXPECT_THAT(eventsOf("music", "file"), IsEmpty());
    EXPECT_THAT(logLines(), Not(Contains("level 8 is not there yet")));
    EXPECT_FALSE(director()->isInTransition());
}

TEST_F(PopupTest, NumbersOutsideTheTableChangeNothing) {
    // The values lie just below the table, just above it and far above. 4000000000 would turn into
    // -294967296 in a signed 32-bit int, so a limit checked after such a conversion would let it
    // through. No popup is needed, as these functions are called on the class.
    for (unsigned level : {0u, 11u, 4000000000u}) {
        LevelUp::runSceneNumber(level);
        EXPECT_FALSE(LevelUp::hasActivity(level));
        EXPECT_EQ(LevelUp::activityName(level), "");
    }
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_THAT(logLines(), IsEmpty());
}

}  // namespace
