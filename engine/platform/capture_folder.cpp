#include "engine/platform/capture_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/file_utils.h"

namespace eng::CaptureFolder {

namespace {

constexpr const char* kTag = "capture";
constexpr const char* kLockFile = "capture.lock";

struct State {
    bool decided = false;
    int lock = -1;        // held open while the writable folder is ours
    std::string own;      // the run's own folder, once made
    bool away = false;    // captures go to the run's own folder
};

State& state() {
    static State s;
    return s;
}

// Made on first need: $XDG_RUNTIME_DIR is the user's own and in memory; the temporary folder
// is there on every system.
std::string ownFolder() {
    State& s = state();
    if (!s.own.empty()) return s.own;
    std::string base;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/' && ::access(runtime, W_OK) == 0)
        base = runtime;
    else {
        std::error_code ec;
        base = std::filesystem::temp_directory_path(ec).string();
        if (ec || base.empty()) base = "/tmp";
    }
    std::string pattern = base + (base.back() == '/' ? "" : "/") + "pellavine-captures-XXXXXX";
    if (::mkdtemp(pattern.data())) s.own = pattern + "/";
    return s.own;
}

void goAway(const std::string& why) {
    State& s = state();
    s.away = true;
    std::string own = ownFolder();
    log::warn(kTag, "%s: this run's captures go to %s", why.c_str(),
              own.empty() ? "no folder (none could be made)" : own.c_str());
}

void decide() {
    State& s = state();
    if (s.decided) return;
    s.decided = true;
    std::string writable = FileUtils::getInstance()->getWritablePath();
    std::string lockPath = writable + kLockFile;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return goAway("cannot write in " + writable + " (" + std::strerror(errno) + ")");
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int failed = errno;
        ::close(fd);
        if (failed == EWOULDBLOCK) return goAway("another copy of the game is using " + writable);
        return goAway("cannot lock " + lockPath + " (" + std::strerror(failed) + ")");
    }
    s.lock = fd;
}

}  // namespace

bool claim() {
    decide();
    return state().lock >= 0;
}

std::string path() {
    decide();
    State& s = state();
    if (!s.away) return FileUtils::getInstance()->getWritablePath();
    return s.own.empty() ? FileUtils::getInstance()->getWritablePath() : s.own;
}

bool moveAway(const std::string& why) {
    decide();
    if (state().away) return false;
    goAway(why);
    return !state().own.empty();
}

void release() {
    State& s = state();
    if (s.lock >= 0) ::close(s.lock);
    if (!s.own.empty()) {
        // The captures go; a photo that no other folder could keep stays, and the folder with it.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(s.own, ignored))
            if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
        std::filesystem::remove(s.own, ignored);
    }
    s = State{};
}

}  // namespace eng::CaptureFolder
