#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "activities/GamePlaySceneLast.h"
#include "activities/toolbox.h"
#include "engine/core/sprite.h"
#include "engine/platform/file_utils.h"
#include "game/activities/activity_fixture.h"

namespace fs = std::filesystem;

namespace {

// The party on the stage with its completion menu come in (shown and at full size, as its
// reward show leaves it), the capture button tapped.
class PartyPhoto : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        director()->runWithScene(GamePlaySceneLast::createScene());
        advance(3.1);  // the exit menu holds every touch for the scene's first 3 s
        party = dynamic_cast<GamePlaySceneLast*>(director()->getRunningScene()->getChildByName("GamePlaySceneLast"));
        ASSERT_NE(party, nullptr);
        menu = party->getChildByName("completionMenu");
        menu->setVisible(true);
        for (const char* name : {"home", "replay", "capture"}) menu->getChildByName(name)->setScale(1.f);
        tap(middleOf(menu->getChildByName("capture")));
        advance(0.6);
    }
    bool shown(const std::string& name) { return shownOnScreen(party->findDescendant(name)); }

    GamePlaySceneLast* party = nullptr;
    eng::Node* menu = nullptr;
};

}  // namespace

// Everything of the game's own steps out of the picture while it is taken, next and camera too.
TEST_F(PartyPhoto, TheButtonsAndTheMenuStandAsideForTheCapture) {
    for (const char* name : {"homeButton", "nextButton", "cameraButton", "soundMenu", "completionMenu"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(party->isSceneTouchEnable());
    EXPECT_TRUE(party->isTouchBlocked());
}

// A capture that failed leaves the child with the menu and the buttons back, and touches
// answered again; the menu's next stays hidden.
TEST_F(PartyPhoto, AFailedCaptureBringsTheMenuBack) {
    party->onScreenShot(false, "");
    for (const char* name : {"homeButton", "nextButton", "cameraButton", "soundMenu", "completionMenu", "home",
                             "replay", "capture"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("next_btn"));
    EXPECT_TRUE(party->isSceneTouchEnable());
    EXPECT_FALSE(party->isTouchBlocked());
    tap(middleOf(menu->getChildByName("replay")));
    advance(1.0);
    EXPECT_EQ(setting("HandPointerPosition"), "0");
}
