#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/trace.h"
#include "engine/platform/capture_folder.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/temp_dir.h"
#include "render_fixture.h"

namespace eng {
namespace {

using namespace eng::testing;
namespace fs = std::filesystem;

class ScreenCaptureTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        FileUtils::getInstance()->setWritablePath(dir.path() + "/");
        listener = trace::addListener([this](const trace::Event& e) {
            if (e.ev == "capture") captures.push_back(e);
        });
    }
    void TearDown() override {
        trace::removeListener(listener);
        CaptureFolder::release();
        RenderFixture::TearDown();
    }

    test::TempDir dir;
    int listener = 0;
    std::vector<trace::Event> captures;
};

TEST_F(ScreenCaptureTest, CaptureIsTakenAfterTheNextFrameAndDecodesAtTheFrameSize) {
    auto sprite = solidSprite(kGreen, 640, 960);
    sprite->setPosition(320, 480);
    scene->addChild(sprite);
    bool answered = false, ok = false;
    std::string path;
    ScreenCapture::request("photo.png", [&](bool succeeded, const std::string& p) {
        answered = true;
        ok = succeeded;
        path = p;
    });
    EXPECT_TRUE(ScreenCapture::hasPending());
    EXPECT_FALSE(answered);

    renderer->drawFrame();
    ScreenCapture::fulfilPending(*renderer);
    ASSERT_TRUE(answered);
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, dir / "photo.png");
    EXPECT_FALSE(ScreenCapture::hasPending());
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].mainValue(), "photo.png");
    EXPECT_EQ(trace::valueText(*captures[0].field("ok")), "true");

    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, kFrameWidth);
    EXPECT_EQ(image->h, kFrameHeight);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* centre = static_cast<uint8_t*>(rgba->pixels) + (kFrameHeight / 2) * rgba->pitch + (kFrameWidth / 2) * 4;
    EXPECT_TRUE(near({centre[0], centre[1], centre[2], centre[3]}, kGreen));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

// A data folder that takes no capture (full, or the name taken) once cost the child the photo.
TEST_F(ScreenCaptureTest, ACaptureTheDataFolderCannotTakeGoesToTheRunsOwnFolder) {
    fs::create_directories(dir / "photo.png/in-the-way");
    std::vector<std::string> warnings;
    int logs = trace::addListener([&](const trace::Event& e) {
        if (e.ev == "log" && trace::valueText(*e.field("level")) == "warn") warnings.push_back(e.mainValue());
    });
    std::vector<std::string> paths;
    for (int i = 0; i < 2; ++i) {
        ScreenCapture::request("photo.png", [&](bool succeeded, const std::string& p) {
            if (succeeded) paths.push_back(p);
        });
        renderer->drawFrame();
        ScreenCapture::fulfilPending(*renderer);
    }
    trace::removeListener(logs);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(fs::path(paths[0]).parent_path().string() + "/", CaptureFolder::path());
    EXPECT_NE(CaptureFolder::path(), dir.path() + "/");
    EXPECT_EQ(paths[1], paths[0]) << "the run stays in its own folder";
    SDL_Surface* image = IMG_Load(paths[0].c_str());
    EXPECT_NE(image, nullptr) << "a whole picture";
    SDL_FreeSurface(image);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "capture"), 1) << "said once";
}

TEST_F(ScreenCaptureTest, UnwritableDestinationAnswersFalse) {
    bool answered = false, ok = true;
    ScreenCapture::request(dir / "no-such-folder/photo.png", [&](bool succeeded, const std::string&) {
        answered = true;
        ok = succeeded;
    });
    renderer->drawFrame();
    ScreenCapture::fulfilPending(*renderer);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(trace::valueText(*captures[0].field("ok")), "false");
}

TEST_F(ScreenCaptureTest, CaptureAskedForInsideAnAnswerWaitsForTheNextFrame) {
    int answers = 0;
    ScreenCapture::request("first.png", [&](bool, const std::string&) {
        ++answers;
        ScreenCapture::request("second.png", [&](bool, const std::string&) { ++answers; });
    });
    renderer->drawFrame();
    ScreenCapture::fulfilPending(*renderer);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(ScreenCapture::hasPending());
    renderer->drawFrame();
    ScreenCapture::fulfilPending(*renderer);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(fs::exists(dir / "second.png"));
}

}  // namespace
}  // namespace eng
