/*
 * checkPicture() runs its tests from cheap to dear and stops at the first that fails, leaving the
 * reason in why. The file is read whole into memory, and the header readers, the JPEG ending test
 * and the decoder all work on those bytes. A picture refused after its header was read still
 * reports its width and height.
 */
#include "engine/core/picture_check.h"

#include <cstdint>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

namespace {

// Larger files are no picture of ours; reading stops there.
constexpr std::streamsize kMaxFileBytes = 64 * 1024 * 1024;

// Most significant byte first: 0x01 0x2C gives 1 * 256 + 44 = 300. The caller must have checked
// that at + bytes lies within b.
uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

bool pngSize(const std::string& b, int& width, int& height) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes cover the signature (0 to 7), the first chunk's length and type (8 to 15), the
    // width (16 to 19) and the height (20 to 23).
    if (b.size() < 24 || b.compare(0, 8, kSignature, 8) != 0 || b.compare(12, 4, "IHDR") != 0) return false;
    uint32_t w = bigEndian(b, 16, 4), h = bigEndian(b, 20, 4);
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Walks the markers up to the first start-of-frame, which carries the size.
bool jpegSize(const std::string& b, int& width, int& height) {
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF || static_cast<unsigned char>(b[1]) != 0xD8)
        return false;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
        unsigned marker = static_cast<unsigned char>(b[at + 1]);
        // Stepping one byte, not two, lets the last 0xFF of a run serve as the marker's prefix.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan before any frame
        // These markers stand alone, with no length field to read.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        size_t length = bigEndian(b, at + 2, 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return false;
        // C4, C8 and CC fall inside the frame range but do not start a frame, so they are skipped
        // like other segments.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the marker and length come one byte of precision, the height at 5 and the
            // width at 7, which makes 9 bytes.
            if (at + 9 > b.size() || length < 7) return false;
            height = static_cast<int>(bigEndian(b, at + 5, 2));
            width = static_cast<int>(bigEndian(b, at + 7, 2));
            return width > 0 && height > 0;
        }
        // The length leaves out the marker's two bytes: a segment at 2 with length 16 puts the
        // next marker at 20.
        at += 2 + length;
    }
    return false;
}

bool isJpeg(const std::string& b) {
    return b.size() >= 2 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8;
}

// The JPEG decoder fills a cut-off picture with grey and calls it a success, so a JPEG counts
// as whole only when it ends with its end-of-image marker.
bool endsLikeAJpeg(const std::string& b) {
    return b.size() >= 4 && static_cast<unsigned char>(b[b.size() - 2]) == 0xFF &&
           static_cast<unsigned char>(b[b.size() - 1]) == 0xD9;
}

bool decodes(const std::string& bytes) {
    // The source reads bytes in place, so they must outlive it. The size fits an int because
    // checkPicture() stops at kMaxFileBytes.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return false;
    // The 1 hands source over to be closed, also when loading fails.
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    if (!surface) return false;
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace

bool readPictureSize(const std::string& bytes, int& width, int& height) {
    return pngSize(bytes, width, height) || jpegSize(bytes, width, height);
}

PictureCheck checkPicture(const std::string& path, int maxWidth, int maxHeight) {
    PictureCheck check;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        check.why = "cannot read it";
        return check;
    }
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // A failed seek or tell gives a negative size, which must not reach the cast below.
    if (size < 0 || size > kMaxFileBytes) {
        check.why = "too large a file";
        return check;
    }
    in.seekg(0);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), size)) {
        check.why = "cannot read it";
        return check;
    }
    if (!readPictureSize(bytes, check.width, check.height)) {
        check.why = "not a PNG or JPEG picture";
        return check;
    }
    if (check.width > maxWidth || check.height > maxHeight) {
        check.why = "a picture of " + std::to_string(check.width) + " x " + std::to_string(check.height) +
                    ", over " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight);
        return check;
    }
    if ((isJpeg(bytes) && !endsLikeAJpeg(bytes)) || !decodes(bytes)) {
        check.why = "the picture does not decode";
        return check;
    }
    check.ok = true;
    return check;
}

}  // namespace eng
