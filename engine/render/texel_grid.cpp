#include "texel_grid.h"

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

}  // namespace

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
