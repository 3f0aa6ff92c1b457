/*
 * Tests the texture cache against real image files, which the fixture writes into a temporary
 * directory and deletes afterwards. A path goes through addImage, or through preload first, and
 * comes back as a shared texture or as the placeholder; the logged error count shows whether a
 * failure was reported and how often. Pixels have a life of their own below the texture: surface()
 * delivers them, releasePixels() frees them, and a later surface() decodes again. Since error
 * counts are compared exactly, a test that has provoked errors resets the count before counting
 * afresh.
 */
#include "engine/core/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "stage.h"

namespace eng::testing {
namespace {

class TextureCacheTest : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // The process id in the name keeps test processes running side by side out of each other's
        // files.
        dir = std::filesystem::temp_directory_path() / ("core-textures-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Stage::TearDown();
    }

    // Fills the picture with one colour, then gives the bottom right texel its own alpha. With the
    // default of 255 the picture is fully opaque; a lower value makes exactly one texel
    // translucent, the hardest case for an opacity check.
    std::string writePng(const std::string& name, int w, int h, uint8_t cornerAlpha = 255) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        SDL_Rect corner{w - 1, h - 1, 1, 1};
        SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 10, 20, 30, cornerAlpha));
        std::string path = (dir / name).string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    // A clear canvas with an opaque drawing in `drawn`, each texel's red its column.
    std::string writeCanvas(const std::string& name, int w, int h, SDL_Rect drawn) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        for (int y = drawn.y; y < drawn.y + drawn.h; ++y)
            for (int x = drawn.x; x < drawn.x + drawn.w; ++x) {
                // Rows are pitch bytes apart, which may be more than w * 4. RGBA32 means the bytes
                // lie in the order red, green, blue, alpha on any machine, so index 0 is red and
                // index 3 alpha.
                uint8_t* texel = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                // The column has to fit a byte, so canvases wider than 256 would repeat their
                // reds.
                texel[0] = uint8_t(x);
                texel[3] = 255;
            }
        std::string path = (dir / name).string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return path;
    }

    TextureCache& cache() { return *director()->getTextureCache(); }
    std::filesystem::path dir;
};

TEST_F(TextureCacheTest, DecodesOnceAndSharesTheTexture) {
    std::string path = writePng("cake.png", 12, 7);
    auto first = cache().addImage(path);
    auto second = cache().addImage(path);
    ASSERT_TRUE(first);
    // Compares pointers: the second request must return the same object, not an equal picture.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->key(), path);
    EXPECT_EQ(first->size(), Size(12, 7));
    EXPECT_FALSE(first->isPlaceholder());
    EXPECT_EQ(first->surface()->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(cache().getTextureForKey(path), first);
    EXPECT_EQ(log::errorCount(), 0u);
}

TEST_F(TextureCacheTest, AMissingOrBrokenImageGivesThePlaceholderAndOneErrorPerName) {
    std::string broken = (dir / "broken.png").string();
    FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);

    auto missing = cache().addImage("no/such/veil.png");
    cache().addImage("no/such/veil.png");
    auto bad = cache().addImage(broken);
    EXPECT_TRUE(missing->isPlaceholder());
    // Both failures share one placeholder object, whatever the reason for the failure.
    EXPECT_EQ(missing, bad);
    EXPECT_EQ(missing->size(), Size(64, 64));
    // Three requests but two names: asking again for the missing veil adds no second error.
    EXPECT_EQ(log::errorCount(), 2u);
    // Failed names leave no entry behind, so the placeholder is not counted as a cached picture.
    EXPECT_EQ(cache().size(), 0u);
}

// A 20000 x 20000 picture in the asset tree once decoded to 1.6 GB and was drawn.
TEST_F(TextureCacheTest, APictureOverTheLimitsIsRefusedBeforeItIsDecoded) {
    // A small picture whose header claims 20000 x 20000: refused from the header alone.
    std::string huge = writePng("huge.png", 4, 4);
    {
        std::fstream f(huge, std::ios::in | std::ios::out | std::ios::binary);
        // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
        // type, so width and height start at byte 16. Both are big-endian: 0x4E20 is 20000.
        f.seekp(16);
        const char size[8] = {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20};
        f.write(size, 8);
    }
    struct Case {
        std::string file;
        int maxSide;
        long long maxPixels;
        bool refused;
    };
    // Each limit is tried by itself. 100 x 5 is few pixels but exceeds the side of 64; 40 x 40 has
    // short sides but 1600 pixels against 1000. 64 x 15 lies exactly on the side limit with 960
    // pixels and passes, so the side limit is inclusive.
    const Case cases[] = {
        {huge, TextureCache::kDefaultMaxSide, TextureCache::kDefaultMaxPixels, true},
        {writePng("wide.png", 100, 5), 64, 1 << 20, true},
        {writePng("square.png", 40, 40), 64, 1000, true},
        {writePng("fits.png", 64, 15), 64, 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Cache and error count start afresh for each case, so the counts below belong to this
        // file alone.
        cache().removeAllTextures();
        log::resetErrorCount();
        cache().setLimits(c.maxSide, c.maxPixels);
        auto texture = cache().addImage(c.file);
        // The second request shows that a refusal, too, is reported once per name.
        cache().addImage(c.file);
        EXPECT_EQ(texture->isPlaceholder(), c.refused);
        EXPECT_EQ(log::errorCount(), c.refused ? 1u : 0u);
    }
    cache().setLimits(TextureCache::kDefaultMaxSide, TextureCache::kDefaultMaxPixels);
    log::resetErrorCount();
}

// Found by fuzzing, each: a chunk claiming 100 MB in a 115-byte picture (or a download cut off)
// kept the decoder checksumming nothing for seconds; a JPEG's first bytes with "<svg" inside
// reached another kind's loader, which leaked. Only whole PNG and JPEG files are read, each by
// its own loader.
TEST_F(TextureCacheTest, PicturesThatCannotBeReadSafelyAreRefused) {
    std::string whole = writePng("whole.png", 64, 96);
    std::string png;
    {
        std::ifstream in(whole, std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    const unsigned char jpegWithSvg[] = {0xff, 0xd8, 0xff, 0xc3, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
                                         0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, '<',
                                         's',  'v',  'g',  0x07, 0x07, 0x07, '%',  0,    0,    0,    0,    0,    0};
    // The first case inserts a chunk at byte 33, right after the 8-byte signature and the 25-byte
    // header chunk; its length field 0x06000006 claims about 100 MB. The explicit count of 10
    // keeps its zero bytes, and the literal is split because the b of bKGD would otherwise be read
    // as a hex digit. The second case drops 20 bytes: the 12-byte end chunk and 8 bytes of the
    // chunk before it.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a chunk past the end",
         png.substr(0, 33) + std::string("\x06\x00\x00\x06" "bKGD\x00\xff", 10) + png.substr(33)},
        {"cut off", png.substr(0, png.size() - 20)},
        {"a JPEG header over other bytes", std::string(reinterpret_cast<const char*>(jpegWithSvg), sizeof jpegWithSvg)},
        {"another kind", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Every case is named .png whatever its bytes are, so the extension cannot be what gets it
        // refused.
        std::string path = (dir / ("refused" + std::to_string(n++) + ".png")).string();
        // The stream is a temporary and closes at the end of the statement, so the bytes are on
        // disk before the cache reads them.
        std::ofstream(path, std::ios::binary) << c.bytes;
        log::resetErrorCount();
        EXPECT_TRUE(cache().addImage(path)->isPlaceholder()) << c.what;
        EXPECT_EQ(log::errorCount(), 1u) << c.what;
    }
    // The picture the damaged ones were cut from still loads, so it is the damage that is refused.
    EXPECT_FALSE(cache().addImage(whole)->isPlaceholder());
    log::resetErrorCount();
}

TEST_F(TextureCacheTest, AnImageThatAppearsLaterIsPickedUp) {
    std::string path = (dir / "late.png").string();
    EXPECT_TRUE(cache().addImage(path)->isPlaceholder());
    writePng("late.png", 3, 3);
    // A failure is not final: the next request tries the file again and finds it.
    EXPECT_FALSE(cache().addImage(path)->isPlaceholder());
}

TEST_F(TextureCacheTest, DropsOnlyWhatNothingElseHolds) {
    // Holding the pointer is what keeps this texture; the next one is held by the cache alone and
    // goes.
    auto kept = cache().addImage(writePng("kept.png", 2, 2));
    cache().addImage(writePng("loose.png", 2, 2));
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().size(), 1u);
    EXPECT_EQ(cache().getTextureForKey(kept->key()), kept);
}

TEST_F(TextureCacheTest, APictureIsOpaqueOnlyWhenEveryPixelIs) {
    EXPECT_TRUE(cache().addImage(writePng("wall.png", 9, 5))->isOpaque());
    // One texel at alpha 254 is enough to make the whole picture count as not opaque.
    EXPECT_FALSE(cache().addImage(writePng("veil.png", 9, 5, 254))->isOpaque());
    EXPECT_TRUE(cache().placeholder()->isOpaque());
}

TEST_F(TextureCacheTest, PreloadDecodesWhatIsNamedAndLeavesMissingNamesToBeReported) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(writePng("p" + std::to_string(i) + ".png", 3 + i, 4));
    // The list holds 14 names: 12 pictures, the first of them again, and one that does not exist.
    // The duplicate must not add an entry and the missing one must not log, so the cache ends at
    // 12 with no errors.
    names.push_back(names.front());
    names.push_back("no/such/bouquet.png");
    cache().preload(names);
    EXPECT_EQ(cache().size(), 12u);
    EXPECT_EQ(log::errorCount(), 0u);
    for (int i = 0; i < 12; ++i) {
        auto texture = cache().getTextureForKey(names[size_t(i)]);
        ASSERT_TRUE(texture) << i;
        // Widths run from 3 to 14, so a texture filed under the wrong name would show by its size.
        EXPECT_EQ(texture->size(), Size(float(3 + i), 4));
        SDL_Surface* pixels = texture->surface();
        ASSERT_NE(pixels, nullptr) << i;
        EXPECT_EQ(pixels->w, 3 + i);
        // Byte 2 of the first texel is blue, which writePng set to 30: real pixels have arrived,
        // not just a size.
        EXPECT_EQ(static_cast<uint8_t*>(pixels->pixels)[2], 30);
        EXPECT_TRUE(texture->pixelsReady());
        EXPECT_TRUE(texture->isOpaque());
        EXPECT_FALSE(texture->isPlaceholder());
    }
    // The missing name is reported here, when it is asked for, and not during the preload.
    EXPECT_TRUE(cache().addImage("no/such/bouquet.png")->isPlaceholder());
    EXPECT_EQ(log::errorCount(), 1u);
}

// Its header read, the tree was laid out for its size: a picture that then fails to decode
// keeps that size, shows the placeholder's checks and is reported once, when it is first drawn.
TEST_F(TextureCacheTest, APreloadedPictureThatFailsToDecodeShowsChecksAtItsSize) {
    std::string cut = writePng("cut.png", 40, 30);
    {
        std::fstream f(cut, std::ios::in | std::ios::out | std::ios::binary);
        // Stream buffer iterators read past the stream object, so reaching the end sets no
        // end-of-file flag on f and the seek and write below still work.
        std::string bytes((std::istreambuf_iterator<char>(f)), {});
        // The 4 added bytes skip the chunk's type, so the damage falls on the compressed data
        // while the chunk's length and the header stay readable.
        f.seekp(std::streamoff(bytes.find("IDAT") + 4));
        f.write("\xff\xff\xff\xff\xff\xff", 6);  // whole chunks, their data broken
    }
    std::string veil = writePng("veil.png", 5, 5, 0);
    cache().preload({cut, veil});
    auto texture = cache().addImage(cut);
    EXPECT_EQ(texture->size(), Size(40, 30));
    // The texture has its header's size and no error has been logged yet; the failure is reported
    // once the pixels are asked for.
    EXPECT_EQ(log::errorCount(), 0u);
    SDL_Surface* pixels = texture->surface();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 40);
    EXPECT_EQ(pixels->h, 30);
    // Asked after surface(), since it is the failed decoding that turns the texture into a
    // placeholder.
    EXPECT_TRUE(texture->isPlaceholder());
    // Freeing and fetching once more must give the same size and must not log a second error.
    texture->releasePixels();
    EXPECT_EQ(texture->surface()->w, 40);
    EXPECT_EQ(log::errorCount(), 1u);
    EXPECT_FALSE(cache().addImage(veil)->isOpaque());
}

// Decoded here or on a worker, and decoded again once freed, a picture keeps the pixels of the
// texels it uses only, unless that would save little; its size stays the canvas's.
TEST_F(TextureCacheTest, APictureKeepsOnlyTheTexelsItUses) {
    struct Case {
        const char* name;
        SDL_Rect drawn;
        PixelRect used, kept;
    };
    // The used rectangle is the drawing grown by one texel on each side and cut at the canvas:
    // {30, 20, 6, 5} becomes {29, 19, 8, 7}, while a drawing at 0, 0 grows only to the right. At
    // 38 x 30 of 40 x 30 the saving is too small and the whole canvas is kept. An empty canvas
    // uses nothing but still keeps one texel, so there is a surface to return.
    const Case cases[] = {
        {"a small drawing", {30, 20, 6, 5}, {29, 19, 8, 7}, {29, 19, 8, 7}},
        {"a drawing at the edge", {0, 0, 20, 30}, {0, 0, 21, 30}, {0, 0, 21, 30}},
        {"most of the canvas", {2, 0, 36, 30}, {1, 0, 38, 30}, {0, 0, 40, 30}},
        {"nothing drawn", {0, 0, 0, 0}, {}, {0, 0, 1, 1}},
    };
    int file = 0;
    for (const Case& c : cases)
        for (bool onWorker : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (onWorker ? ", on a worker" : ", here"));
            std::string path = writeCanvas("canvas" + std::to_string(file++) + ".png", 40, 30, c.drawn);
            if (onWorker) cache().preload({path});
            auto texture = cache().addImage(path);
            EXPECT_EQ(texture->size(), Size(40, 30));
            EXPECT_EQ(texture->usedRect(), c.used);
            EXPECT_EQ(texture->keptRect(), c.kept);
            // The pixels are freed in the loop's step, which also runs after the continue below,
            // so the second pass looks at a fresh decoding.
            for (int decoding = 0; decoding < 2; ++decoding, texture->releasePixels()) {
                SDL_Surface* pixels = texture->surface();
                ASSERT_NE(pixels, nullptr);
                EXPECT_EQ(pixels->w, c.kept.width);
                EXPECT_EQ(pixels->h, c.kept.height);
                if (c.drawn.w == 0) continue;
                // The drawing's first texel, where the kept texels put it.
                const int x = c.drawn.x - c.kept.x, y = c.drawn.y - c.kept.y;
                // Red holds the canvas column, so it proves the offset. For the small drawing the
                // texel is at 30 - 29 = 1, 20 - 19 = 1 in the kept pixels and must read 30.
                EXPECT_EQ(static_cast<uint8_t*>(pixels->pixels)[y * pixels->pitch + x * 4], c.drawn.x);
            }
        }
    EXPECT_EQ(log::errorCount(), 0u);
}

TEST_F(TextureCacheTest, FreedPixelsAreDecodedAgainWhenNeeded) {
    auto texture = cache().addImage(writePng("again.png", 6, 2));
    texture->releasePixels();
    SDL_Surface* pixels = texture->surface();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 6);
    EXPECT_EQ(static_cast<uint8_t*>(pixels->pixels)[0], 10);
}

TEST_F(TextureCacheTest, ReleasesTheDeviceHandleWithTheTexture) {
    int released = 0;
    {
        auto texture = cache().addImage(writePng("gpu.png", 2, 2));
        texture->device = &released;
        // The callback writes to a local of the test, which is why the counter is declared outside
        // the block in which the texture lives.
        texture->releaseDevice = [&](void* handle) { ++*static_cast<int*>(handle); };
        // The cache gives up its reference while the test still has one; the end of the block
        // drops that last one, and by then the handle must have been released exactly once.
        cache().removeAllTextures();
    }
    EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace eng::testing
