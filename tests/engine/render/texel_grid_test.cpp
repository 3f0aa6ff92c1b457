#include "engine/render/texel_grid.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A quad as the render queue writes it (BL, BR, TL, TL, BR, TR): frame pixels x0..x1 across,
// y0 (top) to y1 (bottom) down, its texture coordinates u0..u1, v0 (top) to v1.
struct Quad {
    float x0, y0, x1, y1, u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
};

void build(const Quad& q, SDL_Vertex out[6]) {
    SDL_Vertex bl{{q.x0, q.y1}, {255, 255, 255, 255}, {q.u0, q.v1}};
    SDL_Vertex br{{q.x1, q.y1}, {255, 255, 255, 255}, {q.u1, q.v1}};
    SDL_Vertex tl{{q.x0, q.y0}, {255, 255, 255, 255}, {q.u0, q.v0}};
    SDL_Vertex tr{{q.x1, q.y0}, {255, 255, 255, 255}, {q.u1, q.v0}};
    const SDL_Vertex all[6] = {bl, br, tl, tl, br, tr};
    std::copy(all, all + 6, out);
}

TEST(TexelGrid, OnlyATexelAPixelOnWholePixelsCounts) {
    struct Case {
        const char* name;
        Quad quad;
        bool onPixels;
    };
    const Case cases[] = {
        {"the whole picture at its size", {10, 20, 74, 52}, true},
        {"mirrored", {10, 20, 74, 52, 1.f, 0.f, 0.f, 1.f}, true},
        {"a part of the picture, cut at texel edges", {0, 0, 32, 16, 0.25f, 0.5f, 0.75f, 1.f}, true},
        {"half a pixel off", {10.5f, 20, 74.5f, 52}, false},
        {"cut between texels", {0, 0, 32, 16, 0.26f, 0.5f, 0.76f, 1.f}, false},
        {"twice its size", {0, 0, 128, 64}, false},
        {"squeezed across", {0, 0, 63, 32}, false},
    };
    for (const Case& c : cases) {
        SDL_Vertex q[6];
        build(c.quad, q);
        EXPECT_EQ(texelsOnPixels(q, 64, 32), c.onPixels) << c.name;
    }
    SDL_Vertex turned[6];
    build({10, 20, 74, 52}, turned);
    turned[5].position.x += 1.f;  // the top right corner leans out: not upright
    EXPECT_FALSE(texelsOnPixels(turned, 64, 32));
}

}  // namespace
}  // namespace eng
