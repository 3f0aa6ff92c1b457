// What a flow cannot vary: the size of the captured picture, and a capture written again under
// the same name. On each level that keeps photos on its stage, the photo shows at half the frame
// in each direction whatever the capture's size, and a second photo shows the new picture, not
// the one the texture cache still held.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "activities/activity_scene.h"
#include "activities/level_table.h"
#include "activities/photo.h"
#include "activities/toolbox.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "game/activities/activity_fixture.h"

namespace fs = std::filesystem;

namespace {

class StagePhoto : public ActivityTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        const ActivityRow* row = activityRow(GetParam());
        ASSERT_TRUE(row && row->createScene);
        director()->runWithScene(row->createScene());
        advance(3.5);
        level = dynamic_cast<ActivityScene*>(director()->getRunningScene()->getChildByName(row->className));
        ASSERT_NE(level, nullptr);
        photo = std::make_unique<Photo>(*level);
        file = (fs::temp_directory_path() / ("pellavine-photo-" + std::to_string(::getpid()) + ".png")).string();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove(file, ignored);
        photo.reset();
        ActivityTest::TearDown();
    }

    // A capture of that many pixels, written where the screen capture would have put it.
    void capture(int width, int height) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 160, 220, 255));
        ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    // The camera's photo as far as the capture, then the capture's answer with that picture.
    eng::Sprite* takeWith(int width, int height) {
        photo->take();
        capture(width, height);
        photo->onScreenShot(true, file);
        return photo->sprites().empty() ? nullptr : photo->sprites().back();
    }

    ActivityScene* level = nullptr;
    std::unique_ptr<Photo> photo;
    std::string file;
};

TEST_P(StagePhoto, ShowsAtHalfTheFrameInEachDirectionWhateverTheCaptureSize) {
    struct Size { int w, h; };
    for (Size size : {Size{640, 960}, Size{320, 240}, Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        eng::Sprite* shown = takeWith(size.w, size.h);
        ASSERT_NE(shown, nullptr);
        eng::Rect box = worldBox(shown);
        EXPECT_NEAR(box.size.width, 320.f, 0.5f);
        EXPECT_NEAR(box.size.height, 480.f, 0.5f);
        EXPECT_NEAR(box.getMidX(), 320.f, 0.5f);
        EXPECT_NEAR(box.getMidY(), 480.f, 0.5f);
    }
}

TEST_P(StagePhoto, ASecondPhotoShowsTheNewPictureNotTheCachedOne) {
    eng::Sprite* first = takeWith(320, 240);
    ASSERT_NE(first, nullptr);
    advance(0.1);
    eng::Sprite* second = takeWith(200, 300);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getTexture()->size(), eng::Size(200.f, 300.f));
    // and the first keeps what it showed
    EXPECT_EQ(first->getTexture()->size(), eng::Size(320.f, 240.f));
}

// The levels that show their photos on the stage (the party's opens the snapshot screen instead).
INSTANTIATE_TEST_SUITE_P(PhotoLevels, StagePhoto, ::testing::Values(5, 8, 9),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
