// Screen captures wait for the next drawn frame, so what is saved is what the player saw.
#include <cstdio>
#include <utility>
#include <vector>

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

// Written under a name of its own and renamed whole, so that nobody reads half a picture.
bool writeWhole(Renderer& renderer, const std::string& path) {
    std::string partial = path + ".part";
    if (renderer.savePNG(partial) && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    std::remove(partial.c_str());
    return false;
}

// Into the capture folder; a folder that cannot take it hands over to the run's own.
bool writeCapture(Renderer& renderer, const std::string& file, std::string& path) {
    path = ScreenCapture::pathFor(file);
    if (writeWhole(renderer, path)) return true;
    if (isAbsolute(file) || !CaptureFolder::moveAway("cannot write the capture " + path)) return false;
    path = ScreenCapture::pathFor(file);
    return writeWhole(renderer, path);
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
    // Taken out first: a callback may ask for the next capture, which waits for the next frame.
    std::vector<PendingCapture> captures;
    captures.swap(pendingCaptures());
    for (PendingCapture& capture : captures) {
        std::string path;
        bool ok = writeCapture(renderer, capture.file, path);
        trace::emit("capture", {{"file", capture.file}, {"ok", ok}});
        if (capture.callback) capture.callback(ok, path);
    }
}

}  // namespace eng
