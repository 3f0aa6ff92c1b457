// The renderer. Call flow of a frame:
//   draw → visit the scene that shows (during a fade the outgoing one while the overlay
//   darkens, the incoming one as it lifts) → sort by global z → start at the last opaque
//   picture that covers the whole frame (nothing below it can show, and no clear is needed)
//   → replay in runs of one picture and blend mode, leaving out what lies outside the frame or
//   is fully transparent → the fade overlay → the notification node, sorted and replayed on its
//   own. present() shows it; shots and captures read the back buffer before that.
#include "renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "../core/director.h"
#include "../core/log.h"
#include "../core/node.h"
#include "../core/render_queue.h"
#include "../core/scene.h"
#include "../core/texture.h"
#include "../core/view.h"

namespace eng {

namespace {

// The textures one renderer has uploaded. A texture that dies first releases its device copy
// through it; a renderer that dies first forgets every device copy it made.
struct UploadRegistry {
    SDL_Renderer* renderer = nullptr;
    std::unordered_set<const Texture*> textures;
};

enum class BlendMode { Opaque, Blend, Add };

SDL_BlendMode sdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

float cross(SDL_FPoint a, SDL_FPoint b, SDL_FPoint p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Whether the convex polygon (either winding) contains the point, its edges included.
bool convexContains(const SDL_FPoint* corners, int n, SDL_FPoint p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < n; ++i) {
        float c = cross(corners[i], corners[(i + 1) % n], p);
        anyPositive |= c > 0.f;
        anyNegative |= c < 0.f;
    }
    return !(anyPositive && anyNegative);
}

struct FrameMapping {
    float scaleX = 1.f, scaleY = 1.f;
    float offsetX = 0.f, offsetY = 0.f;
    float designHeight = 960.f;
};

bool isRendererOpenGL(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name).rfind("opengl", 0) == 0;
}

}  // namespace

struct Renderer::Impl {
    SDL_Window* window = nullptr;
    bool ownsWindow = false;
    SDL_Renderer* renderer = nullptr;
    int frameWidth = 0, frameHeight = 0;
    SDL_Rect frameRect{0, 0, 0, 0};  // empty: the whole output
    bool drawnOnce = false;
    bool backBufferHoldsFrame = false;  // drawn and not presented yet
    // An offscreen surface's swap does nothing, so nothing would ever make the GL driver finish
    // a frame and drop its commands: they pile up frame after frame unless it is made to.
    bool offscreen = false;
    void (*glFinish)() = nullptr;
    std::shared_ptr<UploadRegistry> uploads = std::make_shared<UploadRegistry>();
    RenderQueue queue;
    std::vector<SDL_Vertex> batch;
    FrameMapping mapping;
    FrameCost cost;
    bool touchShown = false;
    Vec2 touchAt;
    uint64_t scenesPrepared = 0;

    bool init(SDL_Window* w, bool owns);
    void destroy();
    bool updateFrameSize();
    void updateMapping();
    SDL_Texture* deviceTexture(const Texture* texture);
    SDL_FPoint toFrame(const Vertex& v) const;
    BlendMode blendOf(const DrawCommand& cmd) const;
    bool coversFrame(const DrawCommand& cmd) const;
    size_t firstVisible(const std::vector<DrawCommand>& commands) const;
    void replay(const std::vector<DrawCommand>& commands, size_t first);
    void flush(SDL_Texture* texture, BlendMode mode);
    void collect(Node* node);
    void drawFadeOverlay(float progress, Color3B color);
    void drawStage();
    void drawTouchMark();
    void uploadIncoming(Node* incoming);
};

bool Renderer::Impl::init(SDL_Window* w, bool owns) {
    window = w;
    ownsWindow = owns;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    renderer = SDL_GetRenderer(window);  // the one that drew the window's first frame
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        // A machine without OpenGL still gets pictures, only slower and without smoothing.
        log::warn("render", "no OpenGL renderer (%s); using any renderer", SDL_GetError());
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        log::error("render", "cannot create a renderer: %s", SDL_GetError());
        return false;
    }
    if (!isRendererOpenGL(renderer)) log::warn("render", "renderer is not OpenGL");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        Director::getInstance()->getTextureCache()->setLimits(std::min(info.max_texture_width, info.max_texture_height),
                                                              TextureCache::kDefaultMaxPixels);
    uploads->renderer = renderer;
    return true;
}

void Renderer::Impl::destroy() {
    for (const Texture* t : uploads->textures) {
        t->device = nullptr;
        t->releaseDevice = nullptr;
    }
    uploads->textures.clear();
    uploads->renderer = nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);  // takes every device texture with it
    renderer = nullptr;
    if (window && ownsWindow) SDL_DestroyWindow(window);
    window = nullptr;
}

bool Renderer::Impl::updateFrameSize() {
    int w = frameRect.w, h = frameRect.h;
    if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return false;
    if (w != frameWidth || h != frameHeight) drawnOnce = false;
    frameWidth = w;
    frameHeight = h;
    return true;
}

void Renderer::Impl::updateMapping() {
    Size design(640.f, 960.f);
    const Size frameSize{float(frameWidth), float(frameHeight)};
    float sx = frameSize.width / design.width, sy = frameSize.height / design.height;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        design = view->getDesignResolutionSize();
        Size viewFrame = view->getFrameSize();
        // The view's scale is for its frame; the output may be a different number of pixels
        // (a small offscreen frame, a window of high pixel density).
        sx = view->getScaleX() * (viewFrame.width > 0 ? frameSize.width / viewFrame.width : 1.f);
        sy = view->getScaleY() * (viewFrame.height > 0 ? frameSize.height / viewFrame.height : 1.f);
    }
    mapping.scaleX = sx;
    mapping.scaleY = sy;
    mapping.offsetX = (frameSize.width - design.width * sx) * 0.5f;
    mapping.offsetY = (frameSize.height - design.height * sy) * 0.5f;
    mapping.designHeight = design.height;
}

SDL_Texture* Renderer::Impl::deviceTexture(const Texture* texture) {
    if (!texture) return nullptr;
    if (texture->device && uploads->textures.count(texture)) return static_cast<SDL_Texture*>(texture->device);
    if (texture->device && texture->releaseDevice) texture->releaseDevice(texture->device);  // another renderer's
    SDL_Surface* pixels = texture->surface();
    if (!pixels) return nullptr;
    SDL_Texture* device = SDL_CreateTextureFromSurface(renderer, pixels);
    if (!device) {
        log::error("render", "cannot upload %s: %s", texture->key().c_str(), SDL_GetError());
        return nullptr;
    }
    texture->releasePixels();  // the GPU has its own copy now
    texture->device = device;
    std::weak_ptr<UploadRegistry> weak = uploads;
    texture->releaseDevice = [weak, texture](void* handle) {
        auto registry = weak.lock();
        if (!registry || !registry->renderer) return;  // the renderer already took it
        SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
        registry->textures.erase(texture);
        texture->device = nullptr;
    };
    uploads->textures.insert(texture);
    return device;
}

SDL_FPoint Renderer::Impl::toFrame(const Vertex& v) const {
    return {mapping.offsetX + v.position.x * mapping.scaleX,
            mapping.offsetY + (mapping.designHeight - v.position.y) * mapping.scaleY};
}

// Blending an opaque source gives the source itself: leave the blending out, which spares the
// rasteriser reading every pixel below.
BlendMode Renderer::Impl::blendOf(const DrawCommand& cmd) const {
    if (cmd.additive) return BlendMode::Add;
    if (cmd.texture && !cmd.texture->isOpaque()) return BlendMode::Blend;
    for (const Vertex& v : queue.verticesOf(cmd))
        if (v.color.a != 255) return BlendMode::Blend;
    return BlendMode::Opaque;
}

// A quad as the queue writes it (BL, BR, TL, TL, BR, TR), opaque, over every pixel centre.
bool Renderer::Impl::coversFrame(const DrawCommand& cmd) const {
    if (cmd.vertexCount != 6 || blendOf(cmd) != BlendMode::Opaque) return false;
    auto v = queue.verticesOf(cmd);
    const SDL_FPoint quad[4] = {toFrame(v[0]), toFrame(v[1]), toFrame(v[5]), toFrame(v[2])};
    const float right = float(frameWidth) - 0.5f, bottom = float(frameHeight) - 0.5f;
    for (SDL_FPoint p : {SDL_FPoint{0.5f, 0.5f}, SDL_FPoint{right, 0.5f}, SDL_FPoint{0.5f, bottom}, SDL_FPoint{right, bottom}})
        if (!convexContains(quad, 4, p)) return false;
    return true;
}

size_t Renderer::Impl::firstVisible(const std::vector<DrawCommand>& commands) const {
    for (size_t i = commands.size(); i-- > 0;)
        if (coversFrame(commands[i])) return i;
    return 0;
}

void Renderer::Impl::flush(SDL_Texture* texture, BlendMode mode) {
    if (batch.empty()) return;
    if (texture)
        SDL_SetTextureBlendMode(texture, sdlBlendMode(mode));
    else
        SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode(mode));
    SDL_RenderGeometry(renderer, texture, batch.data(), int(batch.size()), nullptr, 0);
    ++cost.drawCalls;
    batch.clear();
}

void Renderer::Impl::replay(const std::vector<DrawCommand>& commands, size_t first) {
    const Texture* currentSource = nullptr;
    SDL_Texture* current = nullptr;
    BlendMode currentMode = BlendMode::Blend;
    const float width = float(frameWidth), height = float(frameHeight);
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        if (cmd.vertexCount == 0) continue;
        // Runs of one picture are the usual case: its device copy is looked up once per run.
        SDL_Texture* texture = cmd.texture == currentSource ? current : deviceTexture(cmd.texture);
        if (cmd.texture && !texture) continue;  // a picture that cannot be uploaded shows nothing
        currentSource = cmd.texture;
        BlendMode mode = blendOf(cmd);
        if (texture != current || mode != currentMode) {
            flush(current, currentMode);
            current = texture;
            currentMode = mode;
        }
        size_t base = batch.size();
        batch.resize(base + cmd.vertexCount);
        SDL_Vertex* out = batch.data() + base;
        float minX = width, minY = height, maxX = 0.f, maxY = 0.f;
        bool anyAlpha = false;
        for (const Vertex& v : queue.verticesOf(cmd)) {
            out->position = toFrame(v);
            out->color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
            out->tex_coord.x = v.u;
            out->tex_coord.y = v.v;
            minX = std::min(minX, out->position.x);
            maxX = std::max(maxX, out->position.x);
            minY = std::min(minY, out->position.y);
            maxY = std::max(maxY, out->position.y);
            anyAlpha |= v.color.a != 0;
            ++out;
        }
        // Outside the frame, or nothing to add: no pixel would change.
        bool outside = maxX <= 0.f || maxY <= 0.f || minX >= width || minY >= height;
        if (outside || !anyAlpha) {
            batch.resize(base);
            continue;
        }
        float area = 0.f;
        for (size_t t = base; t + 3 <= batch.size(); t += 3)
            area += std::fabs(cross(batch[t].position, batch[t + 1].position, batch[t + 2].position)) * 0.5f;
        float clipped = (std::min(maxX, width) - std::max(minX, 0.f)) * (std::min(maxY, height) - std::max(minY, 0.f));
        cost.pixels += std::min(area, clipped);
    }
    flush(current, currentMode);
}

void Renderer::Impl::collect(Node* node) {
    queue.clear();
    node->visit(queue, AffineTransform::identity(), DrawState{});
    queue.sort();
}

void Renderer::Impl::drawFadeOverlay(float progress, Color3B color) {
    float alpha = 1.f - std::fabs(2.f * progress - 1.f);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, Uint8(std::lround(std::clamp(alpha, 0.f, 1.f) * 255.f)));
    SDL_RenderFillRect(renderer, nullptr);
    ++cost.drawCalls;
    cost.pixels += double(frameWidth) * frameHeight;
}

// A fingertip: a translucent white disc in a plum ring, seen on light and dark art alike.
void Renderer::Impl::drawTouchMark() {
    constexpr int kSides = 24;
    constexpr float kTurn = 6.2831853f;
    auto disc = [&](float radius, SDL_Color fill) {
        auto rim = [&](int i) {
            float a = kTurn * float(i) / kSides;
            return SDL_Vertex{toFrame(Vertex{touchAt + Vec2(std::cos(a), std::sin(a)) * radius, {}}), fill, {0, 0}};
        };
        const SDL_Vertex centre{toFrame(Vertex{touchAt, {}}), fill, {0, 0}};
        for (int i = 0; i < kSides; ++i) {
            batch.push_back(centre);
            batch.push_back(rim(i));
            batch.push_back(rim(i + 1));
        }
    };
    batch.clear();
    disc(26.f, SDL_Color{0x4a, 0x2f, 0x4f, 210});  // the house outline plum
    disc(21.f, SDL_Color{255, 255, 255, 170});
    flush(nullptr, BlendMode::Blend);
}

// The screen that comes in behind a fade is uploaded while the old one still shows, in the
// frame that built it, rather than all at once when the fade turns.
void Renderer::Impl::uploadIncoming(Node* incoming) {
    collect(incoming);
    const Texture* last = nullptr;
    for (const DrawCommand& cmd : queue.commands())
        if (cmd.texture && cmd.texture != last) deviceTexture(last = cmd.texture);
}

void Renderer::Impl::drawStage() {
    cost = FrameCost{};
    Director* director = Director::getInstance();
    Node* shown = director->getRunningScene();
    bool fading = director->isInTransition();
    float progress = fading ? director->getTransitionProgress() : 0.f;
    if (fading && progress < 0.5f && director->getOutgoingScene()) shown = director->getOutgoingScene();
    if (shown != director->getRunningScene() && scenesPrepared != director->getScenesEntered())
        uploadIncoming(director->getRunningScene());
    scenesPrepared = director->getScenesEntered();

    // A letterboxed frame draws inside its rectangle; the bars around it are cleared black.
    bool boxed = frameRect.w > 0 && frameRect.h > 0;
    SDL_RenderSetViewport(renderer, nullptr);
    size_t first = 0;
    bool covered = false;
    if (shown) {
        collect(shown);
        first = firstVisible(queue.commands());
        covered = first < queue.commands().size() && coversFrame(queue.commands()[first]);
    }
    if (!covered || boxed) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);  // the whole output, whatever the viewport
        ++cost.drawCalls;
        cost.pixels += double(frameWidth) * frameHeight;
    }
    if (boxed) SDL_RenderSetViewport(renderer, &frameRect);  // kept for the readback too
    if (shown) replay(queue.commands(), first);
    if (fading) drawFadeOverlay(progress, director->getTransitionColor());
    if (Node* notification = director->getNotificationNode()) {
        collect(notification);
        replay(queue.commands(), 0);
    }
    if (touchShown) drawTouchMark();
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() { impl_->destroy(); }

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Video stays initialised for the life of the process: starting the GL stack again for
    // every offscreen frame costs far more than keeping it.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("render", "cannot start video: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!window) {
        log::error("render", "cannot create a %dx%d offscreen window: %s", width, height, SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->impl_->init(window, true)) return nullptr;
    r->impl_->offscreen = true;
    r->impl_->glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return r;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->impl_->init(window, false)) return nullptr;
    return r;
}

void Renderer::draw() {
    Impl& im = *impl_;
    if (!im.renderer || !im.updateFrameSize()) return;
    im.updateMapping();
    im.drawStage();
    im.drawnOnce = true;
    im.backBufferHoldsFrame = true;
}

void Renderer::present() {
    Impl& im = *impl_;
    if (!im.renderer || !im.backBufferHoldsFrame) return;
    SDL_RenderPresent(im.renderer);
    if (im.offscreen && im.glFinish) im.glFinish();
    im.backBufferHoldsFrame = false;
}

Renderer::FrameCost Renderer::lastFrameCost() const { return impl_->cost; }

void Renderer::setFrameRect(int x, int y, int width, int height) {
    impl_->frameRect = SDL_Rect{x, y, std::max(width, 0), std::max(height, 0)};
}

void Renderer::showTouch(bool shown, Vec2 design) {
    impl_->touchShown = shown;
    impl_->touchAt = design;
}

bool Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Impl& im = *impl_;
    if (!im.renderer || !im.drawnOnce) return false;
    if (!im.backBufferHoldsFrame) {
        FrameCost kept = im.cost;
        draw();
        im.cost = kept;
    }
    width = im.frameWidth;
    height = im.frameHeight;
    rgba.resize(size_t(width) * size_t(height) * 4);
    if (SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        log::error("render", "cannot read the frame: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool Renderer::savePNG(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!readPixels(rgba, w, h)) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) log::warn("render", "cannot write %s: %s", path.c_str(), SDL_GetError());
    return ok;
}

SDL_Renderer* Renderer::sdlRenderer() const { return impl_->renderer; }

}  // namespace eng
