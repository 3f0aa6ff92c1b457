#include "texel_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Texture coordinates are fractions of the picture: a texel edge lands on a whole number only
// to within the float's rounding.
constexpr float kTexelTolerance = 1.f / 1024.f;

bool whole(float x, float tolerance) { return std::fabs(x - std::round(x)) <= tolerance; }

bool samePoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
}

// One side of the quad, from corner a to corner b along one axis: whole pixels at both ends,
// whole texels there too, as many texels as pixels.
bool alignedSide(float a, float b, float ta, float tb, int texels) {
    const float pixels = b - a, across = (tb - ta) * float(texels);
    return whole(a, 0.f) && whole(b, 0.f) && whole(ta * float(texels), kTexelTolerance) &&
           std::fabs(std::fabs(across) - std::fabs(pixels)) <= kTexelTolerance && pixels != 0.f;
}

// An affine map of the plane, point = origin + columns * (p - from).
struct Affine {
    double ox, oy, fromX, fromY, a, b, c, d;  // columns (a c; b d)
    void apply(double x, double y, double& outX, double& outY) const {
        x -= fromX;
        y -= fromY;
        outX = ox + a * x + c * y;
        outY = oy + b * x + d * y;
    }
};

}  // namespace

PixelRect pixelsReadingOnly(const SDL_Vertex quad[6], int width, int height, const PixelRect& texels) {
    if (width <= 0 || height <= 0 || texels.empty()) return {};
    const SDL_Vertex &bl = quad[0], &br = quad[1], &tl = quad[2], &tr = quad[5];
    if (!samePoint(quad[3], tl) || !samePoint(quad[4], br)) return {};
    auto texel = [&](const SDL_Vertex& v) { return std::pair{double(v.tex_coord.x) * width, double(v.tex_coord.y) * height}; };
    const auto [s0, t0] = texel(bl);
    const auto [s1, t1] = texel(br);
    const auto [s2, t2] = texel(tl);
    const auto [s3, t3] = texel(tr);
    // Sides along the picture's axes: the quad's texels are an upright rectangle of them.
    const bool uAlongBottom = t1 == t0 && s2 == s0, vAlongBottom = s1 == s0 && t2 == t0;
    if (!uAlongBottom && !vAlongBottom) return {};
    const double ex = double(br.position.x) - bl.position.x, ey = double(br.position.y) - bl.position.y;
    const double fx = double(tl.position.x) - bl.position.x, fy = double(tl.position.y) - bl.position.y;
    const double ps = s1 - s0, pt = t1 - t0, qs = s2 - s0, qt = t2 - t0;
    const double pixels = ex * fy - ey * fx, texelArea = ps * qt - pt * qs;
    // Pictures shrunk far down are left alone: a texel's width inside the quad must be a good
    // part of a pixel, whatever the rasteriser's snapping.
    if (std::fabs(texelArea) < 1.0 || std::fabs(pixels) < std::fabs(texelArea) / 64.0) return {};
    // texel = (s0, t0) + F E^-1 (p - bl), and its inverse.
    const double ia = fy / pixels, ib = -ey / pixels, ic = -fx / pixels, id = ex / pixels;  // E^-1
    const Affine toTexel{s0, t0, bl.position.x, bl.position.y, ps * ia + qs * ib, pt * ia + qt * ib,
                         ps * ic + qs * id, pt * ic + qt * id};
    const double ja = qt / texelArea, jb = -pt / texelArea, jc = -qs / texelArea, jd = ps / texelArea;  // F^-1
    const Affine toPixel{bl.position.x, bl.position.y, s0, t0, ex * ja + fx * jb, ey * ja + fy * jb,
                         ex * jc + fx * jd, ey * jc + fy * jd};
    // The fourth corner must lie where the other three put it.
    double s3At = 0, t3At = 0;
    toTexel.apply(tr.position.x, tr.position.y, s3At, t3At);
    if (std::fabs(s3At - s3) > 0.01 || std::fabs(t3At - t3) > 0.01) return {};
    // Half a texel in from the edges of the opaque texels and of the quad's own, a filtered
    // sample reads its neighbours from within only; a little more is room for the rasteriser's
    // rounding (of coordinates, to a 256th of a texel at most).
    constexpr double kInset = 0.5 + 1.0 / 16.0;
    const double left = std::max<double>(texels.x, std::min({s0, s1, s2})) + kInset;
    const double right = std::min<double>(texels.x + texels.width, std::max({s0, s1, s2})) - kInset;
    const double top = std::max<double>(texels.y, std::min({t0, t1, t2})) + kInset;
    const double bottom = std::min<double>(texels.y + texels.height, std::max({t0, t1, t2})) - kInset;
    if (right <= left || bottom <= top) return {};
    double xs[4], ys[4];
    const double cornerS[4] = {left, right, left, right}, cornerT[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) toPixel.apply(cornerS[i], cornerT[i], xs[i], ys[i]);
    std::sort(xs, xs + 4);
    std::sort(ys, ys + 4);
    // The columns and rows whose centres lie between the middle corners.
    const int x0 = int(std::ceil(xs[1] - 0.5)), x1 = int(std::floor(xs[2] - 0.5));
    const int y0 = int(std::ceil(ys[1] - 0.5)), y1 = int(std::floor(ys[2] - 0.5));
    if (x1 < x0 || y1 < y0) return {};
    // Within a parallelogram, so its corner pixels' centres within it hold every centre between.
    for (double cx : {x0 + 0.5, x1 + 0.5})
        for (double cy : {y0 + 0.5, y1 + 0.5}) {
            double s = 0, t = 0;
            toTexel.apply(cx, cy, s, t);
            if (s < left || s > right || t < top || t > bottom) return {};
        }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool texelsOnPixels(const SDL_Vertex quad[6], int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const SDL_Vertex &bl = quad[0], &br = quad[1], &tl = quad[2], &tr = quad[5];
    if (!samePoint(quad[3], tl) || !samePoint(quad[4], br)) return false;
    // Upright: the bottom and top sides level, the left and right ones plumb, and u running
    // along x only, v along y only.
    if (bl.position.y != br.position.y || tl.position.y != tr.position.y || bl.position.x != tl.position.x ||
        br.position.x != tr.position.x)
        return false;
    if (bl.tex_coord.x != tl.tex_coord.x || br.tex_coord.x != tr.tex_coord.x || bl.tex_coord.y != br.tex_coord.y ||
        tl.tex_coord.y != tr.tex_coord.y)
        return false;
    return alignedSide(bl.position.x, br.position.x, bl.tex_coord.x, br.tex_coord.x, width) &&
           alignedSide(tl.position.y, bl.position.y, tl.tex_coord.y, bl.tex_coord.y, height);
}

}  // namespace eng
