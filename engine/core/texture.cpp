#include "texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "../platform/file_utils.h"
#include "image_size.h"
#include "log.h"
#include "worker_count.h"

namespace eng {

namespace {

bool everyPixelOpaque(const SDL_Surface* s) {
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* px = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch) + 3;
        for (int x = 0; x < s->w; ++x, px += 4)
            if (*px != 255) return false;
    }
    return true;
}

}  // namespace

Texture::Texture(std::string key, SDL_Surface* surface, bool placeholder, PixelSource source)
    : key_(std::move(key)), surface_(surface), source_(std::move(source)), placeholder_(placeholder) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
        opaque_ = everyPixelOpaque(surface_);
    }
}

Texture::~Texture() {
    if (device && releaseDevice) releaseDevice(device);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface* Texture::surface() const {
    if (!surface_ && source_) {
        surface_ = source_();
        // A file changed on the disk since would no longer match the size everything was laid
        // out for: keep the picture it showed.
        if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    return surface_;
}

void Texture::releasePixels() const {
    if (!source_ || !surface_) return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

namespace {

void initImageLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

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
    SDL_RWclose(file);
    if (!raw) return nullptr;
    if (raw->format->format == SDL_PIXELFORMAT_RGBA32) return raw;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

SDL_Surface* checkerSurface() {
    constexpr int kSize = 64, kCell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < kSize; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < kSize; ++x) {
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

}  // namespace

std::shared_ptr<Texture> TextureCache::keep(const std::string& file, const std::string& path, SDL_Surface* surface) {
    auto texture = std::make_shared<Texture>(file, surface, false, [path] { return decodeRgba(path); });
    textures_[file] = texture;
    return texture;
}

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
        SDL_Surface* surface = nullptr;
    };
    std::vector<Job> jobs;
    std::unordered_set<std::string> named;
    for (const std::string& file : files) {
        if (textures_.count(file) || !named.insert(file).second) continue;
        std::string path = resolve(file);
        if (!path.empty() && headerWithinLimits(file, path)) jobs.push_back({file, path});
    }
    if (jobs.empty()) return;
    initImageLoader();

    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) jobs[i].surface = decodeRgba(jobs[i].path);
    };
    size_t helpers = std::min(jobs.size(), workerCount()) - 1;  // the main thread decodes too
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();

    for (Job& job : jobs)
        if (job.surface) keep(job.file, job.path, job.surface);
}

std::shared_ptr<Texture> TextureCache::getTextureForKey(const std::string& file) const {
    auto it = textures_.find(file);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    reportedMissing_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Texture> TextureCache::placeholder() {
    if (!placeholder_) placeholder_ = std::make_shared<Texture>("<missing image>", checkerSurface(), true, checkerSurface);
    return placeholder_;
}

void TextureCache::setLimits(int maxSide, long long maxPixels) {
    maxSide_ = maxSide;
    maxPixels_ = maxPixels;
}

bool TextureCache::withinLimits(const std::string& file, int width, int height) {
    if (width <= maxSide_ && height <= maxSide_ && (long long)width * height <= maxPixels_) return true;
    if (reportedMissing_.insert(file).second)
        log::error("texture", "image %s is %dx%d, larger than %d on a side or %lld pixels: not drawn", file.c_str(),
                   width, height, maxSide_, maxPixels_);
    return false;
}

// Before anything is decoded: a picture whose header says it is too large is refused.
bool TextureCache::headerWithinLimits(const std::string& file, const std::string& path) {
    int width = 0, height = 0;
    return readImageSize(path, width, height) == ImageKind::Unknown || withinLimits(file, width, height);
}

}  // namespace eng
