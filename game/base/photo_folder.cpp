#include "base/photo_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/platform/file_utils.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "photo";

struct PhotoFolder {
    std::string dir;  // "" → the data folder's photos
    bool headless = true;
};

PhotoFolder& folder() {
    static PhotoFolder f;
    return f;
}

std::string homeDir() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// The PICTURES entry of the user's folder list, with $HOME expanded; "" when there is none.
std::string picturesFromUserDirs() {
    std::string home = homeDir();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string file = (config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.empty() || value.back() != '"') return "";
        value.pop_back();
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return value;
    }
    return "";
}

std::string picturesDir() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return env;
    if (std::string listed = picturesFromUserDirs(); !listed.empty()) return listed;
    std::string home = homeDir();
    return home.empty() ? "" : home + "/Pictures";
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

constexpr int kMostPhotos = 99999;

// Puts the whole picture at `target` unless that name is taken (EEXIST). A hard link cannot
// replace a name another copy of the game took a moment ago; on a folder without hard links the
// name is reserved first and the picture moved over it.
int placeAt(const fs::path& partial, const fs::path& target) {
    if (::link(partial.c_str(), target.c_str()) == 0) return 0;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return errno;
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    ::close(fd);
    return ::rename(partial.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// Keeps a copy of the picture in `dir` under the stem and the first free number; the kept path,
// or "" with the reason. Every error ends the search: a folder that cannot be looked into (a
// symlink loop, no search permission) would otherwise count on for ever.
fs::path keepIn(const fs::path& dir, const std::string& stem, const std::string& capturedFile, std::string& why) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec && !fs::is_directory(dir, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        why = ec.message();
        return {};
    }
    // Written beside its final name under a name of this process, and given its final name
    // whole, so no half photo is ever seen.
    fs::path partial = dir / ("." + stem + std::to_string(::getpid()) + ".part");
    fs::copy_file(capturedFile, partial, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        why = ec.message();
        fs::remove(partial, ec);
        return {};
    }
    fs::path kept;
    why = "no free name";
    for (int n = 1; n <= kMostPhotos; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        fs::path candidate = dir / (stem + number + ".png");
        int failed = placeAt(partial, candidate);
        if (failed == EEXIST) continue;
        if (failed == 0) kept = candidate;
        else why = std::strerror(failed);
        break;
    }
    fs::remove(partial, ec);
    return kept;
}

}  // namespace

void configurePhotoFolder(const std::string& photosDirFlag, bool headless) {
    folder().headless = headless;
    if (!photosDirFlag.empty()) folder().dir = photosDirFlag;
    else if (headless) folder().dir = "";
    else if (std::string pictures = picturesDir(); !pictures.empty()) folder().dir = pictures + "/Pellavine";
    else folder().dir = "";
}

std::string photoFolder() {
    if (!folder().dir.empty()) return folder().dir;
    return eng::FileUtils::getInstance()->getWritablePath() + "photos";
}

std::string keepPhoto(const std::string& capturedFile) {
    std::string stem = "photo-";
    if (!folder().headless) {
        // Named for the day it was taken, as a parent looks for it in the pictures folder.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        stem = "Pellavine-" + std::to_string(local.tm_year + 1900) + "-" + twoDigits(local.tm_mon + 1) + "-" +
               twoDigits(local.tm_mday) + "-";
    }
    // A pictures folder that cannot take the photo must not lose it: the data folder keeps it,
    // else the folder the capture was written in (the run's own one, when the data folder takes
    // nothing; it is left in place at the end of the run while it holds a photo).
    std::vector<fs::path> places = {photoFolder(), eng::FileUtils::getInstance()->getWritablePath() + "photos",
                                    fs::path(capturedFile).parent_path() / "photos"};
    std::string failures;
    fs::path kept;
    for (size_t i = 0; i < places.size() && kept.empty(); ++i) {
        if (std::find(places.begin(), places.begin() + i, places[i]) != places.begin() + i) continue;
        std::string why;
        kept = keepIn(places[i], stem, capturedFile, why);
        if (kept.empty()) failures += (failures.empty() ? "" : ", nor in ") + places[i].string() + " (" + why + ")";
    }
    if (kept.empty())
        eng::log::warn(kTag, "the photo could not be kept in %s", failures.c_str());
    else if (!failures.empty())
        eng::log::warn(kTag, "the photo could not be kept in %s: kept in %s instead", failures.c_str(), kept.c_str());
    if (kept.empty()) return "";
    eng::trace::emit("photo", {{"file", kept.string()}});
    return kept.string();
}
