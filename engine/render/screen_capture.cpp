// Screen captures wait for the next drawn frame, so what is saved is what the player saw.
#include <utility>
#include <vector>

#include "../core/trace.h"
#include "../platform/file_utils.h"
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

std::string capturePath(const std::string& file) {
    if (!file.empty() && file.front() == '/') return file;
    return FileUtils::getInstance()->getWritablePath() + file;
}

}  // namespace

void ScreenCapture::request(const std::string& file, Callback callback) {
    pendingCaptures().push_back({file, std::move(callback)});
}

bool ScreenCapture::hasPending() { return !pendingCaptures().empty(); }

void ScreenCapture::fulfilPending(Renderer& renderer) {
    // Taken out first: a callback may ask for the next capture, which waits for the next frame.
    std::vector<PendingCapture> captures;
    captures.swap(pendingCaptures());
    for (PendingCapture& capture : captures) {
        std::string path = capturePath(capture.file);
        bool ok = renderer.savePNG(path);
        trace::emit("capture", {{"file", capture.file}, {"ok", ok}});
        if (capture.callback) capture.callback(ok, path);
    }
}

}  // namespace eng
