// File lookup and the writable folder. A relative name is looked up in the asset root first,
// then in each search path (relative to the asset root, or absolute) in the order they were
// added; a search path that does not exist simply never matches. Names come from data files, so
// a name with a ".." component or a NUL byte is refused (logged) rather than looked up.
#pragma once

#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    static FileUtils* getInstance();

    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return root_; }
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

    // The full path of an existing file, or "" when no folder has it. Absolute paths are
    // returned as they are when the file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file as bytes; false when it cannot be read.
    bool getContents(const std::string& name, std::string& out) const;

    // Ends with '/'. Created on first use. Unless set (the runner's --data-dir), it is
    // $XDG_DATA_HOME/pellavine/, else ~/.local/share/pellavine/. Setting "" returns to that.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Whether a lookup name may be used at all (no ".." component, no NUL byte).
    static bool isSafeName(const std::string& name);
    // The folder of the running program ("" when it cannot be told), so that an installed game
    // finds what it installed beside itself.
    static std::string executableFolder();

private:
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writable_;
    mutable std::string resolvedWritable_;  // the folder once created
    mutable std::string warnedWritable_;    // the folder that could not be made, once noted
};

}  // namespace eng
