// Decoded images and the cache that shares them. A texture holds the decoded pixels (an SDL
// surface, RGBA) and its size; the renderer uploads it to the GPU on first draw and keeps that
// handle in `device`. Pictures are PNG or JPEG. A file that cannot be found or decoded gives a
// visible placeholder (magenta checks) and an error in the log, never a crash.
//
// A texture keeps only the pixels of its used texels (used_texels.h): a mostly transparent
// canvas holds, and uploads, the rectangle around its drawing. Its size stays the picture's.
//
// Pixels that can be made again (decoded from their file, or the placeholder's checks) are
// freed once the GPU has its copy: they would only double the memory a screen takes. A second
// renderer that needs them decodes the file again.
//
// The pictures a screen's scene files name are decoded on worker threads while the screen is
// built and fades in: such a texture knows its size from the file's header at once, and its
// pixels (and whether they are opaque) when they are first asked for.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "math.h"
#include "pixel_rect.h"

struct SDL_Surface;

namespace eng {

class DecodeWorkers;
class PendingPixels;

class Texture {
public:
    using PixelSource = std::function<SDL_Surface*()>;

    ~Texture();
    // Takes ownership of the surface. Without a source its pixels stay for the texture's life.
    Texture(std::string key, SDL_Surface* surface, bool placeholder, PixelSource source = {});
    // Of that size, its pixels still being decoded. A file that then fails to decode is reported
    // and shows the placeholder's checks at that size.
    Texture(std::string key, int width, int height, std::shared_ptr<PendingPixels> pending, PixelSource source);

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size(float(width_), float(height_)); }
    bool isPlaceholder() const;
    // Every pixel fully opaque: drawn without blending, and it hides whatever lies below it.
    bool isOpaque() const;
    // Whether asking for the pixels now would not wait for a worker.
    bool pixelsReady() const;
    // The texels that are not fully transparent, with a texel more around them; all of them
    // for an opaque picture, none for a clear one.
    PixelRect usedRect() const;
    // Its largest rectangle of fully opaque texels (used_texels.h): all of them for an opaque
    // picture, none for one without such texels. Of a picture decoded on the main thread it is
    // found when first asked for (by its upload), from the pixels it still holds.
    PixelRect solidRect() const;
    // Its largest rectangle of fully transparent texels among those it uses (a hole in a
    // ring of hair): none for an opaque picture.
    PixelRect clearRect() const;
    // The texels whose pixels it keeps (used_texels.h): the whole picture, or its used ones.
    PixelRect keptRect() const;
    // The decoded pixels of keptRect(), made again from the source if they were freed; null if
    // they cannot be.
    SDL_Surface* surface() const;
    // Frees the pixels when they can be made again.
    void releasePixels() const;

    // GPU side, owned by the renderer: the handle and how to release it.
    mutable void* device = nullptr;
    mutable std::function<void(void*)> releaseDevice;

private:
    void takePending() const;
    void findPlainTexels() const;

    std::string key_;
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::shared_ptr<PendingPixels> pending_;
    mutable PixelSource source_;
    int width_ = 0, height_ = 0;
    mutable bool placeholder_ = false;
    mutable bool opaque_ = false;
    mutable PixelRect used_, kept_, solid_, clear_;
    mutable bool plainFound_ = false;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();  // waits for the decoding workers
    // Looks the name up through FileUtils (absolute paths are taken as they are) and decodes it
    // once; later calls share the same texture.
    std::shared_ptr<Texture> addImage(const std::string& file);
    // Starts decoding the named pictures that are not cached yet on worker threads, so that a
    // screen built next finds their textures (their sizes known) and the main thread spends
    // nothing on their pixels. With a single processor they are decoded here, at once. Missing
    // and unreadable files are left to addImage to report.
    void preload(const std::vector<std::string>& files);
    std::shared_ptr<Texture> getTextureForKey(const std::string& file) const;
    void removeAllTextures();
    // The cache lets go of that picture; whoever still holds it keeps it.
    void removeTextureForKey(const std::string& file);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    size_t size() const { return textures_.size(); }
    // The shared placeholder for missing images.
    std::shared_ptr<Texture> placeholder();

    // Pictures wider or taller than maxSide (the renderer's texture limit), or of more pixels
    // than maxPixels, are refused with an error and shown as the placeholder: one such file
    // would take gigabytes decoded and could never be drawn.
    void setLimits(int maxSide, long long maxPixels);
    static constexpr int kDefaultMaxSide = 8192;
    static constexpr long long kDefaultMaxPixels = 4096LL * 4096LL;

private:
    bool withinLimits(const std::string& file, int width, int height);
    bool headerWithinLimits(const std::string& file, const std::string& path);

    int maxSide_ = kDefaultMaxSide;
    long long maxPixels_ = kDefaultMaxPixels;

    std::shared_ptr<Texture> keep(const std::string& file, const std::string& path, SDL_Surface* surface);

    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unique_ptr<DecodeWorkers> workers_;  // started with the first pictures to decode
    std::shared_ptr<Texture> placeholder_;
    // Missing names already reported; a later call tries the file again (it may have been
    // downloaded since) but does not log twice.
    std::unordered_set<std::string> reportedMissing_;
};

}  // namespace eng
