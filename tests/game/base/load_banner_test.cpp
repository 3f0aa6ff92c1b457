/*
 * Checks how a loadBanner layer makes room for a banner, working from the stored settings. The
 * tests put values in the settings, call setSceneScale, then read the layer's scale and the
 * messages sent to the host. A usable stored height leads to "showAd" and a shrunken layer;
 * without one, a layer that may have banners asks the host to load one, and the host's report lets
 * the next call shrink. The last test tries bannerScale by itself, on plain numbers.
 */
#include "base/load_banner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/banner_fit.h"
#include "base/stored_settings.h"
#include "game/support/frame_fixture.h"

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

namespace {

class LoadBannerTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        layer = putOnStage(std::make_shared<loadBanner>());
    }
    // Counts by group, each match adding 1, so a selector registered twice would show as 2.
    size_t bannerEntries() const {
        size_t n = 0;
        for (const auto& entry : NDKHelper::selectorList) n += entry.getGroup() == "bannerSel";
        return n;
    }
    loadBanner* layer = nullptr;
};

TEST_F(LoadBannerTest, AKnownHeightShowsTheBannerAndPressesTheLayerDown) {
    setFrame(1080.f, 1920.f);
    stored::scaleY.set(true);
    stored::adData.set(100);
    layer->setSceneScale(layer);
    EXPECT_THAT(sentNames(), ElementsAre("showAd"));
    EXPECT_THAT(layer->getScaleY(), FloatNear(1.f - 100.f / 1920.f, 1e-6f));
    EXPECT_EQ(layer->getScaleX(), 1.f);
    // The scale pulls towards the bottom left corner, so the bottom edge stays put and the freed
    // band opens at the top.
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    EXPECT_EQ(deviceSceneHeight(), 1920);
}

TEST_F(LoadBannerTest, BannersNotAllowedSendNothingAndLeaveTheScale) {
    // bannerScale goes no lower than 0.75, so a 0.5 still there afterwards shows that the scale
    // was not written at all.
    layer->setScaleY(0.5f);
    layer->setSceneScale(layer);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(layer->getScaleY(), 0.5f);
    EXPECT_EQ(bannerEntries(), 0u);
}

TEST_F(LoadBannerTest, EachCallWithBannersAllowedAsksAgainAndKeepsOneSelector) {
    stored::bannerAllowed.set(true);
    layer->setSceneScale(layer);
    layer->setSceneScale(layer);
    EXPECT_THAT(
        sent,
        ElementsAre(
            R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})",
            R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"));
    // An assertion, because the next two lines index the list and must not run on an empty one.
    ASSERT_EQ(bannerEntries(), 1u);
    EXPECT_EQ(NDKHelper::selectorList[0].getName(), "returnFromBanner");
    EXPECT_EQ(NDKHelper::selectorList[0].getTarget(), layer);
    EXPECT_EQ(layer->getScaleY(), 1.f);
}

TEST_F(LoadBannerTest, TheHostsReportLetsTheNextFitShrink) {
    stored::bannerAllowed.set(true);
    layer->setSceneScale(layer);
    // The height travels as text in "bundleid". On a stage 960 high, 96 gives 1 - 96/960 = 0.9.
    receive(R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":"96"}})");
    sent.clear();
    layer->setSceneScale(layer);
    EXPECT_THAT(sentNames(), ElementsAre("showAd"));
    EXPECT_THAT(layer->getScaleY(), FloatNear(0.9f, 1e-6f));
}

// A stale or edited file with "scaleY" true and no usable "adData" once showed the house banner
// over the home, next and sound buttons of a screen that was not pressed down.
TEST_F(LoadBannerTest, AStoredHeightThatMakesNoBandShowsNoBannerAndAsksAgain) {
    setFrame(1080.f, 1920.f);
    // The flag tells a missing "adData" from a stored zero. A quarter of 1920 is 480, so 600 is
    // too high.
    const struct {
        const char* what;
        bool stored;
        int height;
    } cases[] = {{"absent", false, 0}, {"zero", true, 0}, {"negative", true, -100}, {"over a quarter", true, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        char pattern[] = "/tmp/pellavine-banner-XXXXXX";
        std::string fresh = ::mkdtemp(pattern);
        // A settings file for each case, so that no height from an earlier case is still there.
        eng::UserDefault::getInstance()->open(fresh + "/settings.sqlite");
        stored::scaleY.set(true);
        if (c.stored) stored::adData.set(c.height);
        for (bool allowed : {false, true}) {
            stored::bannerAllowed.set(allowed);
            sent.clear();
            layer->setScaleY(1.f);
            layer->setSceneScale(layer);
            // Called before the messages are checked, so a "showAd" from either call fails the
            // test.
            loadBanner::showBannerWhenFitted();
            if (allowed) EXPECT_THAT(sentNames(), ElementsAre("loadAdMobBanner")) << "its height is asked for again";
            else EXPECT_THAT(sent, IsEmpty());
            EXPECT_EQ(layer->getScaleY(), 1.f);
        }
        eng::UserDefault::getInstance()->close();
        std::filesystem::remove_all(fresh);
    }
}

TEST(BannerScale, StaysWithinAQuarterOfTheFrame) {
    // 240 of 960 is exactly a quarter, and higher banners are held at 0.75. A zero or negative
    // banner, or a screen of height 0, gives 1.
    const struct {
        int banner, screen;
        float scale;
    } cases[] = {{100, 1920, 1.f - 100.f / 1920.f},
                 {0, 960, 1.f},
                 {240, 960, 0.75f},
                 {960, 960, 0.75f},
                 {5000, 960, 0.75f},
                 {-50, 960, 1.f},
                 {100, 0, 1.f}};
    for (const auto& c : cases)
        EXPECT_THAT(bannerScale(c.banner, c.screen), FloatNear(c.scale, 1e-6f))
            << c.banner << " of " << c.screen;
}

}  // namespace
