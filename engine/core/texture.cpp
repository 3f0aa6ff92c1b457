#include "texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "../platform/file_utils.h"
#include "log.h"

namespace eng {

Texture::Texture(std::string key, SDL_Surface* surface, bool placeholder)
    : key_(std::move(key)), surface_(surface), placeholder_(placeholder) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Texture::~Texture() {
    if (device && releaseDevice) releaseDevice(device);
    if (surface_) SDL_FreeSurface(surface_);
}

namespace {

void initImageLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    IMG_Init(IMG_INIT_PNG);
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

SDL_Surface* decodeRgba(const std::string& path) {
    initImageLoader();
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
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

std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    std::string path = resolve(file);
    SDL_Surface* surface = path.empty() ? nullptr : decodeRgba(path);
    if (!surface) {
        if (reportedMissing_.insert(file).second) log::error("texture", "missing image %s", file.c_str());
        return placeholder();
    }
    auto texture = std::make_shared<Texture>(file, surface, false);
    textures_[file] = texture;
    return texture;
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
    if (!placeholder_) placeholder_ = std::make_shared<Texture>("<missing image>", checkerSurface(), true);
    return placeholder_;
}

}  // namespace eng
