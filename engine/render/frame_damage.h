// Which parts of a frame must be drawn again, found by comparing what the frame draws with
// what the frame before it drew. Without a GPU every covered pixel costs CPU, and most frames
// change a little of the picture (a character moving, particles, a hint bobbing): only those
// parts are drawn again, over the frame the back buffer still holds.
//
// A pixel outside every draw that appeared, vanished or changed is covered by the same draws in
// the same order as before, so it keeps its colour. Draws that stayed but changed order are
// not traced: the whole frame is drawn then.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "../core/pixel_rect.h"

namespace eng {

// One draw as the rasteriser sees it: the pixels it may touch, and a digest of everything that
// decides their colour (picture, blending, corners, colours, texture coordinates).
struct FrameDraw {
    PixelRect bounds;
    uint64_t identity = 0;
};

struct FrameDamage {
    bool whole = false;            // draw the frame again from scratch
    std::vector<PixelRect> rects;  // else these parts (none: the frame is unchanged)

    bool none() const { return !whole && rects.empty(); }
};

// Few parts: each costs a pass over the draws that cross it. Past the share of the frame one
// full pass is cheaper than the parts.
constexpr int kMaxDamageRects = 6;
constexpr double kWholeFrameShare = 0.8;

FrameDamage damageBetween(std::span<const FrameDraw> before, std::span<const FrameDraw> after, int frameWidth,
                          int frameHeight);

// Mixes bytes into a draw's identity.
uint64_t hashBytes(uint64_t seed, const void* data, size_t size);

}  // namespace eng
