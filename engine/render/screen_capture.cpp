// Screen captures wait for the next drawn frame, so what is saved is what the player saw. The
// frame reads the pixels back; a writer thread encodes and writes them, and the answer comes
// back on the main thread.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "../core/director.h"
#include "../core/scheduler.h"
#include "../core/trace.h"
#include "../platform/capture_folder.h"
#include "renderer.h"

namespace eng {

namespace {

struct PendingCapture {
    std::string file;
    ScreenCapture::Callback callback;
};

std::vector<PendingCapture>& pendingCaptures() {
    static std::vector<PendingCapture> pending;
    return pending;
}

bool isAbsolute(const std::string& file) { return !file.empty() && file.front() == '/'; }

// One frame's pixels, RGBA, top row first.
struct Pixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

// Written under a name of its own and renamed whole, so that nobody reads half a picture.
bool writeWhole(const Pixels& pixels, const std::string& path) {
    std::string partial = path + ".part";
    if (writePNG(pixels.rgba, pixels.width, pixels.height, partial) && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    std::remove(partial.c_str());
    return false;
}

// Encodes and writes captures one after another on a thread of its own, started with the first.
class CaptureWriter {
public:
    static CaptureWriter& get() {
        static CaptureWriter writer;
        return writer;
    }
    ~CaptureWriter() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();  // the captures asked for are still written
    }

    void add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    void finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// On the main thread, once the writer is done: a capture folder that could not take it hands
// over to the run's own (rare: written there on this thread), then the answer.
void answer(PendingCapture& capture, const Pixels& pixels, bool read, bool ok, std::string path) {
    if (read && !ok && !isAbsolute(capture.file) && CaptureFolder::moveAway("cannot write the capture " + path)) {
        path = ScreenCapture::pathFor(capture.file);
        ok = writeWhole(pixels, path);
    }
    trace::emit("capture", {{"file", capture.file}, {"ok", ok}});
    if (capture.callback) capture.callback(ok, path);
}

// Written and waiting for the main thread.
std::mutex& answersMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& readyAnswers() {
    static std::vector<std::function<void()>> answers;
    return answers;
}

// On the main thread, at the next frame or at once for awaitAnswers(); whichever comes first.
void deliverAnswers() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(answersMutex());
        ready.swap(readyAnswers());
    }
    for (auto& give : ready) give();
}

}  // namespace

void ScreenCapture::request(const std::string& file, Callback callback) {
    pendingCaptures().push_back({file, std::move(callback)});
}

std::string ScreenCapture::pathFor(const std::string& file) {
    return isAbsolute(file) ? file : CaptureFolder::path() + file;
}

bool ScreenCapture::hasPending() { return !pendingCaptures().empty(); }

void ScreenCapture::fulfilPending(Renderer& renderer) {
    // Taken out first: an answer may ask for the next capture, which waits for the next frame.
    std::vector<PendingCapture> captures;
    captures.swap(pendingCaptures());
    if (captures.empty()) return;
    // The frame as the game drew it, without what lies over it; then the frame the screen shows.
    renderer.setOverlayShown(false);
    renderer.draw();
    auto pixels = std::make_shared<Pixels>();
    bool read = renderer.readPixels(pixels->rgba, pixels->width, pixels->height);
    renderer.setOverlayShown(true);
    renderer.draw();
    for (PendingCapture& capture : captures) {
        std::string path = pathFor(capture.file);
        CaptureWriter::get().add([capture = std::move(capture), pixels, read, path]() mutable {
            bool ok = read && writeWhole(*pixels, path);
            {
                std::lock_guard lock(answersMutex());
                readyAnswers().push_back([capture = std::move(capture), pixels, read, ok, path]() mutable {
                    answer(capture, *pixels, read, ok, path);
                });
            }
            Director::getInstance()->getScheduler()->performInMainThread(deliverAnswers);
        });
    }
}

void ScreenCapture::awaitAnswers() {
    CaptureWriter::get().finish();
    deliverAnswers();
}

}  // namespace eng
