#include "engine/core/pending_pixels.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace eng::testing {
namespace {

struct Counting {
    // Atomic because decoding may happen on a worker thread.
    std::atomic<int> calls{0};
    PendingPixels::Decode decode() {
        // The returned function points back to this object, which must therefore outlive every
        // decode.
        return [this](const std::string&) {
            ++calls;
            SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
            return DecodedPixels{pixels, true, {0, 0, 2, 2}, {0, 0, 2, 2}};
        };
    }
};

void waitUntilReady(const PendingPixels& p) {
    while (!p.ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

TEST(PendingPixels, TakenBeforeAnyWorkerBeganTheyAreDecodedOnTheCallingThread) {
    Counting counting;
    PendingPixels pending("a.png", counting.decode());
    EXPECT_FALSE(pending.ready());
    DecodedPixels first = pending.take();
    ASSERT_NE(first.surface, nullptr);
    EXPECT_TRUE(first.opaque);
    EXPECT_TRUE(pending.ready());
    EXPECT_EQ(pending.take().surface, nullptr);  // taken once: the caller owns them
    EXPECT_FALSE(pending.decodeUnlessBegun());
    EXPECT_EQ(counting.calls, 1);
    SDL_FreeSurface(first.surface);
}

TEST(PendingPixels, AWorkerDecodesInTurnAndSkipsWhatNobodyWantsAnyMore) {
    Counting counting;
    // Holds the single worker inside the first picture until the test has dropped the second, so
    // the outcome doesn't depend on thread timing.
    std::atomic<bool> release{false};
    auto busy = std::make_shared<PendingPixels>("busy.png", [&](const std::string& path) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return counting.decode()(path);
    });
    auto dropped = std::make_shared<PendingPixels>("dropped.png", counting.decode());
    auto kept = std::make_shared<PendingPixels>("kept.png", counting.decode());
    auto untaken = std::make_shared<PendingPixels>("untaken.png", counting.decode());
    {
        DecodeWorkers worker(1);
        worker.add({busy, dropped});
        dropped.reset();  // a screen left before its pictures were reached
        worker.add({kept, untaken});
        release = true;
        // One worker handles the pictures in turn, so once the last is ready the earlier ones are
        // finished too.
        waitUntilReady(*untaken);
        EXPECT_TRUE(kept->ready());
    }
    // busy, kept and untaken were decoded; dropped was not.
    EXPECT_EQ(counting.calls, 3);
    DecodedPixels pixels = kept->take();
    ASSERT_NE(pixels.surface, nullptr);
    SDL_FreeSurface(pixels.surface);
    SDL_FreeSurface(busy->take().surface);
    untaken.reset();  // its pixels are freed with it
}

}  // namespace eng::testing
