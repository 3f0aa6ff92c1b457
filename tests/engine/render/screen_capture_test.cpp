/*
 * Follows a screen capture from request to answer: a request waits until fulfilPending runs after
 * a drawn frame, then its callback gets a success flag and the path. The fixture points the
 * writable path at a temporary folder and collects the capture trace events, so a test can compare
 * them with the answer. Callbacks write to the test's locals by reference, so each test fulfils
 * its requests before it returns.
 */
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/trace.h"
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
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        trace::removeListener(listener);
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
    // The relative name was resolved against the writable path.
    EXPECT_EQ(path, dir / "photo.png");
    EXPECT_FALSE(ScreenCapture::hasPending());
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].mainValue(), "photo.png");
    EXPECT_EQ(trace::valueText(*captures[0].field("ok")), "true");

    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, kFrameWidth);
    EXPECT_EQ(image->h, kFrameHeight);
    // The decoded picture may have another pixel layout; after conversion its bytes lie in R, G,
    // B, A order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are pitch bytes apart, which can be more than width * 4; the centre is row 120, column
    // 80.
    const uint8_t* centre = static_cast<uint8_t*>(rgba->pixels) + (kFrameHeight / 2) * rgba->pitch + (kFrameWidth / 2) * 4;
    EXPECT_TRUE(near({centre[0], centre[1], centre[2], centre[3]}, kGreen));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
}

TEST_F(ScreenCaptureTest, UnwritableDestinationAnswersFalse) {
    // Starts true, so only the callback can make it false.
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
        // Asked for during the first answer, this one stays pending: answers is 1 after the first
        // fulfilPending and 2 after the second.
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
