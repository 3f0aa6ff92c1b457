#include "engine/platform/url_opener.h"

#include <atomic>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "engine/platform/web_address.h"

extern char** environ;

namespace eng {

namespace {

constexpr const char* kTag = "url";
std::atomic<UrlOpener::Mode> currentMode{UrlOpener::Mode::RecordOnly};

// A link with a control character (a newline, a NUL) is no link a page would hold.
bool isPlainText(const std::string& url) {
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// The opener's exit is awaited off the main thread, and only its failure is reported back.
void awaitOpener(pid_t pid, std::string url) {
    std::thread([pid, url = std::move(url)] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        Director::getInstance()->getScheduler()->performInMainThread([url, status] {
            log::error(kTag, "xdg-open could not open %s (status %d)", url.c_str(),
                       WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        });
    }).detach();
}

}  // namespace

std::string UrlOpener::desktopAddressOf(const std::string& url) {
    static const struct {
        const char* link;
        const char* page;
        const char* tail;
        const char* keep;  // besides the unreserved characters
    } kStorePages[] = {
        {"market://details?id=", "https://play.google.com/store/apps/details?id=", "", ""},
        {"market://search?q=", "https://play.google.com/store/search?q=", "&c=apps", ":"},
    };
    // The id or the query often comes from the promotion server: it stays one query value, so it
    // can add no parameter or fragment to the store's page.
    for (const auto& store : kStorePages)
        if (url.rfind(store.link, 0) == 0)
            return store.page + percentEncoded(url.substr(std::strlen(store.link)), store.keep, true) + store.tail;
    return url;
}

void UrlOpener::setMode(Mode mode) { currentMode = mode; }

UrlOpener::Mode UrlOpener::mode() { return currentMode; }

bool UrlOpener::open(const std::string& url) {
    trace::emit("url", {{"url", url}});
    if (currentMode == Mode::RecordOnly) return false;
    const std::string address = desktopAddressOf(url);
    if (!isWebAddress(address)) {
        log::info(kTag, "no handler for %s", url.c_str());
        return false;
    }
    if (!isPlainText(address)) {
        log::error(kTag, "refused a link with control characters");
        return false;
    }
    // An argument vector, not a command line: the link reaches the opener as one argument.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    if (int err = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        log::error(kTag, "cannot start xdg-open for %s: %s", address.c_str(), std::strerror(err));
        return false;
    }
    awaitOpener(pid, address);
    return true;
}

}  // namespace eng
