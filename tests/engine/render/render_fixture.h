// A small offscreen frame showing a running scene, with pictures made in memory.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"

namespace eng::testing {

// The frame is a quarter of the design size, so a design point (x, y) is the pixel
// (x / 4, (960 - y) / 4).
constexpr int kFrameWidth = 160, kFrameHeight = 240;

inline std::shared_ptr<Texture> solidTexture(Color4B colour, int w = 8, int h = 8) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    return std::make_shared<Texture>("solid", s, false);
}

// A sprite of that design size in one colour.
inline std::shared_ptr<Sprite> solidSprite(Color4B colour, float w, float h) {
    auto sprite = Sprite::createWithTexture(solidTexture(colour));
    sprite->setScaleX(w / sprite->getContentSize().width);
    sprite->setScaleY(h / sprite->getContentSize().height);
    return sprite;
}

constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Director* d = Director::getInstance();
        d->reset();
        auto view = std::make_shared<GLView>("test");
        view->setFrameSize(kFrameWidth, kFrameHeight);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::ExactFit);
        d->setOpenGLView(view);
        renderer = Renderer::createOffscreen(kFrameWidth, kFrameHeight);
        ASSERT_TRUE(renderer);
        scene = Scene::create();
        d->runWithScene(scene);
    }
    void TearDown() override {
        renderer.reset();
        Director::getInstance()->reset();
    }

    // Draws a frame and reads the pixel under the design point.
    Color4B pixelAt(float x, float y) {
        if (!drawn_) draw();
        int px = int(x / 4.f), py = int((960.f - y) / 4.f);
        if (px < 0 || py < 0 || px >= width_ || py >= height_) return {};
        const uint8_t* p = pixels_.data() + (size_t(py) * size_t(width_) + size_t(px)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    void draw() {
        renderer->drawFrame();
        ASSERT_TRUE(renderer->readPixels(pixels_, width_, height_));
        drawn_ = true;
    }
    void redraw() { drawn_ = false; }

    std::unique_ptr<Renderer> renderer;
    std::shared_ptr<Scene> scene;

private:
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    bool drawn_ = false;
};

// Colours compare within a few steps: linear filtering and 8-bit blending round.
inline bool near(Color4B a, Color4B b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace eng::testing

namespace eng {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace eng
