// N rotated, alpha-blended 128 x 128 sprites in a 640 x 960 offscreen frame, drawn through the
// engine (visit, sort, batch, frame copy, present) and the same quads through raw
// SDL_RenderGeometry on the same renderer. Each frame ends with a one-pixel readback so the GPU
// (llvmpipe, here) has really finished. Counters: engine_ms, raw_ms, engine_over_raw; and
// sprites_in_33ms, the most sprites whose engine frame still fits 33 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/render_queue.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/render/renderer.h"

using namespace eng;

namespace {

constexpr int kWidth = 640, kHeight = 960;

std::shared_ptr<Texture> softSquare() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 128; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < 128; ++x) {
            uint8_t* p = row + x * 4;
            p[0] = uint8_t(x * 2);
            p[1] = uint8_t(y * 2);
            p[2] = 200;
            p[3] = uint8_t(96 + (x + y) / 2);  // partly transparent everywhere: every pixel blends
        }
    }
    return std::make_shared<Texture>("bench", s, false);
}

class SpriteFrame {
public:
    SpriteFrame() {
        log::setQuiet(true);
        Director* d = Director::getInstance();
        d->reset();
        auto view = std::make_shared<GLView>("bench");
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ExactFit);
        d->setOpenGLView(view);
        renderer_ = Renderer::createOffscreen(kWidth, kHeight);
        texture_ = softSquare();
    }
    ~SpriteFrame() {
        scene_.reset();
        Director::getInstance()->reset();
        texture_.reset();
        renderer_.reset();
    }
    bool ok() const { return renderer_ != nullptr; }

    void build(int n) {
        scene_ = Scene::create();
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / float(1u << 24);
        };
        for (int i = 0; i < n; ++i) {
            auto sprite = Sprite::createWithTexture(texture_);
            sprite->setPosition(next() * kWidth, next() * kHeight);
            sprite->setRotation(next() * 360.f);
            scene_->addChild(sprite);
        }
        Director::getInstance()->replaceScene(scene_);
        Director::getInstance()->step(0.f);
        engineFrame();  // uploads the texture

        // The raw path gets the very same quads, in frame pixels.
        RenderQueue queue;
        scene_->visit(queue, AffineTransform::identity(), DrawState{});
        raw_.clear();
        for (const DrawCommand& cmd : queue.commands())
            for (const Vertex& v : queue.verticesOf(cmd))
                raw_.push_back({{v.position.x, float(kHeight) - v.position.y},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {v.u, v.v}});
    }

    double engineFrame() {
        // The stage never changes here, and an unchanged frame is not drawn again: every frame is
        // drawn whole, as the raw path draws it.
        renderer_->invalidate();
        auto start = std::chrono::steady_clock::now();
        renderer_->drawFrame();
        finish();
        return millisecondsSince(start);
    }

    double rawFrame() {
        SDL_Renderer* r = renderer_->sdlRenderer();
        auto* device = static_cast<SDL_Texture*>(texture_->device);
        auto start = std::chrono::steady_clock::now();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (size_t i = 0; i + 6 <= raw_.size(); i += 6) SDL_RenderGeometry(r, device, &raw_[i], 6, nullptr, 0);
        SDL_RenderPresent(r);
        finish();
        return millisecondsSince(start);
    }

private:
    void finish() {
        SDL_Rect one{0, 0, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer_->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    static double millisecondsSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Scene> scene_;
    std::vector<SDL_Vertex> raw_;
};

SpriteFrame& frame() {
    static SpriteFrame f;
    return f;
}

// Engine and raw frames alternate, so both see the same machine load.
void BM_EngineAgainstRaw(benchmark::State& state) {
    SpriteFrame& f = frame();
    if (!f.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    f.build(int(state.range(0)));
    double engine = 0, raw = 0;
    for (auto _ : state) {
        engine += f.engineFrame();
        raw += f.rawFrame();
    }
    double frames = double(state.iterations());
    state.counters["engine_ms"] = engine / frames;
    state.counters["raw_ms"] = raw / frames;
    state.counters["engine_over_raw"] = engine / raw;
}
BENCHMARK(BM_EngineAgainstRaw)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

double medianEngineFrame(SpriteFrame& f, int n) {
    f.build(n);
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) times.push_back(f.engineFrame());
    std::nth_element(times.begin(), times.begin() + 4, times.end());
    return times[4];
}

// The largest N (to within 2 %) whose median engine frame fits 33 ms.
void BM_SpritesIn33ms(benchmark::State& state) {
    SpriteFrame& f = frame();
    if (!f.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    int fits = 0;
    for (auto _ : state) {
        int low = 50, high = 100;
        while (medianEngineFrame(f, high) <= 33.0) {
            low = high;
            high *= 2;
        }
        while (high - low > std::max(low / 50, 1)) {
            int mid = (low + high) / 2;
            (medianEngineFrame(f, mid) <= 33.0 ? low : high) = mid;
        }
        fits = low;
    }
    state.counters["sprites_in_33ms"] = fits;
    std::printf("sprites in a 33 ms engine frame: %d\n", fits);
}
BENCHMARK(BM_SpritesIn33ms)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
