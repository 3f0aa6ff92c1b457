#include "picture_trim.h"

#include <algorithm>
#include <cmath>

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
    return PixelRect{left - 1, top - 1, right - left + 3, bottom - top + 3}.intersect(whole);
}

namespace {

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.position == b.position && a.color == b.color && a.u == b.u && a.v == b.v;
}

// The part of [0, 1] over which a + s (b - a) stays within [low, high]; false if none.
bool spanWithin(float a, float b, float low, float high, float& s0, float& s1) {
    if (a == b) {
        s0 = 0.f;
        s1 = 1.f;
        return a >= low && a <= high;
    }
    float p = (low - a) / (b - a), q = (high - a) / (b - a);
    s0 = std::max(0.f, std::min(p, q));
    s1 = std::min(1.f, std::max(p, q));
    return s0 < s1;
}

}  // namespace

QuadTrim trimQuad(Vertex quad[6], const PixelRect& used, int width, int height) {
    if (width <= 0 || height <= 0 || used == PixelRect{0, 0, width, height}) return QuadTrim::Unchanged;
    const Vertex bl = quad[0], br = quad[1], tl = quad[2], tr = quad[5];
    if (!sameVertex(quad[3], tl) || !sameVertex(quad[4], br)) return QuadTrim::Unchanged;
    if (!(bl.color == br.color && bl.color == tl.color && bl.color == tr.color)) return QuadTrim::Unchanged;
    if (bl.v != br.v || tl.v != tr.v || bl.u != tl.u || br.u != tr.u) return QuadTrim::Unchanged;
    Vec2 far = br.position + tl.position - bl.position;
    if (std::fabs(far.x - tr.position.x) > 1e-3f || std::fabs(far.y - tr.position.y) > 1e-3f)
        return QuadTrim::Unchanged;
    if (used.empty()) return QuadTrim::Nothing;

    const float w = float(width), h = float(height);
    float s0, s1, t0, t1;
    if (!spanWithin(bl.u, br.u, float(used.x) / w, float(used.x + used.width) / w, s0, s1) ||
        !spanWithin(bl.v, tl.v, float(used.y) / h, float(used.y + used.height) / h, t0, t1))
        return QuadTrim::Nothing;
    if (s0 == 0.f && s1 == 1.f && t0 == 0.f && t1 == 1.f) return QuadTrim::Unchanged;
    auto at = [&](float s, float t) {
        Vertex v = bl;
        v.position = bl.position + (br.position - bl.position) * s + (tl.position - bl.position) * t;
        v.u = bl.u + (br.u - bl.u) * s;
        v.v = bl.v + (tl.v - bl.v) * t;
        return v;
    };
    const Vertex cbl = at(s0, t0), cbr = at(s1, t0), ctl = at(s0, t1), ctr = at(s1, t1);
    quad[0] = cbl;
    quad[1] = cbr;
    quad[2] = ctl;
    quad[3] = ctl;
    quad[4] = cbr;
    quad[5] = ctr;
    return QuadTrim::Trimmed;
}

}  // namespace eng
