/*
 * Finds which texels of a decoded picture matter by reading their alpha bytes, and cuts the
 * picture down to them. Texture code first asks for the bounds of the drawing, may then look
 * inside them for the largest rectangle of a single alpha value (255 or 0), decides from the
 * bounds what to keep, and last copies that part. The functions share no state; rectangles are in
 * the coordinates of the surface passed in.
 */
#include "used_texels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng {

PixelRect usedTexels(const SDL_Surface* picture) {
    if (!picture || picture->w <= 0 || picture->h <= 0) return {};
    const PixelRect whole{0, 0, picture->w, picture->h};
    if (picture->format->format != SDL_PIXELFORMAT_RGBA32) return whole;
    auto alphaAt = [picture](int x, int y) {
        return static_cast<const uint8_t*>(picture->pixels)[size_t(y) * size_t(picture->pitch) + size_t(x) * 4 + 3];
    };
    auto rowUsed = [&](int y) {
        for (int x = 0; x < picture->w; ++x)
            if (alphaAt(x, y)) return true;
        return false;
    };
    int top = 0, bottom = picture->h - 1;
    while (top <= bottom && !rowUsed(top)) ++top;
    // A fully transparent picture ends here, so the next loop is sure to meet a used row and stop.
    if (top > bottom) return {};
    while (!rowUsed(bottom)) --bottom;
    // Each remaining row is read from its ends inward only as far as the widest so far.
    int left = picture->w - 1, right = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < left; ++x)
            if (alphaAt(x, y)) {
                left = x;
                break;
            }
        for (int x = picture->w - 1; x > right; --x)
            if (alphaAt(x, y)) {
                right = x;
                break;
            }
    }
    right = std::max(right, left);
    // One texel of margin on each side, clipped at the picture's edges: columns 10 to 20 give x 9
    // and width 13, that is 9 to 21.
    return PixelRect{left - 1, top - 1, right - left + 3, bottom - top + 3}.intersect(whole);
}

// Row by row, the run of opaque texels above each column makes a histogram whose largest
// rectangle ends on that row; a stack of rising bars finds it in one pass.
PixelRect plainTexels(const SDL_Surface* picture, const PixelRect& used, uint8_t alpha) {
    if (!picture || picture->format->format != SDL_PIXELFORMAT_RGBA32) return {};
    const PixelRect area = used.intersect({0, 0, picture->w, picture->h});
    if (area.empty()) return {};
    std::vector<int> heights(size_t(area.width) + 1, 0);  // the last bar, of no height, empties the stack
    std::vector<int> rising;
    PixelRect best;
    for (int y = area.y; y < area.y + area.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + size_t(y) * size_t(picture->pitch);
        for (int x = 0; x < area.width; ++x) heights[size_t(x)] = row[size_t(area.x + x) * 4 + 3] == alpha ? heights[size_t(x)] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= area.width; ++x) {
            // A bar is measured once a bar no taller than it arrives. Heights 2, 3, 1: at the 1,
            // the 3 gives 1x3, then the 2 reaches under it and gives 2x2, the best; the closing 0
            // measures the 1 as 3x1.
            while (!rising.empty() && heights[size_t(rising.back())] >= heights[size_t(x)]) {
                const int height = heights[size_t(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const PixelRect found{area.x + left, y - height + 1, x - left, height};
                if (found.area() > best.area()) best = found;
            }
            rising.push_back(x);
        }
    }
    return best;
}

PixelRect texelsToKeep(const PixelRect& used, int width, int height) {
    const PixelRect whole{0, 0, width, height};
    if (whole.empty()) return whole;
    // A clear picture still keeps one texel, so its surface is never of zero size.
    if (used.empty()) return {0, 0, 1, 1};
    // Cropped only if that saves at least an eighth: of 10000 texels, 8750 used are cropped, 8800
    // keep the whole.
    return 8 * used.area() <= 7 * whole.area() ? used.intersect(whole) : whole;
}

// Takes over the picture: it is either returned itself or freed, even when the copy fails and the
// result is null, so callers go on with the result alone.
SDL_Surface* keepTexels(SDL_Surface* picture, const PixelRect& kept) {
    if (!picture) return nullptr;
    if (kept == PixelRect{0, 0, picture->w, picture->h} || kept.empty() ||
        kept.intersect({0, 0, picture->w, picture->h}) != kept)
        return picture;
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, kept.width, kept.height, 32, picture->format->format);
    if (copy) {
        const int bytesPerPixel = picture->format->BytesPerPixel;
        const auto* from = static_cast<const uint8_t*>(picture->pixels) + size_t(kept.y) * size_t(picture->pitch) +
                           size_t(kept.x) * size_t(bytesPerPixel);
        // Row by row, since the two surfaces differ in pitch.
        for (int y = 0; y < kept.height; ++y)
            std::memcpy(static_cast<uint8_t*>(copy->pixels) + size_t(y) * size_t(copy->pitch),
                        from + size_t(y) * size_t(picture->pitch), size_t(kept.width) * size_t(bytesPerPixel));
    }
    SDL_FreeSurface(picture);
    return copy;
}

}  // namespace eng
