/*
 * Finds files by joining a name to one folder after another and testing each result with stat, and
 * settles where the program may write. Existence checks and whole-file reads both go through
 * fullPathForFilename, so they agree on which folder wins and which names are refused. Lookups are
 * not cached, so a new root or search path counts from the next call. The writable folder is
 * remembered once it has been created, until setWritablePath clears it.
 */
#include "engine/platform/file_utils.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace eng {

namespace {

constexpr const char* kTag = "files";

// An empty folder stays empty, so an unset root leaves names relative to the working directory
// instead of placing them under "/".
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// A folder with the wanted name does not count, so the search goes on past it; stat follows
// symbolic links, so a link to a file does.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string defaultWritableFolder() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return withSlash(xdg) + "pellavine/";
    return homeFolder() + "/.local/share/pellavine/";
}

// mkdir makes one level at a time, so each prefix is tried in turn: "/a/b/" gives "/a", "/a/b" and
// "/a/b/". The search starts at 1 to step over the root's own slash.
bool makeFolders(const std::string& dir) {
    for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        std::string part = dir.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST may also mean that a plain file has the name, so the result rests on this check.
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::setAssetRoot(const std::string& dir) { root_ = withSlash(dir); }

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
}

// Compares whole components, so "a..b" passes while "a/../b" is refused.
bool FileUtils::isSafeName(const std::string& name) {
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (!isSafeName(name)) {
        // The NUL would cut the name short in the log line, so show its length instead.
        log::error(kTag,
                   "refused lookup name \"%s\" (%zu bytes): it may not climb out with \"..\" "
                   "or hold a NUL",
                   name.c_str(), name.size());
        return "";
    }
    if (isAbsolute(name)) return isRegularFile(name) ? name : "";

    if (std::string candidate = root_ + name; isRegularFile(candidate)) return candidate;
    for (const std::string& path : searchPaths_) {
        // Joined at each lookup, so relative search paths follow a later change of the asset root.
        std::string folder = withSlash(isAbsolute(path) ? path : root_ + path);
        if (std::string candidate = folder + name; isRegularFile(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::executableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    // An empty file sets the fail bit on bytes, not on in, so it still counts as read; out is
    // assigned only on success.
    bytes << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(bytes).str();
    return true;
}

std::string FileUtils::getWritablePath() const {
    if (!resolvedWritable_.empty()) return resolvedWritable_;
    std::string dir = writable_.empty() ? defaultWritableFolder() : writable_;
    if (!makeFolders(dir)) {
        // Nothing is cached, so a folder that appears later is still picked up. Noted once and
        // only as information: the stored settings and the captures each warn of how they do
        // without it.
        if (warnedWritable_ != dir)
            log::info(kTag, "cannot create the writable folder %s: %s", dir.c_str(), std::strerror(errno));
        warnedWritable_ = dir;
        return dir;
    }
    resolvedWritable_ = dir;
    return dir;
}

void FileUtils::setWritablePath(const std::string& dir) {
    // An empty dir stays empty here, which is what makes getWritablePath choose the default again.
    writable_ = withSlash(dir);
    resolvedWritable_.clear();
}

}  // namespace eng
