/*
 * Drives the app object through its life by hand: creation through the start hook, launch, a
 * second launch, background and foreground, and a message from the host. The director, the file
 * utilities and the host channel are singletons, so the fixture strips the first two before each
 * test, and what a test finds there afterwards was put there by the launch. Time moves only
 * through advance(), which makes frame counts exact.
 */
#include "app/game_app.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/view.h"
#include "engine/platform/file_utils.h"
#include "game/support/frame_fixture.h"

using ::testing::ElementsAre;

namespace {

class GameAppTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        director()->reset();
        director()->setOpenGLView(nullptr);
        eng::FileUtils::getInstance()->setSearchPaths({});
    }
};

TEST_F(GameAppTest, StartUpConfiguresTheFrameAndRunsTheFirstScreen) {
    // Capturing has to start before the hook, because the hook itself logs. The same "main" line
    // is then expected twice, on stderr and as the first recorded event.
    testing::internal::CaptureStderr();
    std::unique_ptr<GameApp> app = nativeStartHook();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, testing::HasSubstr("main"));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].ev, "log");
    EXPECT_EQ(events[0].mainValue(), "main");
    ASSERT_NE(events[0].field("level"), nullptr);
    EXPECT_EQ(eng::trace::valueText(*events[0].field("level")), "debug");

    EXPECT_TRUE(app->applicationDidFinishLaunching());
    eng::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "thisGame");
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(640.f, 960.f));
    EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::ExactFit);
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
    EXPECT_THAT(eng::FileUtils::getInstance()->getSearchPaths(),
                ElementsAre("Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"));
    EXPECT_EQ(setting("isAdLoaded"), "false");
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_FALSE(director()->isInTransition()) << "the first scene runs without a transition";
}

TEST_F(GameAppTest, ASecondLaunchKeepsTheViewAndRunsTheWholeStartUpAgain) {
    GameApp app;
    app.applicationDidFinishLaunching();
    eng::GLView* view = director()->getOpenGLView();
    eng::Scene* first = director()->getRunningScene();
    // Planted as true so that the "false" read below can only come from the second launch, not be
    // left over from the first.
    eng::UserDefault::getInstance()->setBoolForKey("isAdLoaded", true);

    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director()->getOpenGLView(), view);
    ASSERT_NE(director()->getRunningScene(), nullptr);
    EXPECT_NE(director()->getRunningScene(), first);
    EXPECT_EQ(director()->getRunningScene()->getName(), "Policy") << "the whole start-up, to its first screen";
    EXPECT_EQ(setting("isAdLoaded"), "false");
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchPaths().size(), 6u);
}

TEST_F(GameAppTest, BackgroundStopsTheFrameLoopAndForegroundRestartsIt) {
    GameApp app;
    app.applicationDidFinishLaunching();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director()->isAnimating());
    // At 30 frames a second one second adds 30 frames. The final count is frames + 30, not + 60,
    // so the second spent in the background is not made up afterwards.
    uint64_t frames = director()->getTotalFrames();
    advance(1.0);
    EXPECT_EQ(director()->getTotalFrames(), frames);
    app.applicationWillEnterForeground();
    advance(1.0);
    EXPECT_EQ(director()->getTotalFrames(), frames + 30);
}

TEST_F(GameAppTest, TheHostChannelReachesTheBridgeOnceTheAppExists) {
    // With the receiver cleared, only the construction of GameApp can connect it again; no launch
    // is called here. The broken JSON draws a parse error, which shows that the text got as far as
    // the parser.
    eng::HostChannel::getInstance()->setGameReceiver(nullptr);
    GameApp app;
    testing::internal::CaptureStderr();
    receive("{broken");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("error: on line 1: "));
}

}  // namespace
