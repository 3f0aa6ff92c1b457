/*
 * Checks that a requested capture is taken from a drawn frame, written as an image file and
 * answered through its callback. A request only waits; drawing a frame and then calling
 * fulfilPending takes the picture, and the answer comes later, when the file is done. The tests
 * walk through that order by hand or with the fixture's captureFrame. The writable path, capture
 * folder, trace listeners and Director are reached through shared state, so the fixture or the
 * test itself undoes what it registers there.
 */
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/trace.h"
#include "engine/platform/capture_folder.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/step_until.h"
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
        // The listener holds this, so TearDown has to remove it before the fixture is destroyed.
        listener = trace::addListener([this](const trace::Event& e) {
            if (e.ev == "capture") captures.push_back(e);
        });
    }
    void TearDown() override {
        trace::removeListener(listener);
        CaptureFolder::release();
        RenderFixture::TearDown();
    }

    // The frame after the one asked for: drawn, captured, and, once the file is written, answered.
    void captureFrame() {
        renderer->drawFrame();
        ScreenCapture::fulfilPending(*renderer);
        // Callbacks in these tests write to locals by reference, so the answer must arrive before
        // the test body returns.
        ScreenCapture::awaitAnswers();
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
    // Nothing between the request and this line runs the callback, even though the picture has
    // already been taken.
    EXPECT_FALSE(answered) << "the frame does not wait for the file";
    test::stepUntil([&] { return answered; });  // the next frames, as a window's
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
    // A loaded file may have another pixel layout; RGBA32 fixes four bytes a pixel in the order
    // red, green, blue, alpha.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by pitch, which counts bytes and may include padding, and columns by 4
    // bytes.
    const uint8_t* centre = static_cast<uint8_t*>(rgba->pixels) + (kFrameHeight / 2) * rgba->pitch + (kFrameWidth / 2) * 4;
    EXPECT_TRUE(near({centre[0], centre[1], centre[2], centre[3]}, kGreen));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

// A data folder that takes no capture (full, or the name taken) once cost the child the photo.
TEST_F(ScreenCaptureTest, ACaptureTheDataFolderCannotTakeGoesToTheRunsOwnFolder) {
    // A folder that is not empty sits under the photo's name, so no file can be written there.
    fs::create_directories(dir / "photo.png/in-the-way");
    std::vector<std::string> warnings;
    int logs = trace::addListener([&](const trace::Event& e) {
        if (e.ev == "log" && trace::valueText(*e.field("level")) == "warn") warnings.push_back(e.mainValue());
    });
    std::vector<std::string> paths;
    // The first round has to find another folder; the second shows that the choice holds and the
    // same name is used again.
    for (int i = 0; i < 2; ++i) {
        ScreenCapture::request("photo.png", [&](bool succeeded, const std::string& p) {
            if (succeeded) paths.push_back(p);
        });
        captureFrame();
    }
    trace::removeListener(logs);
    ASSERT_EQ(paths.size(), 2u);
    // parent_path drops the closing slash, so it is put back before the comparison.
    EXPECT_EQ(fs::path(paths[0]).parent_path().string() + "/", CaptureFolder::path());
    EXPECT_NE(CaptureFolder::path(), dir.path() + "/");
    EXPECT_EQ(paths[1], paths[0]) << "the run stays in its own folder";
    SDL_Surface* image = IMG_Load(paths[0].c_str());
    EXPECT_NE(image, nullptr) << "a whole picture";
    SDL_FreeSurface(image);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "capture"), 1) << "said once";

    // The run's end takes its captures away, but not a photo kept beside them.
    fs::path own = CaptureFolder::path();
    fs::create_directories(own / "photos");
    test::writeFile((own / "photos/photo-001.png").string(), "a photo");
    // The folder's path was copied into own beforehand, so it can still be checked after the
    // release.
    CaptureFolder::release();
    EXPECT_FALSE(fs::exists(paths[0]));
    EXPECT_TRUE(fs::exists(own / "photos/photo-001.png"));
    fs::remove_all(own);
}

TEST_F(ScreenCaptureTest, UnwritableDestinationAnswersFalse) {
    // ok starts as true, so only the callback can make it false.
    bool answered = false, ok = true;
    ScreenCapture::request(dir / "no-such-folder/photo.png", [&](bool succeeded, const std::string&) {
        answered = true;
        ok = succeeded;
    });
    captureFrame();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(trace::valueText(*captures[0].field("ok")), "false");
}

TEST_F(ScreenCaptureTest, CaptureAskedForInsideAnAnswerWaitsForTheNextFrame) {
    int answers = 0;
    ScreenCapture::request("first.png", [&](bool, const std::string&) {
        ++answers;
        // Asked for while the first answer is being given: answers stands at 1 after the first
        // frame and reaches 2 only after the second.
        ScreenCapture::request("second.png", [&](bool, const std::string&) { ++answers; });
    });
    captureFrame();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(ScreenCapture::hasPending());
    captureFrame();
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(fs::exists(dir / "second.png"));
}

// A phone's banner and adverts are the host's views above the game, never in its capture; the
// screen goes on showing them.
TEST_F(ScreenCaptureTest, TheHostsBannerIsLeftOutOfTheCaptureAndStaysOnScreen) {
    auto sprite = solidSprite(kGreen, 640, 960);
    sprite->setPosition(320, 480);
    scene->addChild(sprite);
    auto banner = solidSprite(kBlue, 640, 100);
    // Anchored by its top left corner at (0, 960) with y pointing up, the banner covers design
    // heights 860 to 960.
    banner->setAnchorPoint(Vec2(0.f, 1.f));
    banner->setPosition(0, 960);
    auto host = Node::create();
    host->addChild(banner);
    Director::getInstance()->setNotificationNode(host);
    std::string path;
    ScreenCapture::request("photo.png", [&](bool, const std::string& p) { path = p; });
    captureFrame();
    ASSERT_FALSE(path.empty());

    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // Two rows below the top edge, in the middle column, where the banner would be if it were
    // captured.
    const uint8_t* top = static_cast<uint8_t*>(rgba->pixels) + 2 * rgba->pitch + (kFrameWidth / 2) * 4;
    EXPECT_TRUE(near({top[0], top[1], top[2], top[3]}, kGreen)) << "no banner in the photo";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);

    std::vector<uint8_t> shown;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(shown, w, h));
    // These rows are packed without padding, so the width stands in for pitch: with w = 160 the
    // offset is (2 * 160 + 80) * 4 = 1600 bytes.
    const uint8_t* onScreen = shown.data() + (size_t(2) * size_t(w) + size_t(w / 2)) * 4;
    EXPECT_TRUE(near({onScreen[0], onScreen[1], onScreen[2], onScreen[3]}, kBlue)) << "the banner still shows";
    // The Director outlives this test and would otherwise keep the banner for the next one.
    Director::getInstance()->setNotificationNode(nullptr);
}

}  // namespace
}  // namespace eng
