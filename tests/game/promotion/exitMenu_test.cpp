/*
 * Checks the exit menu in its two forms: a plain question, and a dialog that also offers two apps
 * from a feed. openOver fills the stored settings and picks the server before it creates the menu,
 * then plays the feed's answer by calling the completion handler itself. From there the tests use
 * the back key and taps on named children. The results show in the menu's state, the links opened,
 * the stored touchState and whether the director is ending.
 */
#include "promotion/exitMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/stored_settings.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/http_client.h"
#include "engine/scene/scene_reader.h"
#include "engine/platform/step_until.h"
#include "game/support/frame_fixture.h"
#include "game/support/silent_server.h"
#include "promotion/Promotion.h"
#include "without_gate.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The ids run row by row over a picture of two by two cells, so row r and column c has index 2r +
// c: the bottom left is number 2.
constexpr const char* kFeed =
    "<ids>app.topLeft,app.topRight,app.bottomLeft,app.bottomRight</ids><img>http://x/exit.png</img>";

// An exit menu over a bare screen layer, with the back key and taps as a child gives them.
class ExitMenuTest : public FrameTest {
protected:
    // Without a picture the menu gets the plain dialog. With a picture but no feed answer it is
    // left waiting for its request.
    exitMenu* openOver(bool withPicture, bool feedAnswers = true) {
        stored::downloadExitImageComplete.set(withPicture);
        stored::exitImagePath.set(withPicture ? std::string(PELLAVINE_ASSET_DIR) + "/promoserver/exitImage.png"
                                              : "NULL");
        stored::rulesExitMetaResponce.set(kFeed);
        // A server nobody listens on: the exit menu's own request fails later, and is ignored
        // once the answer given here has built the dialog.
        Promotion::useServer(!withPicture ? "" : feedAnswers ? "http://127.0.0.1:1" : silent.url());
        auto screen = std::make_shared<eng::Layer>();
        screen->setName("screen");
        eng::Layer* layer = putOnStage(screen);
        auto made = exitMenu::createExitMenu(nullptr, layer);
        // The layer shares ownership from the next line on, so this plain pointer stays good after
        // the local one has gone.
        menu = made.get();
        layer->addChild(made, 30);
        if (withPicture && feedAnswers) {
            // The answer has a status and no body: the ids the tests expect come from the feed
            // text stored above.
            eng::HttpResponse ok;
            ok.status = 200;
            menu->onHttpRequestCompleted(&ok);
        }
        return menu;
    }
    void TearDown() override {
        // The client goes first, so that a request still under way cannot report to a menu that
        // the fixture is taking down.
        eng::HttpClient::destroyInstance();
        Promotion::useServer("");
        FrameTest::TearDown();
    }

    // A full press and release, then half a second for the dialog to finish opening or closing.
    void back() {
        director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, true);
        director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, false);
        advance(0.5);
    }
    // Aims at where the child is now, which differs between the closed and the open menu. The name
    // must exist in the current dialog. No frame passes, so callers see the immediate effect.
    void tapOn(const char* child) {
        eng::Vec2 at = middleOf(menu->findDescendant(child));
        eng::EventDispatcher* events = director()->getEventDispatcher();
        events->dispatchTouch(eng::TouchPhase::Began, 1, at, at);
        events->dispatchTouch(eng::TouchPhase::Ended, 1, at, at);
    }
    std::vector<std::string> links() const { return eventsOf("url", "url"); }

    exitMenu* menu = nullptr;
    SilentServer silent;
    WithoutParentalGate noGate;  // the gate has tests of its own
};

TEST_F(ExitMenuTest, HoldsTheScreensTouchesForItsFirstThreeSeconds) {
    openOver(false);
    EXPECT_FALSE(stored::touchState.get());
    // 2.9 s and then 0.1 s make the three seconds, so the check falls on both sides of the limit.
    advance(2.9);
    EXPECT_FALSE(stored::touchState.get());
    EXPECT_FALSE(menu->isBusy()) << "the plain dialog is ready at once";
    advance(0.1);
    EXPECT_TRUE(stored::touchState.get());
}

TEST_F(ExitMenuTest, ThePlainDialogRaisesItsQuestionIntoTheAppsRoom) {
    openOver(false);
    ASSERT_TRUE(menu->hasDialog());
    EXPECT_FALSE(menu->showsApps());
    EXPECT_EQ(menu->findDescendant("rateus"), nullptr);
    // A second, untouched copy of the layout gives the drawn height, so the test keeps to the
    // shift of 80 and not to a fixed position.
    auto asDrawn = eng::SceneReader::createNode("exitMenu.csb");
    float drawnY = asDrawn->findDescendant("Sprite_1")->getPositionY();
    EXPECT_FLOAT_EQ(menu->findDescendant("Sprite_1")->getPositionY(), drawnY + 80.f);
}

TEST_F(ExitMenuTest, OnlyTheBackKeyOpensItAndATapOnYesWhileClosedDoesNothing) {
    openOver(false);
    // Lets the opening hold on touches run out, so that it cannot be the reason why the tap on
    // "yes" does nothing.
    advance(3.0);
    director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Menu, false);
    EXPECT_FALSE(menu->isOpen());
    tapOn("yes");
    EXPECT_FALSE(director()->isEnding());
    back();
    EXPECT_TRUE(menu->isOpen());
    // The same tap as before, now with the menu open, ends the game: being open is what makes the
    // difference.
    tapOn("yes");
    EXPECT_TRUE(director()->isEnding());
}

TEST_F(ExitMenuTest, TheBackKeyAnswersAtOnceWhileTheExitFeedIsOnItsWay) {
    openOver(true, false);
    back();
    ASSERT_TRUE(menu->isOpen()) << "the plain dialog, at once";
    EXPECT_FALSE(menu->showsApps());
    back();
    EXPECT_FALSE(menu->isOpen());
    eng::HttpResponse ok;
    ok.status = 200;
    // The feed arrives while the menu is closed, and the dialog with the apps replaces the plain
    // one then, not at the next opening.
    menu->onHttpRequestCompleted(&ok);
    EXPECT_TRUE(menu->showsApps()) << "the feed has come: the next opening shows the apps";
    back();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->getChildrenCount(), 1u) << "the plain dialog has gone";
}

TEST_F(ExitMenuTest, AnAppIconOpensTheIdOfTheCellItShows) {
    openOver(true);
    ASSERT_TRUE(menu->showsApps());
    advance(3.0);
    auto* left = dynamic_cast<eng::Sprite*>(menu->findDescendant("exitAd_0"));
    auto* right = dynamic_cast<eng::Sprite*>(menu->findDescendant("exitAd_1"));
    bool seen[2] = {false, false};
    for (int opening = 0; opening < 12; ++opening) {
        back();
        // The menu picks the row at each opening, so the test asks which one it got and works out
        // the rest from that.
        int row = menu->shownRow();
        seen[row] = true;
        // Cells are 200 by 200. For row 1 the left icon shows the part from (0, 200) and the right
        // one from (200, 200).
        EXPECT_EQ(left->getTextureRect(), eng::Rect(0.f, 200.f * row, 200.f, 200.f));
        EXPECT_EQ(right->getTextureRect(), eng::Rect(200.f, 200.f * row, 200.f, 200.f));
        // Even openings tap the left icon and odd ones the right. In row 1 an odd opening must
        // therefore lead to app.bottomRight.
        const bool tapLeft = opening % 2 == 0;
        tapOn(tapLeft ? "exitAd_0" : "exitAd_1");
        EXPECT_FALSE(menu->isOpen());
        const char* expected = tapLeft ? (row == 0 ? "app.topLeft" : "app.bottomLeft")
                                       : (row == 0 ? "app.topRight" : "app.bottomRight");
        ASSERT_FALSE(links().empty());
        EXPECT_EQ(links().back(), std::string("market://details?id=") + expected) << "row " << row;
        // The menu has to finish closing before the next back key, which is meant to open it.
        advance(0.5);
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "twelve openings show both rows";
    // The exit menu's own request, refused, answers late and builds nothing more.
    ASSERT_TRUE(test::stepUntil([] { return eng::HttpClient::getInstance()->pendingCount() == 0; }));
    // Still the very same sprite, so the late failure did not build the dialog a second time.
    EXPECT_EQ(menu->findDescendant("exitAd_0"), left);
}

TEST_F(ExitMenuTest, TheRateButtonOpensTheGamesOwnPage) {
    openOver(true);
    advance(3.0);
    back();
    tapOn("rateus");
    EXPECT_THAT(links(), ElementsAre("market://details?id=net.vexa.Pellavine"));
    EXPECT_FALSE(menu->isOpen());
    // The hold of the first three seconds was over, so this is a new one, set by the tap and gone
    // again within half a second.
    EXPECT_FALSE(stored::touchState.get());
    advance(0.5);
    EXPECT_TRUE(stored::touchState.get());
}

}  // namespace
