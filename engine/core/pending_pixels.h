// Pictures decoded on worker threads while the main thread goes on building the screen that
// shows them. The main thread takes a picture's pixels when it first needs them (to upload
// them): it waits for a worker that has begun it, or decodes it itself when none has. A worker
// also finds the texels worth keeping and drops the rest, so the whole canvas never waits in
// memory for its upload.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "pixel_rect.h"

struct SDL_Surface;

namespace eng {

struct DecodedPixels {
    SDL_Surface* surface = nullptr;  // null: the file could not be decoded
    bool opaque = false;
    PixelRect used, kept;  // of the picture's texels (used_texels.h); the surface holds the kept ones
    PixelRect solid{};     // its largest rectangle of fully opaque texels
    PixelRect clear{};     // and of fully transparent ones among those it uses
    bool plainFound = false;  // solid and clear are known
};

class PendingPixels {
public:
    using Decode = std::function<DecodedPixels(const std::string& path)>;
    PendingPixels(std::string path, Decode decode);
    ~PendingPixels();
    PendingPixels(const PendingPixels&) = delete;
    PendingPixels& operator=(const PendingPixels&) = delete;

    // Decoded (or failed) already: taking them would not wait.
    bool ready() const;
    // The pixels, once; the caller owns the surface. Waits, or decodes here.
    DecodedPixels take();
    // Decodes here unless another thread has begun; whether this call did.
    bool decodeUnlessBegun();

private:
    enum State { Queued, Running, Done };
    const std::string path_;
    const Decode decode_;
    std::atomic<int> state_{Queued};
    mutable std::mutex mutex_;
    std::condition_variable done_;
    DecodedPixels result_;
    bool taken_ = false;
};

// Worker threads that decode the pictures given them in order, skipping those nobody wants any
// more. They start with the first pictures and wait for more between screens.
class DecodeWorkers {
public:
    explicit DecodeWorkers(size_t threads);
    ~DecodeWorkers();  // finishes the picture in hand, drops the rest
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;
    void add(const std::vector<std::shared_ptr<PendingPixels>>& pictures);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<PendingPixels>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace eng
