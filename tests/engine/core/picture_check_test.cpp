/*
 * Writes good, damaged and foreign files to a temporary directory and checks what checkPicture
 * says of each: whether it is accepted, the reason if not, and the size it read. The good pictures
 * are made on the spot with SDL_image, and the bad ones are mostly cut or forged from the same
 * formats.
 */
#include "engine/core/picture_check.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "engine/platform/temp_dir.h"

namespace {

// A real picture of that size in that format ("png" or "jpg"), as its file's bytes.
std::string picture(const test::TempDir& dir, int w, int h, const std::string& format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 160, 255));
    std::string path = dir / ("made." + format);
    if (format == "png")
        IMG_SavePNG(s, path.c_str());
    else
        IMG_SaveJPG(s, path.c_str(), 80);
    SDL_FreeSurface(s);
    return test::readFile(path);
}

// A PNG's first chunk claiming a size, with no picture data behind it.
std::string pngHeaderOnly(uint32_t w, uint32_t h) {
    // The length is given because the text holds zero bytes, which would end a plain C string
    // early: 8 bytes of signature, 4 of chunk length and 4 of chunk type make 16.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first, so 20000 (0x4E20) becomes 00 00 4E 20.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
    b += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return b;
}

TEST(PictureCheck, KeepsOnlyWholePngAndJpegPicturesWithinTheBounds) {
    test::TempDir dir;
    const std::string png = picture(dir, 400, 400, "png");
    const std::string jpeg = picture(dir, 240, 240, "jpg");
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int width, height;
    };
    // The bounds are inclusive: 2048 passes and 2049 fails. A refused PNG or JPEG still reports
    // the size from its header, even when the picture data is cut short, while the other files
    // report 0 x 0.
    const Case cases[] = {
        {"a PNG", png, true, 400, 400},
        {"a JPEG", jpeg, true, 240, 240},
        {"a PNG at the bound", picture(dir, 2048, 16, "png"), true, 2048, 16},
        {"a PNG over the bound", picture(dir, 2049, 16, "png"), false, 2049, 16},
        {"a header claiming 20000 x 20000", pngHeaderOnly(20000, 20000), false, 20000, 20000},
        {"a PNG cut in half", png.substr(0, png.size() / 2), false, 400, 400},
        {"a JPEG cut after its header", jpeg.substr(0, 700), false, 240, 240},
        {"text with a picture's name", "<html>no picture</html>", false, 0, 0},
        {"an empty file", "", false, 0, 0},
        {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name has no extension, so the format has to be told from the content.
        std::string path = dir / "picture";
        test::writeFile(path, c.bytes);
        eng::PictureCheck check = eng::checkPicture(path, 2048, 2048);
        EXPECT_EQ(check.ok, c.ok) << check.why;
        // A reason is given exactly when the picture is refused.
        EXPECT_EQ(check.ok, check.why.empty());
        EXPECT_EQ(check.width, c.width);
        EXPECT_EQ(check.height, c.height);
    }
}

TEST(PictureCheck, AMissingFileIsNoPicture) {
    eng::PictureCheck check = eng::checkPicture("/nonexistent/picture.png", 2048, 2048);
    EXPECT_FALSE(check.ok);
    EXPECT_FALSE(check.why.empty());
}

}  // namespace
