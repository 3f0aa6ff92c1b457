/*
 * Cuts textured triangles down to the part of a picture that has something to show. trimQuad()
 * works on a sprite's quad in place: it checks the shape, finds the useful span along each side
 * and moves corners and texture coordinates together. clipToTexels() takes any triangles, cuts
 * them by four planes in texture space through clipPolygon() and appends the pieces. Neither keeps
 * state between calls.
 */
#include "picture_trim.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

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
    // Where low and high are reached along the span. min and max sort the two, so a mirrored
    // picture works too: a = 1, b = 0 with limits 0.25 and 0.75 gives 0.25 to 0.75.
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
    // The cut corners copy bl's colour, so a gradient would be lost.
    if (!(bl.color == br.color && bl.color == tl.color && bl.color == tr.color)) return QuadTrim::Unchanged;
    if (bl.v != br.v || tl.v != tr.v || bl.u != tl.u || br.u != tr.u) return QuadTrim::Unchanged;
    // Three corners determine a parallelogram; the tolerance allows for rounding in the
    // transformed positions.
    Vec2 far = br.position + tl.position - bl.position;
    if (std::fabs(far.x - tr.position.x) > 1e-3f || std::fabs(far.y - tr.position.y) > 1e-3f)
        return QuadTrim::Unchanged;
    // Tested only after the shape, so a quad of another kind comes back Unchanged even when no
    // texel is used.
    if (used.empty()) return QuadTrim::Nothing;

    const float w = float(width), h = float(height);
    float s0, s1, t0, t1;
    // s runs from bl to br, t from bl to tl. For u from 0 to 1 over 100 texels with 25 to 75 used,
    // s is 0.25 to 0.75.
    if (!spanWithin(bl.u, br.u, float(used.x) / w, float(used.x + used.width) / w, s0, s1) ||
        !spanWithin(bl.v, tl.v, float(used.y) / h, float(used.y + used.height) / h, t0, t1))
        return QuadTrim::Nothing;
    if (s0 == 0.f && s1 == 1.f && t0 == 0.f && t1 == 1.f) return QuadTrim::Unchanged;
    auto at = [&](float s, float t) {
        Vertex v = bl;
        // Position and texture coordinates move by the same s and t, which keeps the remaining
        // texels where they were on screen.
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

namespace {

Vertex between(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    v.color = Color4B{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                      mix(a.color.a, b.color.a)};
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    return v;
}

// A triangle cut by four planes has at most seven corners.
using Polygon = std::array<Vertex, 9>;

// Keeps the part of the polygon where coordinate `axis` (0: u, 1: v) is on the kept side of
// `limit` (`above`: at least it, else at most it).
int clipPolygon(const Polygon& in, int count, int axis, float limit, bool above, Polygon& out) {
    auto coordinate = [axis](const Vertex& v) { return axis == 0 ? v.u : v.v; };
    auto inside = [&](const Vertex& v) { return above ? coordinate(v) >= limit : coordinate(v) <= limit; };
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Vertex& a = in[size_t(i)];
        const Vertex& b = in[size_t((i + 1) % count)];
        if (inside(a)) out[size_t(n++)] = a;
        if (inside(a) != inside(b)) {
            // The ends lie on different sides, so their coordinates differ and the divisor is not
            // zero.
            Vertex cut = between(a, b, (limit - coordinate(a)) / (coordinate(b) - coordinate(a)));
            (axis == 0 ? cut.u : cut.v) = limit;  // on the plane, not a rounding beyond it
            out[size_t(n++)] = cut;
        }
    }
    return n;
}

}  // namespace

void clipToTexels(std::span<const Vertex> triangles, const PixelRect& kept, int width, int height,
                  std::vector<Vertex>& out) {
    if (width <= 0 || height <= 0 || kept.empty()) return;
    const float u0 = float(kept.x) / float(width), u1 = float(kept.x + kept.width) / float(width);
    const float v0 = float(kept.y) / float(height), v1 = float(kept.y + kept.height) / float(height);
    for (size_t t = 0; t + 3 <= triangles.size(); t += 3) {
        const Vertex* corner = triangles.data() + t;
        bool within = true;
        // Triangles wholly inside are copied untouched, free of the rounding a cut brings.
        for (int i = 0; i < 3; ++i)
            within &= corner[i].u >= u0 && corner[i].u <= u1 && corner[i].v >= v0 && corner[i].v <= v1;
        if (within) {
            out.insert(out.end(), corner, corner + 3);
            continue;
        }
        // Two buffers take turns as input and output; after four passes the result is in a.
        Polygon a, b;
        std::copy(corner, corner + 3, a.begin());
        int n = clipPolygon(a, 3, 0, u0, true, b);
        n = clipPolygon(b, n, 0, u1, false, a);
        n = clipPolygon(a, n, 1, v0, true, b);
        n = clipPolygon(b, n, 1, v1, false, a);
        // A fan around the first corner: 4 corners give 2 triangles, 7 give 5, fewer than 3 none.
        for (int i = 1; i + 1 < n; ++i) {
            out.push_back(a[0]);
            out.push_back(a[size_t(i)]);
            out.push_back(a[size_t(i + 1)]);
        }
    }
}

}  // namespace eng
