// The renderer. Call flow of a frame:
//   drawFrame → visit the scene that shows (during a fade the outgoing one while the overlay
//   darkens, the incoming one as it lifts) → sort by global z → replay in batches → the fade
//   overlay → the notification node, sorted and replayed on its own → copy the frame to the
//   window and present.
// The frame is drawn into a target texture first so that readPixels sees exactly the last frame
// whatever the window system does with the back buffer after a swap.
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
    SDL_Texture* frame = nullptr;
    int frameWidth = 0, frameHeight = 0;
    SDL_Rect frameRect{0, 0, 0, 0};  // empty: the whole output
    bool drawnOnce = false;
    std::shared_ptr<UploadRegistry> uploads = std::make_shared<UploadRegistry>();
    RenderQueue queue;
    std::vector<SDL_Vertex> batch;
    FrameMapping mapping;

    bool init(SDL_Window* w, bool owns);
    void destroy();
    bool ensureFrameTexture();
    void updateMapping();
    SDL_Texture* deviceTexture(const Texture* texture);
    void replay(const std::vector<DrawCommand>& commands);
    void flush(SDL_Texture* texture, bool additive);
    void drawNode(Node* node);
    void drawFadeOverlay(float progress, Color3B color);
};

bool Renderer::Impl::init(SDL_Window* w, bool owns) {
    window = w;
    ownsWindow = owns;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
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
    if (frame) SDL_DestroyTexture(frame);
    frame = nullptr;
    if (renderer) SDL_DestroyRenderer(renderer);  // takes every device texture with it
    renderer = nullptr;
    if (window && ownsWindow) SDL_DestroyWindow(window);
    window = nullptr;
}

bool Renderer::Impl::ensureFrameTexture() {
    int w = frameRect.w, h = frameRect.h;
    if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) return false;
    if (frame && w == frameWidth && h == frameHeight) return true;
    if (frame) SDL_DestroyTexture(frame);
    frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame) {
        log::error("render", "cannot create a %dx%d frame: %s", w, h, SDL_GetError());
        return false;
    }
    // The frame replaces the window's pixels; it is not blended over them.
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    frameWidth = w;
    frameHeight = h;
    drawnOnce = false;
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
    if (!texture || !texture->surface()) return nullptr;
    if (texture->device && uploads->textures.count(texture)) return static_cast<SDL_Texture*>(texture->device);
    if (texture->device && texture->releaseDevice) texture->releaseDevice(texture->device);  // another renderer's
    SDL_Texture* device = SDL_CreateTextureFromSurface(renderer, texture->surface());
    if (!device) {
        log::error("render", "cannot upload %s: %s", texture->key().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(device, SDL_BLENDMODE_BLEND);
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

void Renderer::Impl::flush(SDL_Texture* texture, bool additive) {
    if (batch.empty()) return;
    SDL_BlendMode mode = additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, texture, batch.data(), int(batch.size()), nullptr, 0);
    batch.clear();
}

void Renderer::Impl::replay(const std::vector<DrawCommand>& commands) {
    const FrameMapping m = mapping;
    const Texture* currentSource = nullptr;
    SDL_Texture* current = nullptr;
    bool currentAdditive = false;
    for (const DrawCommand& cmd : commands) {
        // Runs of one picture are the usual case: its device copy is looked up once per run.
        SDL_Texture* texture = cmd.texture == currentSource ? current : deviceTexture(cmd.texture);
        currentSource = cmd.texture;
        if (texture != current || cmd.additive != currentAdditive) {
            flush(current, currentAdditive);
            current = texture;
            currentAdditive = cmd.additive;
        }
        size_t base = batch.size();
        batch.resize(base + cmd.vertices.size());
        SDL_Vertex* out = batch.data() + base;
        for (const Vertex& v : cmd.vertices) {
            out->position.x = m.offsetX + v.position.x * m.scaleX;
            out->position.y = m.offsetY + (m.designHeight - v.position.y) * m.scaleY;
            out->color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
            out->tex_coord.x = v.u;
            out->tex_coord.y = v.v;
            ++out;
        }
    }
    flush(current, currentAdditive);
}

void Renderer::Impl::drawNode(Node* node) {
    queue.clear();
    node->visit(queue, AffineTransform::identity(), DrawState{});
    queue.sort();
    replay(queue.commands());
}

void Renderer::Impl::drawFadeOverlay(float progress, Color3B color) {
    float alpha = 1.f - std::fabs(2.f * progress - 1.f);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, Uint8(std::lround(std::clamp(alpha, 0.f, 1.f) * 255.f)));
    SDL_RenderFillRect(renderer, nullptr);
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
    return r;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->impl_->init(window, false)) return nullptr;
    return r;
}

void Renderer::setFrameRect(int x, int y, int width, int height) {
    impl_->frameRect = SDL_Rect{x, y, std::max(width, 0), std::max(height, 0)};
}

void Renderer::drawFrame() {
    Impl& im = *impl_;
    if (!im.renderer || !im.ensureFrameTexture()) return;
    im.updateMapping();
    SDL_SetRenderTarget(im.renderer, im.frame);
    SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
    SDL_RenderClear(im.renderer);

    Director* director = Director::getInstance();
    Node* shown = director->getRunningScene();
    bool fading = director->isInTransition();
    float progress = fading ? director->getTransitionProgress() : 0.f;
    if (fading && progress < 0.5f && director->getOutgoingScene()) shown = director->getOutgoingScene();
    if (shown) im.drawNode(shown);
    if (fading) im.drawFadeOverlay(progress, director->getTransitionColor());
    if (Node* notification = director->getNotificationNode()) im.drawNode(notification);

    SDL_SetRenderTarget(im.renderer, nullptr);
    bool boxed = im.frameRect.w > 0 && im.frameRect.h > 0;
    if (boxed) {
        SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
        SDL_RenderClear(im.renderer);
    }
    SDL_RenderCopy(im.renderer, im.frame, nullptr, boxed ? &im.frameRect : nullptr);
    SDL_RenderPresent(im.renderer);
    im.drawnOnce = true;
}

bool Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    Impl& im = *impl_;
    if (!im.renderer || !im.frame || !im.drawnOnce) return false;
    width = im.frameWidth;
    height = im.frameHeight;
    rgba.resize(size_t(width) * size_t(height) * 4);
    SDL_SetRenderTarget(im.renderer, im.frame);
    int rc = SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4);
    SDL_SetRenderTarget(im.renderer, nullptr);
    if (rc != 0) {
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
