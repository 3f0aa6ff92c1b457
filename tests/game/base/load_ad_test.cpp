/*
 * Follows the advertisement overlay from opening to closing, frame by frame, on a screen that
 * holds one menu. Opening covers the screen, disables the menu and sends requests to the host; the
 * overlay then closes either by its own timing or on the host's answer. Stored settings steer the
 * timing and the banner, so a test sets them before it opens the screen. The messages sent, the
 * registered selectors and the nodes still present show how far the run has come.
 */
#include "base/load_ad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/stored_settings.h"
#include "engine/core/texture.h"
#include "engine/render/menu.h"
#include "engine/render/progress_bar.h"
#include "game/support/frame_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// The overlay and the bar are held weakly, so these accessors give null once the nodes are gone;
// the tests take a null overlay as the sign that it has closed.
class AdScreen : public loadAd {
public:
    eng::Node* overlayNode() const { return overlay.lock().get(); }
    eng::ProgressTimer* bar() const { return dynamic_cast<eng::ProgressTimer*>(progressBar.lock().get()); }
    eng::Vec2 stripAt() const { return stripPosition; }
};

class LoadAdTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        screen = putOnStage(std::make_shared<AdScreen>());
        auto m = eng::Menu::create();
        menu = m.get();
        screen->addChild(m);
    }
    void open() { screen->loadInterAd(screen, menu); }
    // Lists the answers from the host that are being listened for at this moment: returnFromAD
    // after opening, onCloseReturn once the advert is shown.
    std::vector<std::string> adSelectors() const {
        std::vector<std::string> names;
        for (const auto& entry : NDKHelper::selectorList)
            if (entry.getGroup() == "AdSelectors") names.push_back(entry.getName());
        return names;
    }
    AdScreen* screen = nullptr;
    eng::Menu* menu = nullptr;
};

TEST_F(LoadAdTest, OpeningCoversTheScreenAndAsksForAnAdvertisement) {
    // Starts from a scale other than 1, so that the reset on opening can be seen.
    screen->setScaleY(0.9f);
    open();
    ASSERT_NE(screen->overlayNode(), nullptr);
    EXPECT_EQ(screen->overlayNode()->getParent(), screen);
    EXPECT_EQ(screen->overlayNode()->getLocalZOrder(), 9);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(screen->getScaleY(), 1.f);
    EXPECT_NEAR(screen->stripAt().x, 320.f, 1e-3f);
    EXPECT_NEAR(screen->stripAt().y, 153.6f, 1e-3f);
    EXPECT_EQ(setting("isOnLoading"), "true");
    EXPECT_THAT(sentNames(), ElementsAre("hideAd", "requestAdMobInterstitial"));
    EXPECT_THAT(adSelectors(), ElementsAre("returnFromAD"));
}

TEST_F(LoadAdTest, WithTheDefaultsItShowsTheAdvertAtTwoSecondsAndClosesItselfAt6Point2) {
    // A banner height is known, so the close fits the screen below the banner again.
    stored::scaleY.set(true);
    stored::adData.set(100);
    open();
    // Stops one frame, a thirtieth of a second, before the two seconds, so the next frame alone
    // must bring the show message.
    advance(2.0 - 1.0 / 30.0);
    EXPECT_THAT(sentNames(), ElementsAre("hideAd", "requestAdMobInterstitial"));
    advance(1.0 / 30.0);
    EXPECT_THAT(sent, ElementsAre(R"({"calling_method_name":"hideAd"})",
                                  R"({"calling_method_name":"requestAdMobInterstitial",)"
                                  R"("calling_method_params":{"bundleid":"loadADMob"}})",
                                  R"({"calling_method_name":"loadAdMobInterstitial",)"
                                  R"("calling_method_params":{"bundleid":"loadADMob"}})"));
    EXPECT_THAT(adSelectors(), ElementsAre("onCloseReturn"));
    EXPECT_EQ(screen->getScaleY(), 1.f) << "the overlay covers the whole frame";

    advance(3.0);
    EXPECT_NEAR(screen->bar()->getPercentage(), 80.f, 1.f);
    EXPECT_EQ(sentNames().back(), "loadAdMobInterstitial");
    advance(1.0);
    EXPECT_EQ(setting("isOnLoading"), "false");
    EXPECT_EQ(sentNames().back(), "showAd");
    // A banner 100 high on a frame of 960 leaves a scale of about 0.896.
    EXPECT_NEAR(screen->getScaleY(), 1.f - 100.f / 960.f, 1e-4f) << "fitted below the banner again";
    EXPECT_EQ(screen->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    ASSERT_NE(screen->overlayNode(), nullptr) << "still there for 0.2 s";
    advance(0.2 - 1.0 / 30.0);
    EXPECT_NE(screen->overlayNode(), nullptr);
    // Held weakly, because a strong pointer here would itself keep the picture alive past the
    // overlay's end.
    std::weak_ptr<eng::Texture> picture = director()->getTextureCache()->getTextureForKey("Adloading/bg.png");
    EXPECT_FALSE(picture.expired());
    advance(1.0 / 30.0);
    EXPECT_EQ(screen->overlayNode(), nullptr) << "gone at 6.2 s";
    EXPECT_TRUE(picture.expired()) << "its full-screen picture given back with it";
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(LoadAdTest, TheHostsCloseAnswerAtThreeSecondsStopsTheBarAndClosesAtOnce) {
    open();
    advance(3.0);
    receive(R"({"calling_method_name":"onCloseReturn"})");
    advance(1.0 / 30.0);
    EXPECT_EQ(screen->overlayNode(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(setting("isOnLoading"), "false");
    // The five seconds run past the six second mark, where the bar's own close would have sent its
    // message.
    size_t before = sent.size();
    advance(5.0);
    EXPECT_EQ(sent.size(), before) << "the bar's own closing steps no longer run";
}

TEST_F(LoadAdTest, ALateCloseAnswerRemovesNothingButStillClearsTheFlag) {
    open();
    advance(6.5);
    ASSERT_EQ(screen->overlayNode(), nullptr);
    // The overlay's own close has already cleared the flag, so it is raised again by hand; only
    // the late answer can then clear it.
    stored::isOnLoading.set(true);
    receive(R"({"calling_method_name":"onCloseReturn"})");
    advance(1.0 / 30.0);
    EXPECT_EQ(setting("isOnLoading"), "false");
}

TEST_F(LoadAdTest, UseCaseThreeShowsAtOnceAndClosesWithTheBarEmpty) {
    stored::useCase.set(3);
    open();
    advance(0.2);
    EXPECT_EQ(sentNames().back(), "loadAdMobInterstitial");
    EXPECT_NE(screen->overlayNode(), nullptr);
    EXPECT_EQ(screen->bar()->getPercentage(), 0.f);
    advance(0.2);
    EXPECT_EQ(screen->overlayNode(), nullptr);
    EXPECT_TRUE(menu->isEnabled());
}

// With the band never measured a shown banner covered the home, next and sound buttons.
TEST_F(LoadAdTest, ClosingBeforeTheBannersHeightIsKnownShowsNoBanner) {
    // No banner height is stored in this test. Seven seconds outlast the close in both use cases,
    // and the sent list is emptied because both rounds use the same screen.
    for (int useCase : {2, 3}) {
        SCOPED_TRACE(useCase);
        stored::useCase.set(useCase);
        sent.clear();
        open();
        advance(7.0);
        ASSERT_EQ(screen->overlayNode(), nullptr);
        EXPECT_THAT(sentNames(), Not(Contains("showAd")));
        EXPECT_EQ(screen->getScaleY(), 1.f);
    }
}

TEST_F(LoadAdTest, TimingsFromTheServerAreKeptSane) {
    const struct {
        int useCase, load, show;
        // The expected times fit one second, plus the load time kept between 0 and 30, plus the
        // last 0.2 s: 1 + 5 + 0.2 = 6.2, a load of -4 taken as 0 gives 1.2, and 100000 taken as 30
        // gives 31.2.
        double closedBy;
    } cases[] = {{7, 5, 1, 6.2}, {0, -4, -9, 1.2}, {2, 100000, 1, 31.2}};
    for (const auto& c : cases) {
        stored::useCase.set(c.useCase);
        stored::load.set(c.load);
        stored::show.set(c.show);
        open();
        advance(c.closedBy + 1.0 / 30.0);
        EXPECT_EQ(screen->overlayNode(), nullptr) << c.useCase << " " << c.load << " " << c.show;
    }
}

}  // namespace
