/*
 * Checks, first by numbers and then by drawn pixels, that leaving out a picture's clear texels
 * saves work without changing the frame. The plain tests build small surfaces in memory, measure
 * their used and plain texels, and cut hand-made quads to such rectangles. The drawn tests render
 * one picture in two pixel formats: RGBA32, whose alpha is read and which is cut, and ARGB8888,
 * which is kept whole and so serves as the reference. Each pair of frames must agree within two
 * steps a channel, while the cut picture covers fewer pixels or has a smaller device copy.
 */
#include "engine/render/picture_trim.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/core/used_texels.h"
#include "render_fixture.h"

namespace eng {
namespace {

using namespace eng::testing;

// A picture of that size, transparent but for the given texels.
SDL_Surface* pictureWith(int w, int h, const std::vector<SDL_Point>& used, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    // The clear texels are white with alpha 0, so only alpha tells them from the used ones. A test
    // that measures the surface itself frees it; one that hands it to a Texture does not.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    for (SDL_Point p : used) {
        SDL_Rect texel{p.x, p.y, 1, 1};
        SDL_FillRect(s, &texel, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    }
    return s;
}

TEST(PictureTrim, UsedTexelsKeepATexelMoreOnEachSide) {
    struct Case {
        const char* name;
        std::vector<SDL_Point> used;
        PixelRect expected;
    };
    // The texel at (5, 3) gives columns 4 to 6 and rows 2 to 4. At the corner the extra texel
    // stops at the picture's edge, so two columns and two rows remain. Spread out, columns 2 to 12
    // grow to 1 to 13, and rows 1 to 6 to 0 to 7.
    const Case cases[] = {
        {"one texel inside", {{5, 3}}, {4, 2, 3, 3}},
        {"at the corner", {{0, 0}}, {0, 0, 2, 2}},
        {"spread out", {{2, 6}, {12, 1}}, {1, 0, 13, 8}},
        {"all clear", {}, {}},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = pictureWith(16, 8, c.used);
        EXPECT_EQ(usedTexels(s), c.expected) << c.name;
        SDL_FreeSurface(s);
    }
    // In RGBA32 this same texel gave a 3 x 3 rectangle. The drawn tests below rely on this format
    // staying whole.
    SDL_Surface* other = pictureWith(16, 8, {{5, 3}}, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(usedTexels(other), (PixelRect{0, 0, 16, 8})) << "a format not read: the whole picture";
    SDL_FreeSurface(other);
}

// The largest upright rectangle of fully opaque texels, within the used ones: a texel of less
// alpha breaks it.
TEST(PictureTrim, SolidTexelsAreTheLargestOpaqueRectangle) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> opaque;
        SDL_Point translucent;  // a texel of alpha 254 (off the picture: none)
        PixelRect expected;
    };
    // The largest area wins: in the L, 14 x 2 = 28 texels beat 2 x 7 = 14; in the cross, 16 x 2 =
    // 32 beat 3 x 8 = 24. The texel at (5, 6) leaves 16 x 6 = 96 above it, more than the 10 x 8 =
    // 80 to its right.
    const Case cases[] = {
        {"one block", {{3, 2, 6, 4}}, {-1, -1}, {3, 2, 6, 4}},
        {"an L: its longer arm", {{1, 1, 2, 7}, {1, 6, 14, 2}}, {-1, -1}, {1, 6, 14, 2}},
        {"a cross: its bar, the post shorter", {{6, 0, 3, 8}, {0, 3, 16, 2}}, {-1, -1}, {0, 3, 16, 2}},
        {"a block split by a texel almost opaque", {{0, 0, 16, 8}}, {5, 6}, {0, 0, 16, 6}},
        {"nothing opaque", {}, {-1, -1}, {}},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = pictureWith(16, 8, {});
        for (const SDL_Rect& r : c.opaque) SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 200, 100, 50, 255));
        // Drawn after the opaque blocks, so that it replaces one of their texels; alpha 254 is one
        // short of the 255 asked for.
        if (c.translucent.x >= 0) {
            SDL_Rect texel{c.translucent.x, c.translucent.y, 1, 1};
            SDL_FillRect(s, &texel, SDL_MapRGBA(s->format, 200, 100, 50, 254));
        }
        EXPECT_EQ(plainTexels(s, usedTexels(s), 255), c.expected) << c.name;
        SDL_FreeSurface(s);
    }
    SDL_Surface* block = pictureWith(16, 8, {});
    const SDL_Rect all{0, 0, 16, 8};
    SDL_FillRect(block, &all, SDL_MapRGBA(block->format, 1, 2, 3, 255));
    // The whole picture is opaque here, so only the rectangle passed in limits the answer.
    EXPECT_EQ(plainTexels(block, {2, 1, 5, 3}, 255), (PixelRect{2, 1, 5, 3})) << "within the given texels only";
    const SDL_Rect hole{4, 2, 6, 3};
    SDL_FillRect(block, &hole, SDL_MapRGBA(block->format, 1, 2, 3, 0));
    // With 0 as the last argument the search is for clear texels. The opaque border makes the used
    // texels the whole picture, so the hole lies within them.
    EXPECT_EQ(plainTexels(block, usedTexels(block), 0), (PixelRect{4, 2, 6, 3})) << "the hole, of clear texels";
    SDL_FreeSurface(block);
}

// A sprite's quad over (0, 0)-(100, 100), its picture's top row at the top (v 0 at the top).
void spriteQuad(Vertex q[6], bool flipX = false) {
    // Mirroring swaps u alone and leaves the positions. The six vertices are two triangles: q[0]
    // is the bottom left corner, q[1] the bottom right and q[5] the top right, which the checks
    // below count on.
    float u0 = flipX ? 1.f : 0.f, u1 = flipX ? 0.f : 1.f;
    Vertex bl{{0, 0}, {}, u0, 1.f}, br{{100, 0}, {}, u1, 1.f}, tl{{0, 100}, {}, u0, 0.f}, tr{{100, 100}, {}, u1, 0.f};
    Vertex all[6] = {bl, br, tl, tl, br, tr};
    std::copy(all, all + 6, q);
}

TEST(PictureTrim, ASpritesQuadIsCutToTheUsedTexels) {
    Vertex q[6];
    spriteQuad(q);
    // Texels 25..74 across, the top half (rows 0..49): the quad's upper middle.
    ASSERT_EQ(trimQuad(q, {25, 0, 50, 50}, 100, 100), QuadTrim::Trimmed);
    // Positions run upwards and rows downwards: the top 50 of 100 rows lie at y 50 to 100, and
    // columns 25 to 74 at x 25 to 75.
    EXPECT_FLOAT_EQ(q[0].position.x, 25.f);
    EXPECT_FLOAT_EQ(q[0].position.y, 50.f);
    EXPECT_FLOAT_EQ(q[5].position.x, 75.f);
    EXPECT_FLOAT_EQ(q[5].position.y, 100.f);
    // The texture coordinates are cut by the same shares as the positions, so each texel left
    // stays where it showed.
    EXPECT_FLOAT_EQ(q[0].u, 0.25f);
    EXPECT_FLOAT_EQ(q[0].v, 0.5f);
    EXPECT_FLOAT_EQ(q[5].u, 0.75f);
    EXPECT_FLOAT_EQ(q[5].v, 0.f);

    spriteQuad(q, true);  // flipped: the texels on the right show on the left
    // Columns 0 to 19 are u 0 to 0.2, and u falls from 1 on the left to 0 on the right, so they
    // show at x 80 to 100.
    ASSERT_EQ(trimQuad(q, {0, 0, 20, 100}, 100, 100), QuadTrim::Trimmed);
    EXPECT_FLOAT_EQ(q[0].position.x, 80.f);
    EXPECT_FLOAT_EQ(q[1].position.x, 100.f);
}

TEST(PictureTrim, OtherQuadsAreLeftAsTheyAre) {
    Vertex q[6];
    spriteQuad(q);
    EXPECT_EQ(trimQuad(q, {0, 0, 100, 100}, 100, 100), QuadTrim::Unchanged) << "every texel used";
    EXPECT_EQ(trimQuad(q, {}, 100, 100), QuadTrim::Nothing) << "nothing used";
    // One corner alone gets another colour.
    q[0].color = Color4B{255, 0, 0, 255};
    EXPECT_EQ(trimQuad(q, {25, 0, 50, 50}, 100, 100), QuadTrim::Unchanged) << "colours vary across it";
    // Built afresh, or the odd colour left from the check before would give the same answer and
    // hide what the shape does.
    spriteQuad(q);
    // With the other corners at (0, 0), (100, 0) and (0, 100), a parallelogram needs this one at
    // (100, 100).
    q[5].position = Vec2(120, 100);
    EXPECT_EQ(trimQuad(q, {25, 0, 50, 50}, 100, 100), QuadTrim::Unchanged) << "not a parallelogram";
    // A sprite showing part of a sheet, away from the used texels.
    spriteQuad(q);
    // The quad now shows columns 0 to 24 of 100, while the used ones begin at 50.
    for (Vertex& v : q) v.u = v.u * 0.25f;
    EXPECT_EQ(trimQuad(q, {50, 0, 50, 100}, 100, 100), QuadTrim::Nothing);
}

class PictureTrimDrawn : public RenderFixture {};

// The same picture, cut or not, shows the same pixels; the cut one covers fewer.
TEST_F(PictureTrimDrawn, ACutPictureShowsWhatTheWholeOneShows) {
    // The texels run from (10, 4) to (15, 9). With one more on each side that is 8 x 8 of the 32 x
    // 16, the eighth named below.
    std::vector<SDL_Point> used;
    for (int i = 0; i < 6; ++i) used.push_back({10 + i, 4 + i});
    auto draw = [&](Uint32 format, std::vector<uint8_t>& pixels) {
        auto sprite = Sprite::createWithTexture(std::make_shared<Texture>("diagonal", pictureWith(32, 16, used, format), false));
        sprite->setScale(9.f);
        sprite->setRotation(20.f);
        sprite->setPosition(330, 470);
        scene->addChild(sprite);
        // A frame otherwise draws again only what changed; drawn whole, the two costs can be
        // compared.
        renderer->invalidate();
        renderer->drawFrame();
        double covered = renderer->lastFrameCost().pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->readPixels(pixels, w, h));
        // Removed, so that the next frame shows its own sprite alone.
        sprite->removeFromParent();
        return covered;
    };
    std::vector<uint8_t> cut, whole;
    double cutPixels = draw(SDL_PIXELFORMAT_RGBA32, cut);
    double wholePixels = draw(SDL_PIXELFORMAT_ARGB8888, whole);
    // The loop below indexes both frames by the size of one, so a difference must end the test
    // here.
    ASSERT_EQ(cut.size(), whole.size());
    int worst = 0;
    for (size_t i = 0; i < cut.size(); ++i) worst = std::max(worst, std::abs(int(cut[i]) - int(whole[i])));
    EXPECT_LE(worst, 2) << "the corners' interpolation may round a step apart";
    // The sprite covers about 2600 frame pixels, the eighth of it that is used about 330.
    EXPECT_LT(cutPixels, wholePixels - 1500);
}

// Draws its picture as a particle system does: quads of one command, each of its own colour,
// over the whole picture.
class PictureQuads : public Node {
public:
    explicit PictureQuads(std::shared_ptr<Texture> picture) : picture_(std::move(picture)) {}
    void draw(RenderQueue& queue, const AffineTransform& toWorld, const DrawState&) override {
        // Room for two quads of six vertices; the calls below must fill exactly these twelve.
        Vertex* out = queue.addTriangles(getGlobalZOrder(), picture_.get(), 12);
        auto quad = [&](Vec2 at, Color4B colour) {
            const float w = float(picture_->width()), h = float(picture_->height());
            // The corner's x and y go from 0 to 1 across the picture, y upwards, while v counts
            // from the top row, hence 1 - y.
            auto corner = [&](float x, float y) { return Vertex{toWorld.apply(at + Vec2(x * w, y * h)), colour, x, 1.f - y}; };
            for (const Vertex& v : {corner(0, 0), corner(1, 0), corner(0, 1), corner(0, 1), corner(1, 0), corner(1, 1)})
                *out++ = v;
        };
        quad(Vec2(0, 0), Color4B{255, 255, 255, 255});
        // Moved up 17, one more than the picture's 16 rows, so the two quads do not overlap.
        quad(Vec2(4, 17), Color4B{120, 255, 200, 190});
    }

private:
    // Shared, because draw gives the queue the bare pointer only.
    std::shared_ptr<Texture> picture_;
};

// A picture shading along its diagonal drawing, the rest of its canvas clear.
SDL_Surface* diagonalPicture(Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    for (int i = 0; i < 6; ++i) {
        // Two texels wide and a step further each row, so the drawing fills columns 10 to 16 and
        // rows 4 to 9. Alpha falls from 255 to 155, so partly transparent texels are compared as
        // well.
        SDL_Rect texel{10 + i, 4 + i, 2, 1};
        SDL_FillRect(s, &texel, SDL_MapRGBA(s->format, 255, Uint8(40 * i), Uint8(200 - 30 * i), Uint8(255 - 20 * i)));
    }
    return s;
}

// A mostly clear picture keeps on the device only the texels around its drawing, and every kind
// of draw of it, magnified with linear filtering, shows what the whole picture shows.
TEST_F(PictureTrimDrawn, ACopyOfTheUsedTexelsDrawsAsTheWholePicture) {
    using Make = std::function<std::shared_ptr<Node>(std::shared_ptr<Texture>)>;
    // Each entry builds its node from a texture given to it, so the same draw can be made once
    // from the cut picture and once from the whole.
    const std::pair<const char*, Make> draws[] = {
        {"a sprite",
         [](std::shared_ptr<Texture> t) {
             auto sprite = Sprite::createWithTexture(t);
             sprite->setScale(9.f);
             sprite->setRotation(20.f);
             return sprite;
         }},
        {"part of the picture, across its drawing's edge",
         [](std::shared_ptr<Texture> t) {
             auto sprite = Sprite::createWithTexture(t);
             // Starts at column 6, left of the kept texels, which begin at column 9, and ends
             // inside the drawing.
             sprite->setTextureRect(Rect(6, 2, 9, 6));
             sprite->setScale(14.f);
             return sprite;
         }},
        {"part of the picture, within its drawing",
         [](std::shared_ptr<Texture> t) {
             auto sprite = Sprite::createWithTexture(t);
             // Fractional edges, so the part begins and ends between texels.
             sprite->setTextureRect(Rect(11.5f, 5.25f, 3, 4));
             sprite->setScale(20.f);
             sprite->setFlippedX(true);
             return sprite;
         }},
        {"particle quads",
         [](std::shared_ptr<Texture> t) {
             auto quads = std::make_shared<PictureQuads>(t);
             quads->setScale(8.f);
             quads->setRotation(-15.f);
             return quads;
         }},
    };
    for (const auto& [name, make] : draws) {
        SCOPED_TRACE(name);
        // Make is captured by name because a lambda in C++17 cannot capture a structured binding
        // directly.
        auto frameOf = [&, make = make](Uint32 format, std::vector<uint8_t>& pixels, SDL_Point& copySize) {
            auto picture = std::make_shared<Texture>("diagonal", diagonalPicture(format), false);
            auto node = make(picture);
            node->setPosition(200, 380);
            scene->addChild(node);
            renderer->invalidate();
            renderer->drawFrame();
            int w = 0, h = 0;
            EXPECT_TRUE(renderer->readPixels(pixels, w, h));
            // Without a device copy the size stays 0 x 0 and the size checks below fail.
            copySize = {0, 0};
            auto* copy = static_cast<SDL_Texture*>(picture->device);
            if (copy) SDL_QueryTexture(copy, nullptr, nullptr, &copySize.x, &copySize.y);
            node->removeFromParent();
        };
        std::vector<uint8_t> cut, whole;
        SDL_Point cutCopy, wholeCopy;
        frameOf(SDL_PIXELFORMAT_RGBA32, cut, cutCopy);
        frameOf(SDL_PIXELFORMAT_ARGB8888, whole, wholeCopy);  // a format whose texels are all kept
        // Columns 10 to 16 and rows 4 to 9, with a texel more on each side, make 9 x 8.
        EXPECT_EQ(cutCopy.x, 9);
        EXPECT_EQ(cutCopy.y, 8);
        EXPECT_EQ(wholeCopy.x, 32);
        ASSERT_EQ(cut.size(), whole.size());
        int worst = 0, shown = 0;
        for (size_t i = 0; i < cut.size(); ++i) {
            worst = std::max(worst, std::abs(int(cut[i]) - int(whole[i])));
            // Looks at the red byte of each pixel, the first of four. Two black frames would agree
            // perfectly, so the count proves that something was drawn.
            shown += i % 4 == 0 && whole[i] != 0;
        }
        EXPECT_LE(worst, 2) << "the corners' interpolation may round a step apart";
        EXPECT_GT(shown, 40) << "the drawing shows";
    }
}

}  // namespace
}  // namespace eng
