/*
 * Finds the pixel size of a PNG or JPEG from its header bytes alone. readImageSize tries the PNG
 * layout first, rewinds the same stream, then tries JPEG. A PNG must also have chunk lengths that
 * fit the file; a JPEG is accepted as soon as its frame header is read.
 */
#include "image_size.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// Every chunk must end within the file, up to the closing IEND. Our decoder does not stop at the
// end of a cut-off file: a chunk claiming a gigabyte had it checksum a gigabyte of nothing.
bool chunksFitTheFile(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    std::streamoff at = 8;
    while (at + 12 <= size) {
        unsigned char head[8];
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
        const uint32_t length = bigEndian(head, 4);
        if (length > INT32_MAX) return false;
        // The 12 bytes are the length, type and checksum around the data: a 13-byte IHDR at 8 puts
        // the next chunk at 33.
        at += 12 + std::streamoff(length);
        if (at > size) return false;
        if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
    }
    return false;
}

bool pngSize(std::ifstream& in, int& width, int& height) {
    unsigned char head[24];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    if (std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    uint32_t w = bigEndian(head + 16, 4), h = bigEndian(head + 20, 4);
    // Keeps the casts to int from turning negative.
    if (w > INT32_MAX || h > INT32_MAX) return false;
    width = int(w);
    height = int(h);
    return chunksFitTheFile(in);
}

// Walks the segments to the first start-of-frame marker, which holds the size.
bool jpegSize(std::ifstream& in, int& width, int& height) {
    unsigned char soi[2];
    if (!in.read(reinterpret_cast<char*>(soi), 2) || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    for (int segments = 0; segments < 1000; ++segments) {
        unsigned char marker[4];
        if (!in.read(reinterpret_cast<char*>(marker), 4) || marker[0] != 0xFF) return false;
        uint32_t length = bigEndian(marker + 2, 2);
        if (length < 2) return false;
        unsigned char kind = marker[1];
        // C4, C8 and CC lie in the same range but do not start a frame, so they are skipped like
        // other segments.
        bool startOfFrame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (startOfFrame) {
            unsigned char frame[5];
            if (!in.read(reinterpret_cast<char*>(frame), 5)) return false;
            height = int(bigEndian(frame + 1, 2));
            width = int(bigEndian(frame + 3, 2));
            return true;
        }
        // The length counts its own two bytes, already read; a value below 2 would wrap around
        // here.
        if (!in.seekg(length - 2, std::ios::cur)) return false;
    }
    return false;
}

}  // namespace

ImageKind readImageSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ImageKind::Unknown;
    if (pngSize(in, width, height)) return ImageKind::Png;
    // A short file leaves the stream failed, and seekg would then do nothing.
    in.clear();
    in.seekg(0);
    // The PNG attempt may have stored a size before its chunk check failed, so width and height
    // mean something only when the result is not Unknown.
    return jpegSize(in, width, height) ? ImageKind::Jpeg : ImageKind::Unknown;
}

}  // namespace eng
