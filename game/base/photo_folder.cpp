#include "base/photo_folder.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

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

// A name that is not taken yet: the stem and the first free number from 1.
fs::path freeName(const fs::path& dir, const std::string& stem) {
    for (int n = 1;; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", n);
        fs::path candidate = dir / (stem + number + ".png");
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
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
    fs::path dir = photoFolder();
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::string stem = "photo-";
    if (!folder().headless) {
        // Named for the day it was taken, as a parent looks for it in the pictures folder.
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        stem = "Pellavine-" + std::to_string(local.tm_year + 1900) + "-" + twoDigits(local.tm_mon + 1) + "-" +
               twoDigits(local.tm_mday) + "-";
    }
    fs::path target = freeName(dir, stem);
    // Written beside its final name and moved there whole, so no half photo is ever seen.
    fs::path partial = target;
    partial += ".part";
    fs::copy_file(capturedFile, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        eng::log::warn(kTag, "the photo could not be kept in %s", dir.c_str());
        return "";
    }
    eng::trace::emit("photo", {{"file", target.string()}});
    return target.string();
}
