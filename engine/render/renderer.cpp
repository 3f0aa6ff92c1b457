// The renderer. Call flow of a frame:
//   draw → visit the scene that shows (during a fade the outgoing one while the overlay
//   darkens, the incoming one as it lifts) → sort by global z → start at the last opaque
//   picture that covers the whole frame (nothing below it can show, and no clear is needed)
//   → the frame's draws in frame pixels, sprites cut to the texels their pictures use
//   (picture_trim.h) and every other draw to the texels its picture keeps (used_texels.h),
//   with texture coordinates into that device copy, leaving out what lies outside the frame,
//   is fully transparent or covers no area, darkened by a fade to black (or under another
//   colour's overlay) → the notification node, sorted on its own
//   → compared with the draws of the frame the back buffer holds (frame_damage.h) → replayed
//   in runs of one picture and blend mode: all of them, or within each changed part only.
//   present() shows it (only the changed parts where the back buffer is kept); shots and
//   captures read the back buffer before that.
#include "renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "../core/director.h"
#include "../core/log.h"
#include "../core/node.h"
#include "../core/render_queue.h"
#include "../core/scene.h"
#include "../core/texture.h"
#include "../core/view.h"
#include "frame_damage.h"
#include "picture_trim.h"
#include "rasteriser_threads.h"
#include "sub_buffer_present.h"
#include "texel_grid.h"

namespace eng {

namespace {

// What a frame of a fade's first half uploads of the incoming screen, at most (one picture
// more than that is not started): about a millisecond's copying into the GL driver.
constexpr double kIncomingUploadBytesPerFrame = 4 << 20;

// A blended picture is drawn in pieces, its opaque middle without blending and its clear hole
// left out, when each spares a twentieth of the frame's pixels (30 K of a 640 x 960 frame) and
// a good share of the draw's: each piece is a draw of its own, and the rasteriser sets up the
// quad's triangles again for each. At 20 K pixels the pieces cost the main menu about what
// they spared.
constexpr double kMinPlainFrameShare = 1.0 / 20.0;
constexpr double kMinPlainShare = 0.25;

bool worthPieces(const PixelRect& plain, double pixels, double framePixels) {
    return double(plain.area()) >= kMinPlainFrameShare * framePixels && double(plain.area()) >= kMinPlainShare * pixels;
}

enum class BlendMode { Opaque, Blend, Add };

// A picture's device copy: the number of its upload (a picture uploaded again, or another one
// at the same address, never passes for the one drawn before), the texels worth drawing, and
// the texels the copy holds, where a texture coordinate of the whole picture finds its texel.
struct Upload {
    uint64_t number = 0;
    PixelRect used, kept;
    PixelRect solid{}, clear{};  // its fully opaque and fully transparent texels, in the copy's texels
    bool cut = false;  // kept is not the whole picture
    float scaleU = 1.f, offsetU = 0.f, scaleV = 1.f, offsetV = 0.f;

    // Where a texture coordinate of the whole picture, within kept, lies in the copy; a
    // rounding beyond kept is drawn from the copy's edge.
    SDL_FPoint inCopy(float u, float v) const {
        if (!cut) return {u, v};
        return {std::clamp(u * scaleU - offsetU, 0.f, 1.f), std::clamp(v * scaleV - offsetV, 0.f, 1.f)};
    }
};

Upload uploadOf(uint64_t number, const Texture& texture) {
    Upload upload{number, texture.usedRect(), texture.keptRect()};
    const int width = texture.width(), height = texture.height();
    upload.cut = upload.kept != PixelRect{0, 0, width, height} && !upload.kept.empty();
    auto inCopy = [&](const PixelRect& texels) {
        const PixelRect within = texels.intersect(upload.kept);
        return within.empty() ? PixelRect{} : PixelRect{within.x - upload.kept.x, within.y - upload.kept.y, within.width, within.height};
    };
    upload.solid = inCopy(texture.solidRect());
    upload.clear = inCopy(texture.clearRect());
    if (upload.cut) {
        upload.scaleU = float(width) / float(upload.kept.width);
        upload.offsetU = float(upload.kept.x) / float(upload.kept.width);
        upload.scaleV = float(height) / float(upload.kept.height);
        upload.offsetV = float(upload.kept.y) / float(upload.kept.height);
    }
    return upload;
}

// The textures one renderer has uploaded. A texture that dies first releases its device copy
// through it; a renderer that dies first forgets every device copy it made.
struct UploadRegistry {
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Texture*, Upload> textures;
    uint64_t uploads = 0;
};

// One draw of a frame, in frame pixels.
struct FrameItem {
    enum class Kind { Clear, Fill, Geometry };
    Kind kind = Kind::Geometry;
    SDL_Texture* texture = nullptr;
    BlendMode mode = BlendMode::Blend;
    SDL_Color fill{0, 0, 0, 255};
    bool exact = false;             // its texels lie on the pixels: drawn without filtering
    PixelRect solid{};              // blended, the pixels where it shows only fully opaque texels,
    PixelRect clear{};              // and those where it shows only clear ones
    uint32_t first = 0, count = 0;  // geometry: its vertices in the frame's pool
    double area = 0;                // pixels covered
};

SDL_BlendMode sdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
        case BlendMode::Add: return SDL_BLENDMODE_ADD;
        default: return SDL_BLENDMODE_BLEND;
    }
}

float cross(SDL_FPoint a, SDL_FPoint b, SDL_FPoint p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Where triangles in frame pixels reach, and what they cover.
struct FrameReach {
    float minX, minY, maxX, maxY;
    double area = 0.0;
    bool anyAlpha = false;
};

FrameReach reachOf(const SDL_Vertex* v, uint32_t count, float width, float height) {
    FrameReach r{width, height, 0.f, 0.f};
    for (uint32_t i = 0; i < count; ++i) {
        r.minX = std::min(r.minX, v[i].position.x);
        r.maxX = std::max(r.maxX, v[i].position.x);
        r.minY = std::min(r.minY, v[i].position.y);
        r.maxY = std::max(r.maxY, v[i].position.y);
        r.anyAlpha |= v[i].color.a != 0;
    }
    for (uint32_t t = 0; t + 3 <= count; t += 3)
        r.area += std::fabs(cross(v[t].position, v[t + 1].position, v[t + 2].position)) * 0.5;
    return r;
}

// Outside the frame, nothing to add, or no area: no pixel would change.
bool canChangePixels(const FrameReach& r, float width, float height) {
    bool outside = r.maxX <= 0.f || r.maxY <= 0.f || r.minX >= width || r.minY >= height;
    return !outside && r.anyAlpha && r.area > 0.0;
}

// Whether the convex polygon (either winding) contains the point, its edges included. A point
// on every edge's line lies on a polygon without area (a sprite scaled to nothing), which
// contains nothing.
bool convexContains(const SDL_FPoint* corners, int n, SDL_FPoint p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < n; ++i) {
        float c = cross(corners[i], corners[(i + 1) % n], p);
        anyPositive |= c > 0.f;
        anyNegative |= c < 0.f;
    }
    return anyPositive != anyNegative;
}

// Whether the convex polygon contains the point inside its edges, off them: a pixel centre on
// an edge may fall to the neighbouring triangle's rasterisation or to none.
bool convexContainsStrictly(const SDL_FPoint* corners, int n, SDL_FPoint p) {
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < n; ++i) {
        float c = cross(corners[i], corners[(i + 1) % n], p);
        if (c == 0.f) return false;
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
    int outputWidth = 0, outputHeight = 0;
    SDL_Rect frameRect{0, 0, 0, 0};  // empty: the whole output
    bool drawnOnce = false;
    bool backBufferHoldsFrame = false;  // drawn and not presented yet, or kept across presents
    // An offscreen surface's swap does nothing, so nothing would ever make the GL driver finish
    // a frame and drop its commands: they pile up frame after frame unless it is made to.
    bool offscreen = false;
    void (*glFinish)() = nullptr;
    // The offscreen driver's one surface keeps the frame from one draw to the next.
    bool surfaceKeepsFrame = false;
    // A window whose back buffer is never swapped keeps its frame too.
    std::unique_ptr<SubBufferPresent> subBuffer;
    // The window changed its size, place or fullscreen state. The back buffer takes the
    // window's new size only once the X server has it and a swap has let the driver see it
    // (the size a change reports may come first, or never come, without a window manager):
    // until then a copy of the reported size would reach past the buffer, an X error that
    // ends the game. So frames are swapped whole until the drawable has the output's size.
    bool windowUnsettled = false;
    bool swappedSinceChange = false;
    std::shared_ptr<UploadRegistry> uploads = std::make_shared<UploadRegistry>();
    RenderQueue queue;
    FrameMapping mapping;
    FrameCost cost;

    // The frame being drawn, and what the back buffer holds.
    std::vector<FrameItem> items;
    std::vector<SDL_Vertex> vertices;
    std::vector<FrameDraw> draws, heldDraws;
    bool redrawWhole = true;  // the back buffer's frame is unknown
    // Drawn since the last present: what a present must show.
    bool unshownWhole = false;
    std::vector<PixelRect> unshown;
    std::vector<SDL_Vertex> batch;
    std::vector<PixelRect> pieces;  // of a picture drawn around its plain texels
    std::vector<Vertex> clipped;  // a draw's triangles cut to its picture's copy
    bool touchShown = false;
    bool overlayShown = true;
    Vec2 touchAt;
    uint64_t scenesPrepared = 0;  // the last incoming screen whose pictures are all uploaded
    uint64_t scenesSeen = 0;      // the last screen a frame has met
    uint8_t dim = 255;            // what the screen's colours are scaled by: a fade to black
    bool opaqueMiddlesUnblended = true;
    bool texturingUnsure = true;  // a picture was made since the last draw
    // The pictures the frame being built draws, kept only by a frame that gives back the others.
    bool trackDrawn = false;
    std::unordered_set<const Texture*> drawnTextures;

    bool init(SDL_Window* w, bool owns);
    void destroy();
    bool keepsFrame() const { return surfaceKeepsFrame || subBuffer; }
    bool updateFrameSize();
    void updateMapping();
    SDL_Texture* deviceTexture(const Texture* texture, Upload& upload);
    SDL_FPoint toFrame(const Vertex& v) const;
    BlendMode blendOf(const DrawCommand& cmd) const;
    bool coversFrame(const DrawCommand& cmd) const;
    size_t firstVisible(const std::vector<DrawCommand>& commands) const;
    void collect(Node* node);
    void addCommands(const std::vector<DrawCommand>& commands, size_t first);
    // Whether they can change a pixel, and so were added.
    bool addTriangles(std::span<const Vertex> source, SDL_Texture* texture, const Upload& upload, BlendMode mode);
    bool changesSomePixel(std::span<const Vertex> source) const;
    uint8_t dimmed(uint8_t channel) const { return uint8_t((unsigned(channel) * dim + 127) / 255); }
    bool hasDeviceCopy(const Texture* texture) const { return texture->device && uploads->textures.count(texture); }
    void addWholeFrame(FrameItem item, uint64_t identity);
    void addTouchMark();
    bool uploadIncoming(Node* incoming);
    void releaseUndrawn();
    void buildFrame();
    bool coversPart(const FrameItem& item, const PixelRect& part) const;
    void drawAroundPlain(const FrameItem& item, const PixelRect& within, const PixelRect& solid, const PixelRect& clear,
                         const PixelRect* part);
    void replay(const PixelRect* part);
    void flush(SDL_Texture* texture, BlendMode mode, bool exact);
    void resyncTexturing();
    void show();
};

bool Renderer::Impl::init(SDL_Window* w, bool owns) {
    window = w;
    ownsWindow = owns;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming the driver turns SDL's batching off; the frame's draws are ours to order, so a
    // draw is handed to GL in one go with its neighbours rather than call by call.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // SDL's GL shader path compiles at once a program for every kind of picture it knows, video
    // formats among them, and a GL driver without a GPU keeps each in this process: 9.5 MiB for
    // the two the game uses. The fixed-function path draws the same pixels for the same work
    // (but see resyncTexturing).
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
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
    for (const auto& [t, upload] : uploads->textures) {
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
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (ow != outputWidth || oh != outputHeight) {
        redrawWhole = true;  // a new back buffer
        windowUnsettled = true;
        swappedSinceChange = false;
    }
    outputWidth = ow;
    outputHeight = oh;
    int w = frameRect.w, h = frameRect.h;
    if (w <= 0 || h <= 0) {
        w = ow;
        h = oh;
    }
    if (w <= 0 || h <= 0) return false;
    if (w != frameWidth || h != frameHeight) {
        drawnOnce = false;
        redrawWhole = true;
    }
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

SDL_Texture* Renderer::Impl::deviceTexture(const Texture* texture, Upload& upload) {
    upload = Upload{};
    if (!texture) return nullptr;
    if (texture->device) {
        auto found = uploads->textures.find(texture);
        if (found != uploads->textures.end()) {
            upload = found->second;
            return static_cast<SDL_Texture*>(texture->device);
        }
        if (texture->releaseDevice) texture->releaseDevice(texture->device);  // another renderer's
    }
    SDL_Surface* pixels = texture->surface();
    if (!pixels) return nullptr;
    SDL_Texture* device = SDL_CreateTextureFromSurface(renderer, pixels);
    texturingUnsure = true;
    if (!device) {
        log::error("render", "cannot upload %s: %s", texture->key().c_str(), SDL_GetError());
        return nullptr;
    }
    texture->device = device;
    std::weak_ptr<UploadRegistry> weak = uploads;
    texture->releaseDevice = [weak, texture](void* handle) {
        auto registry = weak.lock();
        if (!registry || !registry->renderer) return;  // the renderer already took it
        SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
        registry->textures.erase(texture);
        texture->device = nullptr;
    };
    upload = uploadOf(++uploads->uploads, *texture);  // its plain texels found from its pixels
    texture->releasePixels();                         // the GPU has its own copy now
    uploads->textures[texture] = upload;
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

void Renderer::Impl::collect(Node* node) {
    queue.clear();
    node->visit(queue, AffineTransform::identity(), DrawState{});
    queue.sort();
}

// The queue's commands as frame draws, two triangles (a sprite's quad, a particle) to a draw:
// what changes from one frame to the next is then found quad by quad, not as the box around
// all of a particle system's quads.
void Renderer::Impl::addCommands(const std::vector<DrawCommand>& commands, size_t first) {
    const Texture* currentSource = nullptr;
    SDL_Texture* current = nullptr;
    Upload currentUpload;
    for (size_t i = first; i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        if (cmd.vertexCount == 0) continue;
        // A picture that shows nothing yet (fully transparent, off the frame) is not uploaded
        // for it: its device copy may have been given back, and making it again means decoding
        // its file on this thread.
        if (cmd.texture && !hasDeviceCopy(cmd.texture) && !changesSomePixel(queue.verticesOf(cmd))) continue;
        // Runs of one picture are the usual case: its device copy is looked up once per run.
        if (cmd.texture != currentSource) {
            current = deviceTexture(cmd.texture, currentUpload);
            currentSource = cmd.texture;
        }
        if (cmd.texture && !current) continue;  // a picture that cannot be uploaded shows nothing
        BlendMode mode = blendOf(cmd);
        std::span<const Vertex> all = queue.verticesOf(cmd);
        for (size_t g = 0; g < all.size(); g += 6) {
            std::span<const Vertex> source = all.subspan(g, std::min<size_t>(6, all.size() - g));
            // Sprites only: a particle's quad is small, and its cut would round its pixels anew.
            Vertex trimmed[6];
            QuadTrim trim = QuadTrim::Unchanged;
            if (cmd.texture && all.size() == 6) {
                std::copy(source.begin(), source.end(), trimmed);
                trim = trimQuad(trimmed, currentUpload.used, cmd.texture->width(), cmd.texture->height());
                if (trim == QuadTrim::Nothing) continue;
                if (trim == QuadTrim::Trimmed) source = std::span<const Vertex>(trimmed, 6);
            }
            // A cut sprite lies within the copy's texels; anything else drawn from it is cut to them.
            if (currentUpload.cut && trim != QuadTrim::Trimmed) {
                clipped.clear();
                clipToTexels(source, currentUpload.kept, cmd.texture->width(), cmd.texture->height(), clipped);
                if (clipped.empty()) continue;
                source = clipped;
            }
            if (addTriangles(source, current, currentUpload, mode) && cmd.texture && trackDrawn)
                drawnTextures.insert(cmd.texture);
        }
    }
}

// Leaves out triangles that can change no pixel.
bool Renderer::Impl::addTriangles(std::span<const Vertex> source, SDL_Texture* texture, const Upload& upload,
                                  BlendMode mode) {
    const float width = float(frameWidth), height = float(frameHeight);
    FrameItem item;
    item.texture = texture;
    item.mode = mode;
    item.first = uint32_t(vertices.size());
    item.count = uint32_t(source.size());
    vertices.resize(item.first + item.count);
    SDL_Vertex* out = vertices.data() + item.first;
    for (const Vertex& v : source) {
        out->position = toFrame(v);
        out->color = SDL_Color{dimmed(v.color.r), dimmed(v.color.g), dimmed(v.color.b), v.color.a};
        out->tex_coord = upload.inCopy(v.u, v.v);
        ++out;
    }
    const SDL_Vertex* in = vertices.data() + item.first;
    const FrameReach r = reachOf(in, item.count, width, height);
    if (!canChangePixels(r, width, height)) {
        vertices.resize(item.first);
        return false;
    }
    double clipped = double(std::min(r.maxX, width) - std::max(r.minX, 0.f)) *
                     double(std::min(r.maxY, height) - std::max(r.minY, 0.f));
    item.area = std::min(r.area, clipped);
    int texels = 0, rows = 0;
    const bool quad = texture && item.count == 6 && SDL_QueryTexture(texture, nullptr, nullptr, &texels, &rows) == 0;
    item.exact = quad && texelsOnPixels(in, texels, rows);
    // At full alpha the opaque texels cover what lies below, and the clear ones leave it as it
    // was; modulated colours keep their alpha.
    if (quad && mode == BlendMode::Blend && std::all_of(in, in + 6, [](const SDL_Vertex& v) { return v.color.a == 255; })) {
        const PixelRect frame{0, 0, frameWidth, frameHeight};
        if (!upload.solid.empty()) item.solid = pixelsReadingOnly(in, texels, rows, upload.solid).intersect(frame);
        if (!upload.clear.empty()) item.clear = pixelsReadingOnly(in, texels, rows, upload.clear).intersect(frame);
    }
    // A pixel more on each side than the corners reach: the rasteriser snaps them.
    int x0 = int(std::floor(r.minX)) - 1, y0 = int(std::floor(r.minY)) - 1;
    int x1 = int(std::ceil(r.maxX)) + 1, y1 = int(std::ceil(r.maxY)) + 1;
    FrameDraw draw;
    draw.bounds = PixelRect{x0, y0, x1 - x0, y1 - y0}.intersect({0, 0, frameWidth, frameHeight});
    uint64_t head[2] = {upload.number, uint64_t(item.mode)};
    draw.identity = hashBytes(hashBytes(0, head, sizeof head), in, sizeof(SDL_Vertex) * item.count);
    items.push_back(item);
    draws.push_back(draw);
    return true;
}

bool Renderer::Impl::changesSomePixel(std::span<const Vertex> source) const {
    const float width = float(frameWidth), height = float(frameHeight);
    for (size_t g = 0; g < source.size(); g += 6) {
        SDL_Vertex out[6];
        const size_t count = std::min<size_t>(6, source.size() - g);
        for (size_t k = 0; k < count; ++k) {
            out[k].position = toFrame(source[g + k]);
            out[k].color.a = source[g + k].color.a;
        }
        if (canChangePixels(reachOf(out, uint32_t(count), width, height), width, height)) return true;
    }
    return false;
}

void Renderer::Impl::addWholeFrame(FrameItem item, uint64_t identity) {
    item.area = double(frameWidth) * frameHeight;
    items.push_back(item);
    draws.push_back(FrameDraw{{0, 0, frameWidth, frameHeight}, identity});
}

// A fingertip: a translucent white disc in a plum ring, seen on light and dark art alike.
void Renderer::Impl::addTouchMark() {
    constexpr int kSides = 24;
    constexpr float kTurn = 6.2831853f;
    auto disc = [&](float radius, Color4B fill) {
        auto rim = [&](int i) {
            float a = kTurn * float(i) / kSides;
            return Vertex{touchAt + Vec2(std::cos(a), std::sin(a)) * radius, fill};
        };
        Vertex* out = queue.addTriangles(0.f, nullptr, size_t(3 * kSides));
        for (int i = 0; i < kSides; ++i) {
            *out++ = Vertex{touchAt, fill};
            *out++ = rim(i);
            *out++ = rim(i + 1);
        }
    };
    queue.clear();
    disc(26.f, Color4B{0x4a, 0x2f, 0x4f, 210});  // the house outline plum
    disc(21.f, Color4B{255, 255, 255, 170});
    addCommands(queue.commands(), 0);
}

// The screen that comes in behind a fade is uploaded while the old one still shows, rather than
// all at once when the fade turns: from the frame after the one that built it, each picture in
// the first frame that finds it decoded (the workers decode them meanwhile), a few megabytes a
// frame. Whether every picture it draws is uploaded.
bool Renderer::Impl::uploadIncoming(Node* incoming) {
    collect(incoming);
    const Texture* last = nullptr;
    Upload upload;
    double bytes = 0;
    bool complete = true;
    for (const DrawCommand& cmd : queue.commands()) {
        if (!cmd.texture || cmd.texture == last) continue;
        last = cmd.texture;
        if (hasDeviceCopy(cmd.texture)) continue;
        if (!cmd.texture->pixelsReady() || bytes >= kIncomingUploadBytesPerFrame) {
            complete = false;
            continue;
        }
        deviceTexture(cmd.texture, upload);
        bytes += 4.0 * double(cmd.texture->keptRect().area());
    }
    return complete;
}

void Renderer::Impl::buildFrame() {
    drawnTextures.clear();
    items.clear();
    vertices.clear();
    draws.clear();
    Director* director = Director::getInstance();
    Node* shown = director->getRunningScene();
    bool fading = director->isInTransition();
    float progress = fading ? director->getTransitionProgress() : 0.f;
    if (fading && progress < 0.5f && director->getOutgoingScene()) shown = director->getOutgoingScene();
    const uint64_t entered = director->getScenesEntered();
    const bool buildingFrame = scenesSeen != entered;  // its decoding has only begun
    scenesSeen = entered;
    if (shown != director->getRunningScene() && scenesPrepared != entered && !buildingFrame &&
        uploadIncoming(director->getRunningScene()))
        scenesPrepared = entered;

    // A letterboxed frame draws inside its rectangle; the bars around it are cleared black. A
    // frame rectangle that fills the output leaves no bars to clear.
    bool boxed = frameRect.w > 0 && frameRect.h > 0 &&
                 !(frameRect.x <= 0 && frameRect.y <= 0 && frameRect.x + frameRect.w >= outputWidth &&
                   frameRect.y + frameRect.h >= outputHeight);
    size_t first = 0;
    bool covered = false;
    if (shown) {
        collect(shown);
        first = firstVisible(queue.commands());
        covered = first < queue.commands().size() && coversFrame(queue.commands()[first]);
    }
    // A fade to black darkens every colour of the screen rather than blending an overlay over
    // the whole frame: blending is linear, so the frame is the same, a frame's worth of blended
    // pixels fewer. Wholly dark, the clear alone is the frame.
    Uint8 fadeAlpha = 0;
    const Color3B fadeColor = director->getTransitionColor();
    if (fading) fadeAlpha = Uint8(std::lround(std::clamp(1.f - std::fabs(2.f * progress - 1.f), 0.f, 1.f) * 255.f));
    const bool toBlack = fadeColor.r == 0 && fadeColor.g == 0 && fadeColor.b == 0;
    dim = toBlack ? Uint8(255 - fadeAlpha) : Uint8(255);
    if (dim == 0) shown = nullptr;
    trackDrawn = buildingFrame && shown && shown == director->getOutgoingScene();
    if (!covered || boxed || !shown) addWholeFrame(FrameItem{FrameItem::Kind::Clear}, hashBytes(1, nullptr, 0));
    if (shown) addCommands(queue.commands(), first);
    dim = 255;
    if (fadeAlpha > 0 && !toBlack) {
        FrameItem fade{FrameItem::Kind::Fill};
        fade.mode = BlendMode::Blend;
        fade.fill = SDL_Color{fadeColor.r, fadeColor.g, fadeColor.b, fadeAlpha};
        addWholeFrame(fade, hashBytes(2, &fade.fill, sizeof fade.fill));
    }
    if (Node* notification = director->getNotificationNode(); notification && overlayShown) {
        collect(notification);
        addCommands(queue.commands(), 0);
    }
    if (touchShown && overlayShown) addTouchMark();
    if (trackDrawn) releaseUndrawn();
    trackDrawn = false;
}

// A screen that begins to fade out shows no more than it does now: the device copies of the
// pictures it does not draw (its finished steps, what lies off the frame) are given back before
// the incoming screen's are made, rather than when it leaves. A picture shown again after all
// is uploaded again, from its file if its pixels were freed.
void Renderer::Impl::releaseUndrawn() {
    std::vector<const Texture*> undrawn;
    for (const auto& [texture, upload] : uploads->textures)
        if (!drawnTextures.count(texture)) undrawn.push_back(texture);
    for (const Texture* texture : undrawn)
        if (texture->device && texture->releaseDevice) texture->releaseDevice(texture->device);
}

// SDL's fixed-function GL path turns texturing off behind its own back when it makes a picture
// or changes its filter, while it still believes texturing on: the next picture would draw as
// flat white. A draw without a picture, of nothing, makes it turn texturing off knowingly, so the
// next picture turns it on again.
void Renderer::Impl::resyncTexturing() {
    texturingUnsure = false;
    const SDL_Vertex nothing[3] = {};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, nothing, 3, nullptr, 0);
}

void Renderer::Impl::flush(SDL_Texture* texture, BlendMode mode, bool exact) {
    if (batch.empty()) return;
    if (texture) {
        SDL_SetTextureBlendMode(texture, sdlBlendMode(mode));
        // The filter is the picture's own state: the draws of it still queued are handed to GL
        // first, with the filter they were queued for.
        const SDL_ScaleMode filter = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode now = SDL_ScaleModeLinear;
        if (SDL_GetTextureScaleMode(texture, &now) == 0 && now != filter) {
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture, filter);
            resyncTexturing();
        }
    } else {
        SDL_SetRenderDrawBlendMode(renderer, sdlBlendMode(mode));
    }
    SDL_RenderGeometry(renderer, texture, batch.data(), int(batch.size()), nullptr, 0);
    ++cost.drawCalls;
    batch.clear();
}

// An opaque quad over every pixel centre of the part, or a picture opaque there: nothing below
// it shows there.
bool Renderer::Impl::coversPart(const FrameItem& item, const PixelRect& part) const {
    if (opaqueMiddlesUnblended && !part.empty() && item.solid.intersect(part) == part) return true;
    if (item.kind != FrameItem::Kind::Geometry || item.mode != BlendMode::Opaque || item.count != 6) return false;
    const SDL_Vertex* v = vertices.data() + item.first;  // BL, BR, TL, TL, BR, TR
    const SDL_FPoint quad[4] = {v[0].position, v[1].position, v[5].position, v[2].position};
    const float left = float(part.x) + 0.5f, top = float(part.y) + 0.5f;
    const float right = float(part.x + part.width) - 0.5f, bottom = float(part.y + part.height) - 0.5f;
    for (SDL_FPoint p : {SDL_FPoint{left, top}, SDL_FPoint{right, top}, SDL_FPoint{left, bottom}, SDL_FPoint{right, bottom}})
        if (!convexContainsStrictly(quad, 4, p)) return false;
    return true;
}

// Draws the frame's items: all of them, or those crossing one part, within it only (from the
// last opaque picture that covers the part).
void Renderer::Impl::replay(const PixelRect* part) {
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    size_t i = 0;
    if (part)
        for (size_t j = items.size(); j-- > 0;)
            if (draws[j].bounds.intersects(*part) && coversPart(items[j], *part)) {
                i = j;
                break;
            }
    if (!part && !items.empty() && items[0].kind == FrameItem::Kind::Clear) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);  // the whole output, whatever the viewport: the bars too
        ++cost.drawCalls;
        cost.pixels += double(outputWidth) * outputHeight;
        i = 1;
    }
    if (frameRect.w > 0 && frameRect.h > 0) SDL_RenderSetViewport(renderer, &frameRect);  // kept for the readback too
    if (texturingUnsure) resyncTexturing();  // pictures were made since the last draw
    if (part) {
        const SDL_Rect clip{part->x, part->y, part->width, part->height};
        SDL_RenderSetClipRect(renderer, &clip);
    }
    SDL_Texture* current = nullptr;
    BlendMode currentMode = BlendMode::Blend;
    bool currentExact = false;
    for (; i < items.size(); ++i) {
        const FrameItem& item = items[i];
        const PixelRect& bounds = draws[i].bounds;
        if (part && !bounds.intersects(*part)) continue;
        const PixelRect within = part ? bounds.intersect(*part) : bounds;
        const double pixels = part ? std::min(item.area, double(within.area())) : item.area;
        cost.pixels += pixels;
        PixelRect solid = item.solid.intersect(within), hole = item.clear.intersect(within);
        // Drawn unblended in one draw, or not at all.
        const bool plainOnly = (!solid.empty() && solid == within) || (!hole.empty() && hole == within);
        if (!plainOnly) {
            const double framePixels = double(frameWidth) * frameHeight;
            if (!worthPieces(solid, pixels, framePixels)) solid = {};
            if (!worthPieces(hole, pixels, framePixels)) hole = {};
        }
        if (opaqueMiddlesUnblended && (!solid.empty() || !hole.empty())) {
            flush(current, currentMode, currentExact);
            drawAroundPlain(item, within, solid, hole, part);
            cost.blendedPixels += std::max(0.0, pixels - double(solid.area() + hole.area()));
            continue;
        }
        if (item.mode != BlendMode::Opaque && item.kind != FrameItem::Kind::Clear) cost.blendedPixels += pixels;
        if (item.kind == FrameItem::Kind::Geometry) {
            if (item.texture != current || item.mode != currentMode || item.exact != currentExact) {
                flush(current, currentMode, currentExact);
                current = item.texture;
                currentMode = item.mode;
                currentExact = item.exact;
            }
            batch.insert(batch.end(), vertices.begin() + item.first, vertices.begin() + item.first + item.count);
            continue;
        }
        flush(current, currentMode, currentExact);
        // The clear knows no clip rectangle: a part is cleared by filling it.
        bool clear = item.kind == FrameItem::Kind::Clear;
        SDL_SetRenderDrawBlendMode(renderer, clear ? SDL_BLENDMODE_NONE : sdlBlendMode(item.mode));
        SDL_SetRenderDrawColor(renderer, item.fill.r, item.fill.g, item.fill.b, item.fill.a);
        SDL_RenderFillRect(renderer, nullptr);
        ++cost.drawCalls;
    }
    flush(current, currentMode, currentExact);
    if (part) SDL_RenderSetClipRect(renderer, nullptr);
}

namespace {

// What is left of `from` without `cut`: the bands above and below it, and beside it.
void cutOut(const PixelRect& from, const PixelRect& cut, std::vector<PixelRect>& out) {
    const PixelRect inner = from.intersect(cut);
    if (inner.empty()) {
        if (!from.empty()) out.push_back(from);
        return;
    }
    const int innerRight = inner.x + inner.width, innerBottom = inner.y + inner.height;
    const PixelRect bands[4] = {{from.x, from.y, from.width, inner.y - from.y},
                                {from.x, innerBottom, from.width, from.y + from.height - innerBottom},
                                {from.x, inner.y, inner.x - from.x, inner.height},
                                {innerRight, inner.y, from.x + from.width - innerRight, inner.height}};
    for (const PixelRect& band : bands)
        if (!band.empty()) out.push_back(band);
}

}  // namespace

// A blended picture at full alpha whose pixels show only its opaque texels within `solid` and
// only clear ones within `clear`: the same quad, so the same pixels and the same samples, is
// drawn within `solid` without blending, left out within `clear`, and blended in the pieces
// of `within` (where it may reach) around them, each cut to its piece by the clip rectangle.
// Blending a source of full alpha gives the source, one of none leaves the pixel as it was:
// the frame comes out the same.
void Renderer::Impl::drawAroundPlain(const FrameItem& item, const PixelRect& within, const PixelRect& solid,
                                     const PixelRect& clear, const PixelRect* part) {
    auto drawIn = [&](const PixelRect& piece, BlendMode mode) {
        const SDL_Rect clip{piece.x, piece.y, piece.width, piece.height};
        SDL_RenderSetClipRect(renderer, &clip);
        batch.assign(vertices.begin() + item.first, vertices.begin() + item.first + item.count);
        flush(item.texture, mode, item.exact);
    };
    if (!solid.empty()) drawIn(solid, BlendMode::Opaque);
    pieces.clear();
    cutOut(within, solid, pieces);
    const size_t aroundSolid = pieces.size();
    for (size_t k = 0; k < aroundSolid; ++k) cutOut(pieces[k], clear, pieces);
    for (size_t k = aroundSolid; k < pieces.size(); ++k) drawIn(pieces[k], item.mode);
    if (part) {
        const SDL_Rect clip{part->x, part->y, part->width, part->height};
        SDL_RenderSetClipRect(renderer, &clip);
    } else {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
}

// Shows what was drawn since the last present: the changed parts where the window's back
// buffer is kept, else the whole frame.
void Renderer::Impl::show() {
    if (subBuffer && windowUnsettled) {
        int w = 0, h = 0;
        if (swappedSinceChange && subBuffer->drawableSize(w, h) && w == outputWidth && h == outputHeight)
            windowUnsettled = false;
    }
    if (subBuffer && !windowUnsettled) {
        SDL_RenderFlush(renderer);
        if (unshownWhole) {
            subBuffer->show({0, 0, outputWidth, outputHeight}, outputHeight);
        } else {
            int x = std::max(frameRect.x, 0), y = std::max(frameRect.y, 0);
            if (frameRect.w <= 0 || frameRect.h <= 0) x = y = 0;
            for (const PixelRect& r : unshown) subBuffer->show({r.x + x, r.y + y, r.width, r.height}, outputHeight);
        }
    } else {
        SDL_RenderPresent(renderer);
        if (offscreen && glFinish) glFinish();
        if (!keepsFrame() || subBuffer) redrawWhole = true;  // a swapped back buffer holds nothing known
        swappedSinceChange = true;
    }
    unshownWhole = false;
    unshown.clear();
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() { impl_->destroy(); }

std::unique_ptr<Renderer> Renderer::createOffscreen(int width, int height) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Video stays initialised for the life of the process: starting the GL stack again for
    // every offscreen frame costs far more than keeping it.
    limitRasteriserThreads();
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log::error("render", "cannot start video: %s", SDL_GetError());
        return nullptr;
    }
    // Pictures in painter's order need no depth or stencil buffer: without a GPU one would be
    // plain memory the size of the frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (!window) {
        log::error("render", "cannot create a %dx%d offscreen window: %s", width, height, SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->impl_->init(window, true)) return nullptr;
    const char* video = SDL_GetCurrentVideoDriver();
    r->impl_->offscreen = true;
    r->impl_->surfaceKeepsFrame = video && std::string(video) == "offscreen";
    r->impl_->glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return r;
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<Renderer> r(new Renderer());
    if (!r->impl_->init(window, false)) return nullptr;
    if (isRendererOpenGL(r->impl_->renderer)) r->impl_->subBuffer = SubBufferPresent::forCurrentContext();
    return r;
}

void Renderer::draw() {
    Impl& im = *impl_;
    if (!im.renderer || !im.updateFrameSize()) return;
    im.updateMapping();
    im.cost = FrameCost{};
    im.buildFrame();
    FrameDamage damage;
    if (im.redrawWhole || !im.keepsFrame())
        damage.whole = true;
    else
        damage = damageBetween(im.heldDraws, im.draws, im.frameWidth, im.frameHeight);
    if (damage.whole) {
        im.replay(nullptr);
        im.unshownWhole = true;
    } else {
        for (const PixelRect& part : damage.rects) im.replay(&part);
        im.unshown.insert(im.unshown.end(), damage.rects.begin(), damage.rects.end());
        if (im.unshown.size() > size_t(4 * kMaxDamageRects)) im.unshownWhole = true;  // drawn again and again unshown
    }
    im.heldDraws.swap(im.draws);
    im.redrawWhole = false;
    im.drawnOnce = true;
    im.backBufferHoldsFrame = true;
}

void Renderer::present() {
    Impl& im = *impl_;
    if (!im.renderer || !im.backBufferHoldsFrame) return;
    if (im.unshownWhole || !im.unshown.empty()) im.show();
    im.backBufferHoldsFrame = im.keepsFrame() && !im.redrawWhole;
}

void Renderer::invalidate() { impl_->redrawWhole = true; }

void Renderer::windowChanged() {
    impl_->redrawWhole = impl_->windowUnsettled = true;
    impl_->swappedSinceChange = false;
}

void Renderer::setOpaqueMiddlesUnblended(bool unblended) { impl_->opaqueMiddlesUnblended = unblended; }

void Renderer::setOverlayShown(bool shown) { impl_->overlayShown = shown; }

void Renderer::showTouch(bool shown, Vec2 design) {
    impl_->touchShown = shown;
    impl_->touchAt = design;
}

Renderer::FrameCost Renderer::lastFrameCost() const { return impl_->cost; }

void Renderer::setFrameRect(int x, int y, int width, int height) {
    SDL_Rect rect{x, y, std::max(width, 0), std::max(height, 0)};
    Impl& im = *impl_;
    if (rect.x != im.frameRect.x || rect.y != im.frameRect.y || rect.w != im.frameRect.w || rect.h != im.frameRect.h)
        im.redrawWhole = true;
    im.frameRect = rect;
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
    return readPixels(rgba, w, h) && writePNG(rgba, w, h, path);
}

bool writePNG(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
    bool ok = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    // On a full disk the last bytes fail only as the file is closed: a picture cut short is no
    // picture.
    if (out && SDL_RWclose(out) != 0) ok = false;
    SDL_FreeSurface(surface);
    if (!ok) log::warn("render", "cannot write %s: %s", path.c_str(), SDL_GetError());
    return ok;
}

SDL_Renderer* Renderer::sdlRenderer() const { return impl_->renderer; }

}  // namespace eng
