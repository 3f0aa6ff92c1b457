/*
 * Drives the promotion panel over a bare menu layer and judges it by its own state and by the
 * traced animations and opened links. A test that needs a feed stores its texts and picture paths
 * first, then builds the panel, and only then advances the clock or sends input, because build()
 * hands over both server answers at once. Keys and touches go through the event dispatcher, where
 * the panel's listeners and the menu's counting listener both hear them. The last test needs no
 * panel and checks only how the privacy link is put together.
 */
#include "promotion/mainAd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_config.h"
#include "base/stored_settings.h"
#include "engine/core/director.h"
#include "engine/core/sprite.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/http_client.h"
#include "game/support/frame_fixture.h"
#include "game/support/silent_server.h"
#include "promotion/Promotion.h"
#include "without_gate.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

std::string served(const char* file) { return std::string(PELLAVINE_ASSET_DIR) + "/promoserver/" + file; }

// Nine fields in the order parsePromotionText reads them. Only the two switches vary; the four ids
// s0 to s3 belong to the strip's cells, so an opened link tells which cell was tapped.
std::string promotionText(const char* a, const char* b) {
    return std::string("a=") + a + "|b=" + b + "|c=2|d=4|e=1|f=s0,s1,s2,s3|g=http://x/t.png|h=promoted|i=http://x/p.png";
}

// The panel over a bare menu layer that counts the touches it hears, with what the feed stored.
class MainAdTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        menuLayer = putOnStage(std::make_shared<eng::Layer>());
        auto listener = eng::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            // A touch counts only while touchState is on, so a menu switched off by the panel
            // shows up as a count that stays the same.
            if (stored::touchState.get()) ++menuTouches;
            return false;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, menuLayer);
    }
    void TearDown() override {
        // The client goes before the base fixture takes the stage down, so requests still under
        // way do not outlast the panel that sent them. The server address is static and would
        // otherwise carry over into the next test.
        eng::HttpClient::destroyInstance();
        Promotion::useServer("");
        FrameTest::TearDown();
    }

    // Everything the feed brings, as a launch against the server leaves it.
    void storeFeed(const char* a, const char* b) {
        // The settings are filled directly, each picture with both its completion flag and its
        // path, so no download has to run.
        stored::rulesMetaResponce.set(promotionText(a, b));
        stored::rulesExitMetaResponce.set("<ids>e0,e1,e2,e3</ids><img>http://x/e.png</img>");
        stored::downloadAdImageComplete.set(true);
        stored::adImagePath.set(served("adImage.png"));
        stored::downloadThumbImageComplete.set(true);
        stored::newImagePath.set(served("newImage.png"));
        stored::downloadExitImageComplete.set(true);
        stored::exitImagePath.set(served("exitImage.png"));
        // Nobody listens there: the panel's own requests fail, after the answers given here.
        Promotion::useServer("http://127.0.0.1:1");
    }
    // A new menu and panel within one test, with the feed's text of those switches.
    void freshPanel(const char* a, const char* b) {
        // The old panel leaves the menu layer first, or two panels would answer the same keys and
        // taps. Clearing the events keeps one case's animations out of the next case's
        // expectations.
        if (panel) {
            panel->removeFromParent();
            panel = nullptr;
        }
        events.clear();
        storeFeed(a, b);
        build();
    }
    // With answerBoth the two callbacks get a bare status 200 without a body; the content comes
    // from the settings stored before. With false a test decides itself when, and whether, each
    // answer arrives.
    mainAd* build(bool answerBoth = true) {
        auto made = mainAd::createmainAd(nullptr, menuLayer);
        panel = made.get();
        // The layer holds the panel from here on. The member is a plain pointer, valid only until
        // the panel is removed from its parent.
        menuLayer->addChild(made, 30);
        if (answerBoth) {
            eng::HttpResponse ok;
            ok.status = 200;
            panel->onHttpRequestCompleted(&ok);
            panel->onHttpRequestCompleted2(&ok);
        }
        return panel;
    }
    void back() {
        director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, true);
        director()->getEventDispatcher()->dispatchKey(eng::KeyCode::Back, false);
    }
    void tapAt(eng::Vec2 at) {
        director()->getEventDispatcher()->dispatchTouch(eng::TouchPhase::Began, 1, at, at);
        director()->getEventDispatcher()->dispatchTouch(eng::TouchPhase::Ended, 1, at, at);
    }
    void tapOn(const std::string& path) { tapAt(middleOf(node(path))); }
    // Walks a path one name at a time, each searched below the node found before it: "a/b" finds a
    // under the panel, then b under a. A missing name ends the walk, fails the test with the whole
    // path and returns null.
    eng::Node* node(const std::string& path) const {
        eng::Node* at = panel;
        size_t from = 0;
        while (at && from <= path.size()) {
            size_t slash = path.find('/', from);
            at = at->findDescendant(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        EXPECT_NE(at, nullptr) << path;
        return at;
    }
    std::vector<std::string> anims() const { return eventsOf("anim", "name"); }
    std::vector<std::string> links() const { return eventsOf("url", "url"); }

    eng::Layer* menuLayer = nullptr;
    mainAd* panel = nullptr;
    int menuTouches = 0;
    WithoutParentalGate noGate;  // the gate has tests of its own
};

TEST_F(MainAdTest, TheBackKeyAnswersAtOnceWhileTheExitFeedIsOnItsWay) {
    SilentServer silent;
    storeFeed("off", "off");
    // Must come after storeFeed(), which sets an address of its own.
    Promotion::useServer(silent.url());  // the exit feed is slow
    build(false);
    // A null response stands for a failed request; the second callback is held back until later in
    // the test.
    panel->onHttpRequestCompleted(nullptr);  // the promotion text failed
    back();
    ASSERT_TRUE(panel->isDialogOpen()) << "the plain dialog, at once";
    EXPECT_EQ(panel->findDescendant("rateus"), nullptr);
    advance(0.5);
    tapOn("no");
    EXPECT_FALSE(panel->isDialogOpen()) << "its buttons answer too, within the panel's first seconds";
    advance(0.5);
    eng::HttpResponse ok;
    ok.status = 200;
    panel->onHttpRequestCompleted2(&ok);
    // "rateus" exists only in the apps dialog, so finding it shows that the late answer replaced
    // the plain dialog, which was closed at that moment.
    EXPECT_NE(panel->findDescendant("rateus"), nullptr) << "the feed has come: the apps dialog";
    back();
    EXPECT_TRUE(panel->isDialogOpen());
}

TEST_F(MainAdTest, NoNetworkGivesThePlainDialogAndTouchesAtOnce) {
    // No callback is called and no time passes, so everything below must already hold when the
    // panel has just been built.
    build(false);
    EXPECT_TRUE(stored::touchState.get());
    EXPECT_FALSE(panel->isLocked());
    EXPECT_FALSE(panel->isNoticeOpen());
    EXPECT_TRUE(node("privacyBtn")->isVisible());
    EXPECT_FALSE(node("newImg")->isVisible());
    EXPECT_EQ(panel->findDescendant("rateus"), nullptr) << "the plain dialog";
    EXPECT_NE(panel->findDescendant("Sprite_1"), nullptr);
}

// The second switch decides first: while it is off the popup comes, whatever the first one says.
// With it on, the first switch off brings the notice and on brings nothing. The notice counts as
// open in all four cases, even when the popup or nothing is on screen.
TEST_F(MainAdTest, TheSwitchesChooseBetweenPopupNoticeAndNothing) {
    struct Case {
        const char *a, *b;
        std::vector<std::string> comesIn;
        bool noticeOpen;
    } cases[] = {
        {"off", "off", {"adIncoming"}, true},
        {"on", "off", {"adIncoming"}, true},
        {"off", "on", {"policyInComing"}, true},
        {"on", "on", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b);
        freshPanel(c.a, c.b);
        EXPECT_THAT(anims(), IsEmpty()) << "nothing before 0.1 s";
        advance(0.1);
        EXPECT_EQ(anims(), c.comesIn);
        EXPECT_EQ(panel->isNoticeOpen(), c.noticeOpen);
    }
}

TEST_F(MainAdTest, TheStripCyclesItsFourCellsAndATapOpensTheOneShown) {
    freshPanel("on", "on");
    auto* strip = dynamic_cast<eng::Sprite*>(node("newImg"));
    // The cells run row by row through a 240 by 240 picture. The fifth step wraps round: 4 % 4 is
    // 0, the first cell again.
    const eng::Rect cells[] = {{0, 0, 120, 120}, {120, 0, 120, 120}, {0, 120, 120, 120}, {120, 120, 120, 120}};
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(panel->shownThumbnail(), step % 4);
        EXPECT_EQ(strip->getTextureRect(), cells[step % 4]);
        advance(0.7);
    }
    tapOn("newImg");
    EXPECT_THAT(links(), IsEmpty()) << "the notice still counts as open";
    back();  // closes the notice's count, not opening the dialog
    EXPECT_FALSE(panel->isDialogOpen());
    advance(4.0);
    // The cell is read just before the tap instead of being worked out from the elapsed time; if
    // it is 2, the link must end in s2.
    int shown = panel->shownThumbnail();
    tapOn("newImg");
    EXPECT_THAT(links(), ElementsAre("market://details?id=s" + std::to_string(shown)));
}

TEST_F(MainAdTest, BackClosesThePopupAndNothingElse) {
    freshPanel("on", "off");
    advance(0.6);
    // The popup came in at 0.1 s, so this key has something to close. The exact list below also
    // rules out the dialog's own animation.
    back();
    EXPECT_THAT(anims(), ElementsAre("adIncoming", "adOutGoing"));
    EXPECT_FALSE(panel->isDialogOpen());
}

TEST_F(MainAdTest, BackWhileTheNoticeCountsAsOpenClosesItAndTheNextOpensTheDialog) {
    freshPanel("on", "on");
    back();
    EXPECT_FALSE(panel->isDialogOpen());
    EXPECT_FALSE(panel->isNoticeOpen());
    EXPECT_THAT(anims(), Not(Contains("policyOutGoing"))) << "nothing was on screen to go";
    back();
    EXPECT_TRUE(panel->isDialogOpen());
    EXPECT_THAT(anims(), Contains("exitIn"));
}

TEST_F(MainAdTest, TheMenuIsDeadWhileTheDialogIsOpenAndAlive05SAfter) {
    freshPanel("on", "on");
    advance(4.0);
    // The first press only clears the notice's count; the second opens the dialog.
    back();
    back();
    tapAt({600.f, 400.f});
    EXPECT_EQ(menuTouches, 0);
    back();
    EXPECT_THAT(anims(), Contains("exitOut"));
    // The two checks stand on either side of the limit: 0.4 s after closing the menu is still
    // dead, and at 0.4 + 0.1 = 0.5 s it hears the touch.
    advance(0.4);
    tapAt({600.f, 400.f});
    EXPECT_EQ(menuTouches, 0);
    advance(0.1);
    tapAt({600.f, 400.f});
    EXPECT_EQ(menuTouches, 1) << "a touch on nothing of the panel reaches the menu";
}

TEST_F(MainAdTest, APromotionWithoutAnAppOpensNothing) {
    storeFeed("on", "off");
    // Replaces the text storeFeed() wrote, and has to do so before build() delivers the answer.
    // The eighth field, the promoted app's id, is empty: the tap must still send the popup away
    // but open no link.
    stored::rulesMetaResponce.set("a=on|b=off|c=2|d=4|e=1|f=s0,s1,s2,s3|g=|h=|i=http://x/p.png");
    build();
    advance(0.6);
    tapOn("ad");
    advance(0.6);
    EXPECT_THAT(anims(), Contains("adOutGoing"));
    EXPECT_THAT(links(), IsEmpty());
}

// A text with two ids for the strip's four cells: the cells without an app open nothing.
TEST_F(MainAdTest, AStripCellWithoutAnAppOpensNothing) {
    storeFeed("on", "on");
    stored::rulesMetaResponce.set("a=on|b=on|c=2|d=4|e=1|f=s0,s1|g=http://x/t.png|h=q|i=http://x/p.png");
    build();
    back();  // the notice no longer counts as open
    // The strip moves on every 0.7 s, so at 1.5 s it has changed twice and shows cell 2, the first
    // without an id. At 2.2 s it shows cell 3, and at 2.9 s it is back at cell 0.
    advance(1.5);
    ASSERT_EQ(panel->shownThumbnail(), 2);
    tapOn("newImg");
    advance(0.7);
    ASSERT_EQ(panel->shownThumbnail(), 3);
    tapOn("newImg");
    advance(0.7);
    tapOn("newImg");
    // All three taps are in this list, so the single entry proves that cells 2 and 3 opened
    // nothing.
    EXPECT_THAT(links(), ElementsAre("market://details?id=s0"));
}

// An https address, an http one with a closing slash and a bare host all give the same link: the
// scheme becomes https and exactly one slash stands before the path.
TEST(PrivacyPage, AlwaysOverHttpsAtTheSitesPrivacyPath) {
    EXPECT_EQ(privacyPageLink("https://pellavine.example"), "https://pellavine.example/privacy/");
    EXPECT_EQ(privacyPageLink("http://pellavine.example/"), "https://pellavine.example/privacy/");
    EXPECT_EQ(privacyPageLink("pellavine.example"), "https://pellavine.example/privacy/");
}

}  // namespace
