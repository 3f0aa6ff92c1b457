#include "texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "../platform/file_utils.h"
#include "image_size.h"
#include "log.h"
#include "pending_pixels.h"
#include "used_texels.h"
#include "worker_count.h"

namespace eng {

namespace {

// The placeholder's magenta checks, at any size.
SDL_Surface* checkerSurface(int width, int height);

// Steps over the fourth byte of each RGBA32 pixel, its alpha. Any other format counts as not
// opaque, so the picture is at worst blended without need.
bool everyPixelOpaque(const SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* px = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + 3;
        for (int x = 0; x < s->w; ++x, px += 4)
            if (*px != 255) return false;
    }
    return true;
}

// Only a picture that is not opaque has texels to find and to leave out. Its plain rectangles
// are found here when asked (on a decoding worker); else at its first upload.
DecodedPixels keepUsedTexels(SDL_Surface* picture, bool findPlain) {
    if (!picture) return {};
    const PixelRect whole{0, 0, picture->w, picture->h};
    DecodedPixels decoded{nullptr, everyPixelOpaque(picture), whole, whole, whole};
    decoded.plainFound = decoded.opaque || findPlain;
    if (!decoded.opaque) {
        decoded.used = usedTexels(picture);
        if (findPlain) {
            decoded.solid = plainTexels(picture, decoded.used, 255);
            decoded.clear = plainTexels(picture, decoded.used, 0);
        }
    }
    decoded.kept = texelsToKeep(decoded.used, picture->w, picture->h);
    decoded.surface = keepTexels(picture, decoded.kept);
    return decoded;
}

}  // namespace

Texture::Texture(std::string key, SDL_Surface* surface, bool placeholder, PixelSource source)
    : key_(std::move(key)), source_(std::move(source)), placeholder_(placeholder) {
    if (surface) {
        width_ = surface->w;
        height_ = surface->h;
        // Decoded on the main thread: most such pictures (thumbnails, pictures a step may set)
        // wait hidden, and a scan for plain texels now would cost the screen's build.
        DecodedPixels decoded = keepUsedTexels(surface, false);
        surface_ = decoded.surface;
        opaque_ = decoded.opaque;
        used_ = decoded.used;
        kept_ = decoded.kept;
        solid_ = decoded.solid;
        clear_ = decoded.clear;
        plainFound_ = decoded.plainFound;
    }
}

Texture::Texture(std::string key, int width, int height, std::shared_ptr<PendingPixels> pending, PixelSource source)
    : key_(std::move(key)), pending_(std::move(pending)), source_(std::move(source)), width_(width), height_(height) {}

Texture::~Texture() {
    if (device && releaseDevice) releaseDevice(device);
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::takePending() const {
    if (!pending_) return;
    DecodedPixels decoded = pending_->take();
    pending_.reset();
    if (!decoded.surface) {
        log::error("texture", "missing image %s", key_.c_str());
        const int w = width_, h = height_;
        source_ = [w, h] { return checkerSurface(w, h); };
        decoded = {source_(), true, {0, 0, w, h}, {0, 0, w, h}, {0, 0, w, h}, {}, true};
        placeholder_ = true;
    }
    surface_ = decoded.surface;
    opaque_ = decoded.opaque;
    used_ = decoded.used;
    kept_ = decoded.kept;
    solid_ = decoded.solid;
    clear_ = decoded.clear;
    plainFound_ = decoded.plainFound;
}

// The plain rectangles of a picture decoded on the main thread, from the texels it keeps, once.
// With its pixels already freed it has none: drawn blended whole, the same pixels.
void Texture::findPlainTexels() const {
    if (plainFound_) return;
    plainFound_ = true;
    if (!surface_) return;
    const PixelRect used{used_.x - kept_.x, used_.y - kept_.y, used_.width, used_.height};
    auto inPicture = [&](const PixelRect& r) { return r.empty() ? r : PixelRect{r.x + kept_.x, r.y + kept_.y, r.width, r.height}; };
    solid_ = inPicture(plainTexels(surface_, used, 255));
    clear_ = inPicture(plainTexels(surface_, used, 0));
}

bool Texture::isPlaceholder() const {
    takePending();
    return placeholder_;
}

bool Texture::isOpaque() const {
    takePending();
    return opaque_;
}

bool Texture::pixelsReady() const { return !pending_ || pending_->ready(); }

PixelRect Texture::usedRect() const {
    takePending();
    return used_;
}

PixelRect Texture::keptRect() const {
    takePending();
    return kept_;
}

PixelRect Texture::solidRect() const {
    takePending();
    findPlainTexels();
    return solid_;
}

PixelRect Texture::clearRect() const {
    takePending();
    findPlainTexels();
    return clear_;
}

// Pending pixels are settled first because a failed decode swaps source_. The source yields the
// full picture, which is compared with the full size before it is cut down to kept_.
SDL_Surface* Texture::surface() const {
    takePending();
    if (!surface_ && source_) {
        surface_ = source_();
        // A file changed on the disk since would no longer match the size everything was laid
        // out for: keep the picture it showed.
        if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
        // The same texels as before, wherever its drawing lies now.
        surface_ = keepTexels(surface_, kept_);
    }
    return surface_;
}

void Texture::releasePixels() const {
    // Without this, pixels still pending would arrive after the release and stay in memory.
    takePending();
    if (!source_ || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

namespace {

void initImageLoader() {
    // A plain flag without a lock: the main thread has to get here before any worker decodes,
    // which preload ensures by calling this before it hands out jobs.
    static bool done = false;
    if (done) return;
    done = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// An empty result means not found. Absolute paths are opened once as a test, since they bypass
// FileUtils.
std::string resolve(const std::string& file) {
    if (!file.empty() && file.front() == '/') {
        SDL_RWops* probe = SDL_RWFromFile(file.c_str(), "rb");
        if (!probe) return "";
        SDL_RWclose(probe);
        return file;
    }
    return FileUtils::getInstance()->fullPathForFilename(file);
}

// Safe on any thread once initImageLoader has run.
// Only the kinds we ship and download are decoded, each by its own loader: the loaders of every
// other kind would read pictures from the network that we never meant to take.
SDL_Surface* decodeRgba(const std::string& path) {
    int width = 0, height = 0;
    ImageKind kind = readImageSize(path, width, height);
    if (kind == ImageKind::Unknown) return nullptr;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* raw = kind == ImageKind::Png ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file);
    // The typed loaders leave the stream open, so it is closed here whether or not decoding
    // worked.
    SDL_RWclose(file);
    if (!raw) return nullptr;
    // The alpha scans and the trimming count on this byte order, so anything else is converted.
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

// On a worker: the texels worth keeping, of a picture of the size its header told (everything
// was laid out for that size). Null if it cannot be decoded or has another size.
DecodedPixels decodeUsedTexels(const std::string& path, int width, int height) {
    SDL_Surface* surface = decodeRgba(path);
    if (surface && (surface->w != width || surface->h != height)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return keepUsedTexels(surface, true);
}

SDL_Surface* checkerSurface(int width, int height) {
    constexpr int kCell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < width; ++x) {
            // With cells of 8, pixel (0, 0) is magenta, (8, 0) is white and (8, 8) is magenta
            // again. Alpha is 255 throughout, so the checks count as opaque.
            bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* px = row + x * 4;
            px[0] = 255;
            px[1] = magenta ? 0 : 255;
            px[2] = 255;
            px[3] = 255;
        }
    }
    return s;
}

constexpr int kPlaceholderSide = 64;
SDL_Surface* placeholderChecks() { return checkerSurface(kPlaceholderSide, kPlaceholderSide); }
}  // namespace

TextureCache::TextureCache() = default;

// Defined here because destroying workers_ needs the full DecodeWorkers type, which the header
// only forward-declares.
TextureCache::~TextureCache() = default;

std::shared_ptr<Texture> TextureCache::keep(const std::string& file, const std::string& path, SDL_Surface* surface) {
    // The source captures the resolved path, so decoding again does not repeat the lookup.
    auto texture = std::make_shared<Texture>(file, surface, false, [path] { return decodeRgba(path); });
    textures_[file] = texture;
    return texture;
}

// Only successes enter textures_; a missing or refused file gets the shared placeholder and is
// looked up again on the next call. The header is checked before decoding, so an oversized picture
// never has its pixels allocated.
std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    initImageLoader();
    std::string path = resolve(file);
    if (!path.empty() && !headerWithinLimits(file, path)) return placeholder();
    SDL_Surface* surface = path.empty() ? nullptr : decodeRgba(path);
    if (!surface) {
        if (reportedMissing_.insert(file).second) log::error("texture", "missing image %s", file.c_str());
        return placeholder();
    }
    return keep(file, path, surface);
}

void TextureCache::preload(const std::vector<std::string>& files) {
    struct Job {
        std::string file, path;
        int width = 0, height = 0;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> named;
    for (const std::string& file : files) {
        // Skips cached names and names repeated in the list, so each picture gets one job.
        if (textures_.count(file) || !named.insert(file).second) continue;
        Job job{file, resolve(file)};
        if (job.path.empty() || readImageSize(job.path, job.width, job.height) == ImageKind::Unknown) continue;
        if (withinLimits(file, job.width, job.height)) jobs.push_back(std::move(job));
    }
    if (jobs.empty()) return;
    initImageLoader();
    std::vector<std::shared_ptr<PendingPixels>> pictures;
    for (const Job& job : jobs) {
        const int w = job.width, h = job.height;
        auto pending = std::make_shared<PendingPixels>(
            job.path, [w, h](const std::string& path) { return decodeUsedTexels(path, w, h); });
        // Shared between the texture, which takes the result, and the list for the workers. It is
        // added here because the pointer is moved into the texture below.
        pictures.push_back(pending);
        std::string path = job.path;
        textures_[job.file] = std::make_shared<Texture>(job.file, job.width, job.height, std::move(pending),
                                                        [path] { return decodeRgba(path); });
    }
    // Four workers in workerCount() give three threads here; one gives none.
    const size_t workers = workerCount() - 1;  // the main thread goes on
    if (workers == 0) {
        // Nothing runs beside the main thread: decoding now keeps the wait out of a frame.
        for (const auto& picture : pictures) picture->decodeUnlessBegun();
        return;
    }
    // Created once and reused by later calls.
    if (!workers_) workers_ = std::make_unique<DecodeWorkers>(workers);
    workers_->add(pictures);
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    // Textures still held elsewhere live on, but the next addImage of the same name decodes a new
    // one. Clearing the reported names lets a missing file be logged again.
    textures_.clear();
    reportedMissing_.clear();
}

void TextureCache::removeTextureForKey(const std::string& file) { textures_.erase(file); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference. The placeholder is not in the map and stays.
    std::erase_if(textures_, [](auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Texture> TextureCache::placeholder() {
    if (!placeholder_) placeholder_ = std::make_shared<Texture>("<missing image>", placeholderChecks(), true, placeholderChecks);
    return placeholder_;
}

void TextureCache::setLimits(int maxSide, long long maxPixels) {
    maxSide_ = maxSide;
    maxPixels_ = maxPixels;
}

bool TextureCache::withinLimits(const std::string& file, int width, int height) {
    // Widened before multiplying so that the product cannot overflow an int. With the defaults
    // 8192x2048 just passes, while 8192x8192 fits the sides but has four times the pixels allowed.
    if (width <= maxSide_ && height <= maxSide_ && (long long)width * height <= maxPixels_) return true;
    if (reportedMissing_.insert(file).second)
        log::error("texture", "image %s is %dx%d, larger than %d on a side or %lld pixels: not drawn", file.c_str(),
                   width, height, maxSide_, maxPixels_);
    return false;
}

// Before anything is decoded: a picture whose header says it is too large is refused.
bool TextureCache::headerWithinLimits(const std::string& file, const std::string& path) {
    int width = 0, height = 0;
    // An unreadable header passes here; decodeRgba then rejects the file, and addImage reports it
    // as missing.
    return readImageSize(path, width, height) == ImageKind::Unknown || withinLimits(file, width, height);
}

}  // namespace eng
