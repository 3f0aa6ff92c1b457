/*
 * A picture goes from Queued to Running to Done, and the thread that makes the first step decodes
 * it, so the main thread and a worker cannot both do so. take() tries that step itself, then
 * sleeps on the picture's own condition until the result is stored. The workers share one queue of
 * weak handles under a separate mutex.
 */
#include "pending_pixels.h"

#include <SDL.h>

namespace eng {

PendingPixels::PendingPixels(std::string path, Decode decode) : path_(std::move(path)), decode_(std::move(decode)) {}

PendingPixels::~PendingPixels() {
    // A worker that has begun holds this object until it is done, so no decode runs here.
    if (!taken_ && result_.surface) SDL_FreeSurface(result_.surface);
}

bool PendingPixels::ready() const { return state_ == Done; }

bool PendingPixels::decodeUnlessBegun() {
    int queued = Queued;
    if (!state_.compare_exchange_strong(queued, Running)) return false;
    DecodedPixels decoded = decode_(path_);
    {
        // Done is set under the mutex, so a take() that has just tested the state cannot miss the
        // notify and sleep on.
        std::lock_guard<std::mutex> lock(mutex_);
        result_ = decoded;
        state_ = Done;
    }
    done_.notify_all();
    return true;
}

DecodedPixels PendingPixels::take() {
    decodeUnlessBegun();
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return state_ == Done; });
    // A second take() gets a null surface, as the first caller owns the real one.
    if (taken_) return {};
    taken_ = true;
    return result_;
}

DecodeWorkers::DecodeWorkers(size_t threads) {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

DecodeWorkers::~DecodeWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void DecodeWorkers::add(const std::vector<std::shared_ptr<PendingPixels>>& pictures) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.insert(queue_.end(), pictures.begin(), pictures.end());
    }
    wake_.notify_all();
}

void DecodeWorkers::work() {
    for (;;) {
        std::shared_ptr<PendingPixels> picture;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            // The handle keeps the picture alive through the decode, which runs after the lock is
            // released.
            picture = queue_.front().lock();
            queue_.pop_front();
        }
        if (picture) picture->decodeUnlessBegun();
    }
}

}  // namespace eng
