/*
 * Checks the screen that shows the captured photo: how the picture fills the frame and where its
 * two buttons lead. Each case writes a PNG into a temporary writable folder before the scene is
 * created, then runs the scene by advancing the clock. The fixture points the engine's file
 * utilities at that folder and puts the old path back afterwards.
 */
#include "screens/GamePlaySceneSnapShot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "activities/GamePlaySceneLast.h"
#include "activities/photo.h"
#include "engine/core/sprite.h"
#include "engine/platform/file_utils.h"
#include "game/screens/screen_fixture.h"
#include "game/support/png_file.h"

namespace fs = std::filesystem;

namespace {

class SnapShotTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The process id in the name keeps test programs running at the same time out of each
        // other's folders.
        writable = fs::temp_directory_path() / ("pellavine-snapshot-" + std::to_string(::getpid()));
        fs::create_directories(writable);
        oldWritable = eng::FileUtils::getInstance()->getWritablePath();
        // The slash is added by hand because the path's string ends with the folder's name.
        eng::FileUtils::getInstance()->setWritablePath(writable.string() + "/");
    }
    void TearDown() override {
        // The stage goes down while the folder still exists. The removal takes an error code, so a
        // failure there does not throw out of the teardown.
        ScreenTest::TearDown();
        eng::FileUtils::getInstance()->setWritablePath(oldWritable);
        std::error_code ignored;
        fs::remove_all(writable, ignored);
    }
    void photoOf(int width, int height) { writePng(writable / Photo::kFile, width, height); }

    fs::path writable;
    std::string oldWritable;
};

}  // namespace

// Whatever size the capture had (a window of any shape), the photo covers the whole frame,
// stretched on each axis on its own.
TEST_F(SnapShotTest, APhotoOfAnySizeFillsTheScreen) {
    struct Case {
        int width, height;
        float frameWidth, frameHeight;
    };
    // The last case tells stretching from even scaling: 300 by 700 needs a factor of about 2.13
    // across and 1.37 down to fill 640 by 960.
    for (Case c : {Case{640, 960, 640, 960}, Case{320, 480, 640, 960}, Case{1080, 1920, 1080, 1920},
                   Case{300, 700, 640, 960}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        freshStage();
        setFrame(c.frameWidth, c.frameHeight);
        photoOf(c.width, c.height);
        director()->runWithScene(GamePlaySceneSnapShot::createScene());
        advance(0.1);
        auto* photo = dynamic_cast<eng::Sprite*>(find("photo"));
        ASSERT_NE(photo, nullptr);
        eng::Rect box = photo->getBoundingBox();
        EXPECT_NEAR(box.getMinX(), 0.f, 0.01f);
        EXPECT_NEAR(box.getMinY(), 0.f, 0.01f);
        EXPECT_NEAR(box.size.width, c.frameWidth, 0.01f);
        EXPECT_NEAR(box.size.height, c.frameHeight, 0.01f);
    }
}

// Home goes to the main menu, replay to the party; the button is off after its tap and every
// listener gone, so a second tap during the change does nothing.
TEST_F(SnapShotTest, HomeAndReplayLeaveOnceEach) {
    struct Case {
        const char* button;
        const char* screen;
    };
    for (Case c : {Case{"homeButton", "MainMenu"}, Case{"replayButton", "GamePlaySceneLast"}}) {
        SCOPED_TRACE(c.button);
        freshStage();
        photoOf(64, 96);
        director()->runWithScene(GamePlaySceneSnapShot::createScene());
        advance(3.1);
        // The place is taken once, before the first tap, so the second tap hits the same spot
        // without looking up a button on a screen that is being left.
        eng::Vec2 at = middleOf(find(c.button));
        tap(at);
        advance(0.1);
        tap(at);
        advance(1.0);
        EXPECT_EQ(runningSceneName(), c.screen);
        // A second change would make the count 3. The count is also per button, so freshStage()
        // has to start the events anew.
        EXPECT_EQ(countOf("scene"), 2) << "the snapshot, then the one screen it went to";
    }
}
