#include "engine/render/renderer.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/render_queue.h"
#include "render_fixture.h"

namespace eng {
namespace {

using namespace eng::testing;

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, AnchorPlacesTheSpriteAroundItsPosition) {
    struct Case {
        Vec2 anchor;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {{0.f, 0.f}, {390, 590}, {310, 470}},   // the sprite runs up and right of (320, 480)
        {{0.5f, 0.5f}, {250, 410}, {390, 590}},  // centred on it
        {{1.f, 1.f}, {250, 410}, {330, 490}},   // down and left of it
    };
    for (const Case& c : cases) {
        auto sprite = solidSprite(kRed, 160, 160);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(320, 480);
        scene->addChild(sprite);
        redraw();
        EXPECT_TRUE(near(pixelAt(c.inside.x, c.inside.y), kRed)) << c.anchor.x << " inside";
        EXPECT_TRUE(near(pixelAt(c.outside.x, c.outside.y), {0, 0, 0, 255})) << c.anchor.x << " outside";
        sprite->removeFromParent();
    }
}

TEST_F(RendererTest, PositiveRotationTurnsClockwiseOnScreen) {
    // A bar pointing right from (320, 480), turned a quarter: it points down.
    auto bar = solidSprite(kRed, 300, 60);
    bar->setAnchorPoint(Vec2(0.f, 0.5f));
    bar->setPosition(320, 480);
    bar->setRotation(90.f);
    scene->addChild(bar);
    EXPECT_TRUE(near(pixelAt(322, 300), kRed));
    EXPECT_TRUE(near(pixelAt(450, 482), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixelAt(322, 660), {0, 0, 0, 255}));
}

TEST_F(RendererTest, SkewShearsAlongTheOtherAxis) {
    // skewX leans the square's top edge sideways while its bottom edge stays.
    auto square = solidSprite(kRed, 200, 200);
    square->setAnchorPoint(Vec2(0.f, 0.f));
    square->setPosition(200, 200);
    square->setSkewX(30.f);
    scene->addChild(square);
    Color4B bottomLeft = pixelAt(210, 210), topLeft = pixelAt(210, 390);
    EXPECT_TRUE(near(bottomLeft, kRed)) << bottomLeft;
    EXPECT_FALSE(near(topLeft, kRed)) << topLeft;
    Color4B beyondTopRight = pixelAt(440, 390);
    EXPECT_TRUE(near(beyondTopRight, kRed)) << beyondTopRight;
}

TEST_F(RendererTest, LocalAndGlobalZOrderDecideWhatIsOnTop) {
    struct Case {
        const char* name;
        int redLocalZ, greenLocalZ;
        float redGlobalZ, greenGlobalZ;
        Color4B onTop;
    };
    const Case cases[] = {
        {"later arrival on top", 0, 0, 0.f, 0.f, kGreen},
        {"higher local z on top", 1, 0, 0.f, 0.f, kRed},
        {"global z beats the tree", 0, 5, 1.f, 0.f, kRed},
        {"equal global z keeps tree order", 0, 0, 2.f, 2.f, kGreen},
    };
    for (const Case& c : cases) {
        auto holder = Node::create();
        auto red = solidSprite(kRed, 200, 200);
        auto green = solidSprite(kGreen, 200, 200);
        red->setPosition(320, 480);
        green->setPosition(320, 480);
        red->setGlobalZOrder(c.redGlobalZ);
        green->setGlobalZOrder(c.greenGlobalZ);
        holder->addChild(red, c.redLocalZ);
        holder->addChild(green, c.greenLocalZ);
        scene->addChild(holder);
        redraw();
        EXPECT_TRUE(near(pixelAt(320, 480), c.onTop)) << c.name << ": " << pixelAt(320, 480);
        holder->removeFromParent();
    }
}

TEST_F(RendererTest, OpacityCascadesAndTintMultiplies) {
    struct Case {
        const char* name;
        uint8_t parentOpacity, childOpacity;
        Color3B parentColour, childColour;
        Color4B expected;
    };
    const Case cases[] = {
        {"half-transparent parent", 128, 255, Color3B::white(), Color3B::white(), {128, 128, 128, 255}},
        {"half of half", 128, 128, Color3B::white(), Color3B::white(), {64, 64, 64, 255}},
        {"tinted child", 255, 255, Color3B::white(), {255, 128, 0}, {255, 128, 0, 255}},
        {"tints multiply down the tree", 255, 255, {255, 0, 255}, {255, 255, 0}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        auto parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        parent->setColor(c.parentColour);
        auto child = solidSprite(kWhite, 200, 200);
        child->setPosition(320, 480);
        child->setOpacity(c.childOpacity);
        child->setColor(c.childColour);
        parent->addChild(child);
        scene->addChild(parent);
        redraw();
        EXPECT_TRUE(near(pixelAt(320, 480), c.expected)) << c.name << ": " << pixelAt(320, 480);
        parent->removeFromParent();
    }
}

// A fade to black darkens the screen's own colours; another colour is an overlay over it.
TEST_F(RendererTest, FadeDarkensTheOutgoingSceneAndLiftsOffTheIncoming) {
    const double frame = double(kFrameWidth) * kFrameHeight;
    struct Stage {
        float progress;
        Color4B expected;
        double pixels;
    };
    struct Fade {
        Color3B colour;
        std::vector<Stage> stages;
    };
    const Fade fades[] = {
        {Color3B::black(),
         {
             {0.25f, {96, 96, 96, 255}, 2 * frame},  // the outgoing white under its grey layer, half dark
             {0.5f, {0, 0, 0, 255}, frame},         // all dark: the clear alone
             {0.75f, {0, 128, 0, 255}, frame},      // the incoming green, half lit
         }},
        {Color3B{255, 0, 255},
         {
             {0.25f, {223, 96, 223, 255}, 3 * frame},  // the white and its layer, then the overlay
             {0.75f, {128, 128, 128, 255}, 2 * frame},  // green, half under magenta
         }},
    };
    for (const Fade& fade : fades) {
        Director* d = Director::getInstance();
        d->reset();
        scene = Scene::create();
        d->runWithScene(scene);
        auto white = solidSprite(kWhite, 640, 960);
        white->setPosition(320, 480);
        scene->addChild(white);
        auto square = solidSprite({128, 128, 128, 128}, 640, 960);  // a translucent layer blends the same
        square->setPosition(320, 480);
        scene->addChild(square);
        auto incoming = Scene::create();
        auto green = solidSprite(kGreen, 640, 960);
        green->setPosition(320, 480);
        incoming->addChild(green);
        d->replaceSceneWithFade(incoming, 1.f, fade.colour);
        float at = 0.f;
        for (const Stage& s : fade.stages) {
            d->step(s.progress - at);
            at = s.progress;
            ASSERT_TRUE(d->isInTransition());
            redraw();
            EXPECT_TRUE(near(pixelAt(320, 480), s.expected, 10)) << s.progress << ": " << pixelAt(320, 480);
            EXPECT_NEAR(renderer->lastFrameCost().pixels, s.pixels, 1.0) << s.progress;
        }
    }
}

TEST_F(RendererTest, NotificationNodeDrawsAboveTheFade) {
    auto banner = solidSprite(kBlue, 640, 100);
    banner->setAnchorPoint(Vec2(0.f, 1.f));
    banner->setPosition(0, 960);
    auto notification = Node::create();
    notification->addChild(banner);
    Director* d = Director::getInstance();
    d->setNotificationNode(notification);
    d->replaceSceneWithFade(Scene::create(), 1.f, Color3B::black());
    d->step(0.5f);
    EXPECT_TRUE(near(pixelAt(320, 930), kBlue)) << pixelAt(320, 930);
}

// Draws untextured triangles: one solid quad, additive or not.
class SolidQuad : public Node {
public:
    SolidQuad(Color4B colour, bool additive) : colour_(colour), additive_(additive) { setContentSize(Size(200, 200)); }
    void draw(RenderQueue& queue, const AffineTransform& toWorld, const DrawState&) override {
        Vertex bl{toWorld.apply(Vec2(0, 0)), colour_}, br{toWorld.apply(Vec2(200, 0)), colour_};
        Vertex tl{toWorld.apply(Vec2(0, 200)), colour_}, tr{toWorld.apply(Vec2(200, 200)), colour_};
        queue.addTriangles(getGlobalZOrder(), nullptr, {bl, br, tl, tl, br, tr}, additive_);
    }

private:
    Color4B colour_;
    bool additive_;
};

TEST_F(RendererTest, UntexturedTrianglesDrawSolidAndAdditiveOnesAddLight) {
    auto red = std::make_shared<SolidQuad>(kRed, false);
    auto green = std::make_shared<SolidQuad>(kGreen, true);
    red->setPosition(200, 400);
    green->setPosition(300, 400);  // overlaps the red one over x 300..400
    scene->addChild(red);
    scene->addChild(green);
    EXPECT_TRUE(near(pixelAt(250, 500), kRed));
    EXPECT_TRUE(near(pixelAt(350, 500), {255, 255, 0, 255})) << pixelAt(350, 500);
    EXPECT_TRUE(near(pixelAt(450, 500), kGreen));
}

// Level 1 kept the pictures of its finished steps on the device while the map faded in.
TEST_F(RendererTest, AScreenFadingOutKeepsTheDeviceCopiesOfWhatItDrawsOnly) {
    auto shown = solidSprite(kRed, 100, 100);
    shown->setPosition(320, 480);
    auto away = solidSprite(kBlue, 100, 100);
    away->setPosition(100, 480);
    scene->addChild(shown);
    scene->addChild(away);
    draw();
    const Texture* awayTexture = away->getTexture().get();
    ASSERT_NE(shown->getTexture()->device, nullptr);
    ASSERT_NE(awayTexture->device, nullptr);
    const float awayScale = away->getScaleX();
    away->setScale(0);  // a finished step, shrunk away

    Director* d = Director::getInstance();
    d->replaceSceneWithFade(Scene::create(), 1.f, Color3B::black());
    d->step(1.f / 30.f);
    redraw();
    EXPECT_GT(pixelAt(320, 480).r, 200);  // the overlay has only begun
    EXPECT_NE(shown->getTexture()->device, nullptr);
    EXPECT_EQ(awayTexture->device, nullptr);
    // Still showing nothing, it is not made again (from its file, on this thread: 36 ms for
    // level 1's hidden pieces in the frame after the map was built).
    d->step(1.f / 30.f);
    redraw();
    EXPECT_GT(pixelAt(320, 480).r, 200);
    EXPECT_EQ(awayTexture->device, nullptr);

    away->setScale(awayScale);  // shown after all: uploaded again
    d->step(1.f / 30.f);
    redraw();
    EXPECT_GT(pixelAt(100, 480).b, 200);
    EXPECT_NE(awayTexture->device, nullptr);
}

// Without a GPU a depth buffer is memory the size of the frame, and nothing here reads one.
TEST_F(RendererTest, TheFrameHasNoDepthOrStencilBuffer) {
    auto getIntegers = reinterpret_cast<void (*)(unsigned, int*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    ASSERT_NE(getIntegers, nullptr);
    int depthBits = -1, stencilBits = -1;
    getIntegers(0x0D56, &depthBits);    // GL_DEPTH_BITS
    getIntegers(0x0D57, &stencilBits);  // GL_STENCIL_BITS
    EXPECT_EQ(depthBits, 0);
    EXPECT_EQ(stencilBits, 0);
}

TEST_F(RendererTest, TexturesAndRenderersMayEndInEitherOrder) {
    auto texture = solidTexture(kRed);
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setScale(20.f);
    sprite->setPosition(320, 480);
    scene->addChild(sprite);
    draw();
    EXPECT_NE(texture->device, nullptr);

    // The renderer goes first: the texture forgets its device copy and uploads again.
    renderer = Renderer::createOffscreen(kFrameWidth, kFrameHeight);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(texture->device, nullptr);
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), kRed));

    // The texture goes first, while the renderer keeps drawing.
    sprite->removeFromParent();
    sprite.reset();
    texture.reset();
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), {0, 0, 0, 255}));
}

// Without a GPU every pixel costs: what nobody could see is left out of the frame.
TEST_F(RendererTest, WhatCannotBeSeenIsNotDrawn) {
    auto below = solidSprite(kRed, 200, 200);
    below->setPosition(320, 480);
    auto offFrame = solidSprite(kGreen, 100, 100);
    offFrame->setPosition(-200, 480);
    auto faded = Node::create();
    faded->setOpacity(0);
    faded->addChild(solidSprite(kGreen, 100, 100));
    auto wall = solidSprite(kBlue, 640, 960);
    wall->setAnchorPoint(Vec2(0.f, 0.f));
    for (auto node : std::initializer_list<std::shared_ptr<Node>>{below, offFrame, faded}) scene->addChild(node);
    scene->addChild(wall, 1);

    struct Case {
        uint8_t wallOpacity;
        float wallScale;
        Color4B seen;
        int drawCalls;
        double pixels;
    };
    const double frame = double(kFrameWidth) * kFrameHeight, square = 50.0 * 50.0;
    const Case cases[] = {
        {255, 1.f, kBlue, 1, frame},                                   // the opaque wall alone: nothing under it
        {128, 1.f, Color4B{127, 0, 128, 255}, 3, frame + square + frame},  // the clear, the square, the wall
        {255, 0.f, kRed, 2, frame + square},  // shrunk to a point, the wall covers nothing
    };
    const float wallScaleX = wall->getScaleX(), wallScaleY = wall->getScaleY();
    for (const Case& c : cases) {
        wall->setOpacity(c.wallOpacity);
        wall->setScaleX(wallScaleX * c.wallScale);
        wall->setScaleY(wallScaleY * c.wallScale);
        redraw();
        EXPECT_TRUE(near(pixelAt(320, 480), c.seen, 8)) << pixelAt(320, 480);
        Renderer::FrameCost cost = renderer->lastFrameCost();
        EXPECT_EQ(cost.drawCalls, c.drawCalls) << int(c.wallOpacity) << " " << c.wallScale;
        EXPECT_NEAR(cost.pixels, c.pixels, 1.0) << int(c.wallOpacity) << " " << c.wallScale;
    }
    // A frame rectangle that fills the output (a window of the frame's own size) leaves no bars
    // to clear: the opaque wall is still all there is.
    wall->setOpacity(255);
    wall->setScaleX(wallScaleX);
    wall->setScaleY(wallScaleY);
    renderer->setFrameRect(0, 0, kFrameWidth, kFrameHeight);
    redraw();
    EXPECT_TRUE(near(pixelAt(320, 480), kBlue, 8)) << pixelAt(320, 480);
    EXPECT_EQ(renderer->lastFrameCost().drawCalls, 1);
    EXPECT_NEAR(renderer->lastFrameCost().pixels, frame, 1.0);
}

TEST_F(RendererTest, ReadPixelsGivesTheFrameTopRowFirst) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_FALSE(renderer->readPixels(rgba, w, h)) << "nothing drawn yet";
    auto top = solidSprite(kRed, 640, 480);
    top->setAnchorPoint(Vec2(0.f, 0.f));
    top->setPosition(0, 480);
    scene->addChild(top);
    renderer->drawFrame();
    ASSERT_TRUE(renderer->readPixels(rgba, w, h));
    EXPECT_EQ(w, kFrameWidth);
    EXPECT_EQ(h, kFrameHeight);
    EXPECT_EQ(rgba[0], 255);                            // first row: red
    EXPECT_EQ(rgba[rgba.size() - 4], 0);                // last row: black
}

// Particles as a particle system draws them: one command of many small quads.
class Sparks : public Node {
public:
    std::vector<Vec2> at;
    void draw(RenderQueue& queue, const AffineTransform&, const DrawState&) override {
        const Color4B colour{255, 255, 0, 200};
        Vertex* out = queue.addTriangles(getGlobalZOrder(), nullptr, 6 * at.size());
        for (Vec2 p : at) {
            Vertex bl{p, colour}, br{p + Vec2(16, 0), colour}, tl{p + Vec2(0, 16), colour}, tr{p + Vec2(16, 16), colour};
            for (const Vertex& v : {bl, br, tl, tl, br, tr}) *out++ = v;
        }
    }
};

// The offscreen surface keeps the frame: a frame draws again only what changed, and ends up
// exactly as a frame drawn whole.
// One picture drawn twice in a frame: stretched, it is filtered; texel on pixel, each pixel is
// its texel. Whichever the picture was drawn last, the other draw keeps its own filtering.
TEST_F(RendererTest, APictureOnThePixelGridShowsItsTexelsAndStretchedItIsStillFiltered) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    auto* texels = static_cast<Uint32*>(s->pixels);
    texels[0] = SDL_MapRGBA(s->format, 255, 0, 0, 255);
    texels[1] = SDL_MapRGBA(s->format, 0, 0, 255, 255);
    auto picture = std::make_shared<Texture>("two texels", s, false);
    auto stretched = Sprite::createWithTexture(picture);
    stretched->setScale(80.f);  // 40 x 20 frame pixels, a blend of the two between them
    stretched->setPosition(320, 200);
    auto exact = Sprite::createWithTexture(picture);
    exact->setScale(4.f);  // a texel a frame pixel, its corners on whole pixels
    exact->setPosition(104, 702);
    scene->addChild(stretched);
    scene->addChild(exact);
    for (int frame = 0; frame < 2; ++frame) {
        redraw();
        Color4B middle = pixelAt(320, 200);
        EXPECT_TRUE(middle.r > 60 && middle.r < 200 && middle.b > 60 && middle.b < 200) << "frame " << frame;
        if (frame == 0) {
            EXPECT_TRUE(pixelAt(101, 701) == kRed);
            EXPECT_TRUE(pixelAt(105, 701) == kBlue);
        }
        exact->setVisible(false);  // next frame: the stretched one alone, after an exact draw
        renderer->invalidate();
    }
}

TEST_F(RendererTest, OnlyWhatChangedIsDrawnAgainAndTheFrameIsTheSameAsDrawnWhole) {
    auto backdrop = solidSprite(kBlue, 640, 960);
    backdrop->setAnchorPoint(Vec2(0.f, 0.f));
    backdrop->setOpacity(200);  // the clear shows through
    auto moving = solidSprite(kRed, 60, 60);
    moving->setPosition(100, 100);
    moving->setRotation(10.f);
    auto fading = solidSprite(kGreen, 80, 80);
    fading->setPosition(500, 800);
    auto covered = solidSprite(kWhite, 40, 40);
    covered->setPosition(320, 480);
    auto cover = solidSprite(kRed, 100, 100);
    cover->setPosition(330, 480);
    cover->setOpacity(128);
    auto hidden = solidSprite(kGreen, 20, 20);
    hidden->setPosition(150, 700);
    auto lid = solidSprite(kWhite, 160, 160);  // opaque, over the hidden one
    lid->setPosition(150, 700);
    auto sparks = std::make_shared<Sparks>();
    sparks->at = {{20, 20}, {600, 900}, {40, 900}};  // spread over the whole frame
    for (auto node : std::initializer_list<std::shared_ptr<Node>>{backdrop, moving, fading, covered, cover, hidden, lid, sparks})
        scene->addChild(node);
    renderer->drawFrame();

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"a sprite moves", [&] { moving->setPosition(130, 110); }},
        {"a sprite fades", [&] { fading->setOpacity(90); }},
        {"a sprite under another moves", [&] { covered->setPosition(300, 470); }},
        {"a sprite under an opaque one moves", [&] { hidden->setPosition(160, 690); }},
        {"a sprite goes", [&] { fading->removeFromParent(); }},
        {"a sprite comes", [&] { scene->addChild(solidSprite(kGreen, 30, 30)); }},
        {"a particle moves", [&] { sparks->at[1] = Vec2(590, 880); }},
    };
    const double frame = double(kFrameWidth) * kFrameHeight;
    for (const Step& step : steps) {
        step.change();
        renderer->drawFrame();
        Renderer::FrameCost cost = renderer->lastFrameCost();
        std::vector<uint8_t> changed, whole;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->readPixels(changed, w, h));
        renderer->invalidate();
        renderer->drawFrame();
        ASSERT_TRUE(renderer->readPixels(whole, w, h));
        EXPECT_TRUE(changed == whole) << step.name;
        EXPECT_LT(cost.pixels, 0.25 * frame) << step.name;
        if (std::string(step.name) == "nothing") {
            EXPECT_EQ(cost.drawCalls, 0);
        }
        if (std::string(step.name) == "a sprite under an opaque one moves") {
            EXPECT_EQ(cost.drawCalls, 1) << "the opaque one alone, over the part";
        }
    }
}

// A picture of w x h texels in shaded colours: clear at its edge, then a ring of rising alpha,
// fully opaque inside it; or, when asked for, a narrow opaque ring around a clear hole (the
// hair around a face).
std::shared_ptr<Texture> pictureWithOpaqueMiddle(int w, int h, bool hole) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t ring[] = {0, 0, 60, 120, 180, 240};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t in = size_t(std::min({x, y, w - 1 - x, h - 1 - y}));
            const bool inHole = hole && in >= 12;
            const uint8_t alpha = in < sizeof ring ? ring[in] : inHole ? 0 : 255;
            static_cast<Uint32*>(s->pixels)[y * w + x] =
                SDL_MapRGBA(s->format, uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t((x * 7 + y * 13) % 256), alpha);
        }
    return std::make_shared<Texture>("opaque middle", s, false);
}

// A big picture blended at full alpha is drawn without blending where it shows its opaque
// texels alone, and not at all where it shows clear ones alone: turned, scaled, mirrored or on
// the pixel grid, the frame is the one blending it whole gives, byte for byte, for fewer
// blended pixels. A part that changes within the opaque middle is drawn from the picture
// alone; one within the hole, without it.
TEST_F(RendererTest, AnOpaqueMiddleIsDrawnUnblendedAndTheFrameStaysTheSame) {
    auto wall = solidSprite(kBlue, 640, 960);
    wall->setAnchorPoint(Vec2(0.f, 0.f));
    auto under = solidSprite(kRed, 200, 40);  // shows through the ring
    under->setPosition(320, 200);
    auto moving = solidSprite(kGreen, 20, 20);
    scene->addChild(wall);
    scene->addChild(under);
    scene->addChild(moving);
    struct Case {
        const char* name;
        int texels, rows;
        float scaleX, scaleY, rotation;
        bool hole = false;
    };
    const Case cases[] = {
        {"turned and enlarged", 100, 140, 6.f, 6.4f, 6.f},
        {"turned back and shrunk", 200, 240, 2.8f, 2.8f, -3.f},
        {"mirrored and turned", 120, 150, -5.f, 5.f, 5.f},
        {"upright, a texel a pixel", 140, 180, 4.f, 4.f, 0.f},
        {"upright, enlarged a quarter", 112, 176, 5.f, 5.f, 0.f},  // the middle's edge between pixel centres
        {"a ring around a hole, turned", 128, 190, 5.f, 5.f, 3.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = Sprite::createWithTexture(pictureWithOpaqueMiddle(c.texels, c.rows, c.hole));
        picture->setPosition(320, 480);
        picture->setScaleX(c.scaleX);
        picture->setScaleY(c.scaleY);
        picture->setRotation(c.rotation);
        scene->addChild(picture, 1);
        moving->setPosition(300, 500);
        std::vector<uint8_t> spared, whole;
        int w = 0, h = 0;
        Renderer::FrameCost costs[2];
        for (bool unblended : {true, false}) {
            renderer->setOpaqueMiddlesUnblended(unblended);
            renderer->invalidate();
            renderer->drawFrame();
            costs[unblended ? 0 : 1] = renderer->lastFrameCost();
            ASSERT_TRUE(renderer->readPixels(unblended ? spared : whole, w, h));
        }
        EXPECT_TRUE(spared == whole);
        EXPECT_NEAR(costs[0].pixels, costs[1].pixels, 1.0);
        EXPECT_LT(costs[0].blendedPixels, costs[1].blendedPixels - 16 * 1024);
        EXPECT_LE(costs[0].drawCalls, costs[1].drawCalls + (c.hole ? 7 : 4))
            << "the middle and the pieces around it (and the hole), in place of one";

        renderer->setOpaqueMiddlesUnblended(true);
        renderer->invalidate();
        renderer->drawFrame();
        moving->setPosition(310, 490);  // under the middle
        renderer->drawFrame();
        EXPECT_EQ(renderer->lastFrameCost().drawCalls, c.hole ? 2 : 1)
            << "over the part, the picture's middle alone; in its hole, what lies below without it";
        EXPECT_EQ(renderer->lastFrameCost().blendedPixels, 0);
        ASSERT_TRUE(renderer->readPixels(spared, w, h));
        renderer->setOpaqueMiddlesUnblended(false);
        renderer->invalidate();
        renderer->drawFrame();
        ASSERT_TRUE(renderer->readPixels(whole, w, h));
        EXPECT_TRUE(spared == whole);
        picture->removeFromParent();
    }
}

}  // namespace
}  // namespace eng
