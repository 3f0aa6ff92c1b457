/*
 * Checks what the desktop host does with the game's messages: the banner, the full-screen advert,
 * the answers it gives and the touches its views take. A test calls start to install a host in one
 * mode, sends messages with fromGame and moves time on with advance. The answers gather in one
 * list, in order, instead of going to the game. Showing and hiding happen within the send, while
 * the banner's height and the advert's own closing wait for frames to pass.
 */
#include "host/desktop_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/texture.h"
#include "engine/input/event_dispatcher.h"
#include "game/support/frame_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The host between the game's outgoing text and the bridge: what the game sends reaches the
// host, and what the host answers is recorded on its way to the game.
class DesktopHostTest : public FrameTest {
protected:
    // May be called again within a test to change the mode: the new host takes the place of the
    // old one, and the list of answers is not emptied.
    void start(HostSettings::Mode mode) {
        HostSettings settings;
        settings.mode = mode;
        host = DesktopHost::install(settings);
        eng::HostChannel::getInstance()->setGameReceiver(
            [this](const std::string& text) { answers.push_back(text); });
        director()->runWithScene(eng::Scene::create());
    }
    // The name goes into the JSON as it is, so it must hold no quotes or backslashes. There are no
    // parameters.
    void fromGame(const char* method) {
        std::string text = std::string(R"({"calling_method_name":")") + method + "\"}";
        eng::HostChannel::getInstance()->sendToHost(text);
    }
    void touch(eng::TouchPhase phase, eng::Vec2 at) {
        director()->getEventDispatcher()->dispatchTouch(phase, 0, at, at);
    }
    // No frame follows the release, so checks made straight after a tap see what the release
    // itself did.
    void tap(eng::Vec2 at) {
        touch(eng::TouchPhase::Began, at);
        advance(1.0 / 30.0);
        touch(eng::TouchPhase::Ended, at);
    }

    std::shared_ptr<DesktopHost> host;
    std::vector<std::string> answers;
};

// "bundleid" carries the banner's height as text, here 100.
constexpr const char* kBannerAnswer =
    R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"100"}})";
constexpr const char* kCloseAnswer = R"({"calling_method_name":"onCloseReturn"})";

TEST_F(DesktopHostTest, ReportsTheBannerAfterItsDelayAndShowsItOnRequest) {
    start(HostSettings::Mode::Normal);
    // The host hangs on the director and not in the scene, so it does not leave with a screen.
    EXPECT_EQ(director()->getNotificationNode(), host.get());
    fromGame("loadAdMobBanner");
    EXPECT_THAT(answers, IsEmpty()) << "never inside the send";
    // 0.3 s is nine frames at 30 a second. Eight pass here without an answer, and the ninth brings
    // it.
    advance(0.3 - 1.0 / 30.0);
    EXPECT_THAT(answers, IsEmpty());
    advance(1.0 / 30.0);
    EXPECT_THAT(answers, ElementsAre(kBannerAnswer));

    fromGame("showAd");
    EXPECT_TRUE(host->isBannerShown());
    fromGame("hideAd");
    EXPECT_FALSE(host->isBannerShown());
}

TEST_F(DesktopHostTest, TheAdvertTakesEveryTouchAndClosesOnItsButton) {
    start(HostSettings::Mode::Normal);
    bool gameTouched = false;
    auto game = eng::EventListenerTouchOneByOne::create();
    // The assignment yields true, so this listener claims whatever touch reaches it and a leak
    // cannot go unseen.
    game->onTouchBegan = [&](eng::Touch*, eng::Event*) { return gameTouched = true; };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(game, -1);

    // Its full-screen picture is held only while it shows.
    auto advertPicture = [this] { return director()->getTextureCache()->getTextureForKey("host/house_ad.png"); };
    // A request alone shows nothing and loads no picture; it is the load message that puts the
    // advert up.
    fromGame("requestAdMobInterstitial");
    EXPECT_FALSE(host->isAdvertShown());
    EXPECT_EQ(advertPicture(), nullptr);
    fromGame("loadAdMobInterstitial");
    EXPECT_TRUE(host->isAdvertShown());
    // A weak pointer, because a shared one held here would keep the picture alive and hide whether
    // closing lets it go.
    std::weak_ptr<eng::Texture> shown = advertPicture();
    EXPECT_FALSE(shown.expired());
    tap({320.f, 480.f});
    EXPECT_FALSE(gameTouched);
    EXPECT_TRUE(host->isAdvertShown());
    tap(host->closeButtonPosition());
    EXPECT_FALSE(host->isAdvertShown());
    EXPECT_TRUE(shown.expired());
    EXPECT_THAT(answers, ElementsAre(kCloseAnswer));
    // Past the 5 s after which the advert closes by itself: a timer still running would add a
    // second answer.
    advance(6.0);
    EXPECT_THAT(answers, ElementsAre(kCloseAnswer)) << "the timer was stopped";
    tap({320.f, 480.f});
    EXPECT_TRUE(gameTouched);
}

// Every screen removes all listeners when it leaves; the host's views are not the screen's, so
// the banner and an advert go on taking the touches they cover on the next screen.
TEST_F(DesktopHostTest, ItKeepsTakingTheTouchesItCoversAcrossScreenChanges) {
    start(HostSettings::Mode::Normal);
    fromGame("showAd");
    // Does what a screen does on leaving. The game's listener is added after it, as the next
    // screen would add its own.
    director()->getEventDispatcher()->removeAllEventListeners();
    int gameTouches = 0;
    auto game = eng::EventListenerTouchOneByOne::create();
    game->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++gameTouches > 0; };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(game, -1);

    // Heights count from the bottom, so 950 lies in the banner at the top of the stage and 480
    // well below it.
    tap({320.f, 950.f});
    EXPECT_EQ(gameTouches, 0) << "a tap on the banner does nothing, on the next screen too";
    tap({320.f, 480.f});
    EXPECT_EQ(gameTouches, 1) << "below the banner the game has the touch";

    fromGame("loadAdMobInterstitial");
    director()->getEventDispatcher()->removeAllEventListeners();
    // The removal took the game's listener too. Without adding it again, the count would stay at 1
    // even if the advert let the touch through.
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(game, -1);
    tap({320.f, 480.f});
    EXPECT_EQ(gameTouches, 1) << "the advert takes every touch";
    tap(host->closeButtonPosition());
    EXPECT_FALSE(host->isAdvertShown());
}

TEST_F(DesktopHostTest, PlayNowClosesTheAdvertLikeItsCloseButton) {
    start(HostSettings::Mode::Normal);
    fromGame("loadAdMobInterstitial");
    tap({320.f, 115.f});  // the middle of "Play now"
    EXPECT_FALSE(host->isAdvertShown());
    EXPECT_THAT(answers, ElementsAre(kCloseAnswer));
    // Runs past the 5 s limit to show that this way of closing stops the timer too, and answers
    // once.
    advance(6.0);
    EXPECT_THAT(answers, ElementsAre(kCloseAnswer)) << "the timer was stopped";
}

TEST_F(DesktopHostTest, TheAdvertClosesByItselfAfterItsTime) {
    start(HostSettings::Mode::Normal);
    fromGame("loadAdMobInterstitial");
    // The limit of 5 s is 150 frames: the advert still stands after 149 and goes on the next.
    advance(5.0 - 1.0 / 30.0);
    EXPECT_TRUE(host->isAdvertShown());
    advance(1.0 / 30.0);
    EXPECT_FALSE(host->isAdvertShown());
    EXPECT_THAT(answers, ElementsAre(kCloseAnswer));
}

TEST_F(DesktopHostTest, SilentAnswersNothingAndNoAdsAnswersAtOnceShowingNothing) {
    start(HostSettings::Mode::Silent);
    for (const char* m : {"loadAdMobBanner", "showAd", "loadAdMobInterstitial"}) fromGame(m);
    // Longer than both the 0.3 s of the banner and the 5 s of the advert, so a late answer would
    // be caught too.
    advance(10.0);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(host->isBannerShown());
    EXPECT_FALSE(host->isAdvertShown());

    start(HostSettings::Mode::NoAds);
    for (const char* m : {"loadAdMobBanner", "showAd", "loadAdMobInterstitial"}) fromGame(m);
    EXPECT_FALSE(host->isBannerShown());
    EXPECT_FALSE(host->isAdvertShown());
    // One frame is enough here, where the normal mode takes nine to report a banner.
    advance(1.0 / 30.0);
    // A height of 0 leaves the screen at full scale. The advert is reported closed though it was
    // never shown, and "showAd" has no answer.
    EXPECT_THAT(
        answers,
        ElementsAre(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"0"}})",
                    kCloseAnswer));
}

TEST_F(DesktopHostTest, TextThatIsNoMessageIsIgnored) {
    start(HostSettings::Mode::Normal);
    // Nothing at all, JSON cut short, an array where an object is wanted, and a method name that
    // is a number.
    for (const char* text : {"", "{", "[]", R"({"calling_method_name":5})"})
        eng::HostChannel::getInstance()->sendToHost(text);
    // Long enough for the banner's delayed answer, had one of the texts been taken for a request.
    advance(1.0);
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
