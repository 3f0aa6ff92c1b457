/*
 * Checks how asset names turn into file paths and where the writable folder lies. Both fixtures
 * work on the one shared FileUtils instance, so they put back or reset what they change and keep
 * their files in a temporary folder. The lookup tests write short marker texts into the files, so
 * reading a found file back tells which folder won. The writable-folder tests steer the result
 * through environment variables, which belong to the whole process and are restored afterwards.
 */
#include "engine/platform/file_utils.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_dir.h"

using eng::FileUtils;
using test::readFile;
using test::writeFile;

namespace {

// An asset tree laid out like the game's: the root, then its folders, "promotion" last.
class FileLookup : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = files->getAssetRoot();
        savedPaths_ = files->getSearchPaths();
        writeFile(tree / "secret.txt", "outside the assets");
        writeFile(root + "/a.png", "root");
        writeFile(root + "/misc/a.png", "misc");
        writeFile(root + "/misc/b.png", "misc");
        writeFile(root + "/promotion/b.png", "promotion");
        writeFile(root + "/promotion/only.png", "promotion");
        // An ordinary file name that begins with two dots: it must be found, while a path part
        // that is exactly ".." is refused.
        writeFile(root + "/misc/..hidden.png", "dots in a name");
        writeFile(tree / "elsewhere/abs.png", "absolute folder");
        files->setAssetRoot(root);
        files->setSearchPaths({});
        // "Armatures" and "scenes" are missing: they stay in the list and never match.
        for (const char* path : {"Armatures", "misc", "scenes", "sounds", "starsPop", "promotion"})
            files->addSearchPath(path);
    }
    void TearDown() override {
        files->setAssetRoot(savedRoot_);
        files->setSearchPaths(savedPaths_);
    }

    // Returns "" both for a name that is not found and for an empty file, so the files in the tree
    // must hold some text.
    std::string contentsOf(const std::string& name) {
        std::string found = files->fullPathForFilename(name);
        return found.empty() ? "" : readFile(found);
    }

    FileUtils* files = FileUtils::getInstance();
    test::TempDir tree;
    std::string root = tree / "assets";

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(FileLookup, RootFirstThenSearchPathsInTheOrderAdded) {
    struct Case {
        const char* name;
        const char* from;  // "" when no folder has it
    } cases[] = {
        {"a.png", "root"},
        {"b.png", "misc"},
        {"only.png", "promotion"},
        {"misc/b.png", "misc"},
        {"..hidden.png", "dots in a name"},
        {"missing.png", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contentsOf(c.name), c.from);
        EXPECT_EQ(files->isFileExist(c.name), *c.from != '\0');
    }
    // The missing folders count too: six were added after the list was emptied, and the asset root
    // is not among them.
    EXPECT_EQ(files->getSearchPaths().size(), 6u);
    EXPECT_EQ(files->fullPathForFilename("only.png"), root + "/promotion/only.png");
}

TEST_F(FileLookup, FrontPathsAndAbsolutePaths) {
    // The folder is already last in the list; adding it again at the front must make its b.png win
    // over the one in misc.
    files->addSearchPath("promotion", true);
    EXPECT_EQ(contentsOf("b.png"), "promotion");

    files->addSearchPath(tree / "elsewhere");
    EXPECT_EQ(contentsOf("abs.png"), "absolute folder");

    std::string absolute = root + "/misc/a.png";
    EXPECT_EQ(files->fullPathForFilename(absolute), absolute);
    EXPECT_EQ(files->fullPathForFilename(root + "/misc/none.png"), "");
    EXPECT_EQ(files->fullPathForFilename(root + "/misc"), "") << "a folder is not a file";
}

TEST_F(FileLookup, NamesThatClimbOutOrHoldANulAreRefusedAndLogged) {
    // misc/.. stays inside the tree and is still refused. The last name has an explicit length of
    // 23 to keep the NUL after a.png and the 17 characters behind it; cut at the NUL, it would
    // name an existing file.
    const std::string cases[] = {
        "../secret.txt",
        "misc/../../secret.txt",
        "misc/..",
        "..",
        tree / "assets/../secret.txt",
        std::string("a.png\0/../../secret.txt", 23),
    };
    for (const std::string& name : cases) {
        SCOPED_TRACE(name);
        // The counter is not reset between cases, so the check compares with its value before the
        // two calls.
        size_t errors = eng::log::errorCount();
        std::string bytes;
        EXPECT_EQ(files->fullPathForFilename(name), "");
        EXPECT_FALSE(files->getContents(name, bytes));
        EXPECT_GT(eng::log::errorCount(), errors);
    }
}

TEST_F(FileLookup, ContentsAreTheFileBytesExactly) {
    // The explicit length of 10 keeps both NUL bytes; without it the string would end after four.
    std::string binary("\x89PNG\0\r\n\x1a\0\xff", 10);
    writeFile(root + "/sounds/blob.bin", binary);
    // The old text shows that getContents replaces the string and does not append to it.
    std::string bytes = "left over";
    ASSERT_TRUE(files->getContents("blob.bin", bytes));
    EXPECT_EQ(bytes, binary);
    EXPECT_FALSE(files->getContents("nothing.bin", bytes));
}

class WritableFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // An unset variable is kept as nullopt, apart from one set to an empty text, so that
        // TearDown can unset it again.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name))
                saved_.emplace_back(name, v);
            else
                saved_.emplace_back(name, std::nullopt);
    }
    void TearDown() override {
        for (auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        files->setWritablePath("");
    }

    FileUtils* files = FileUtils::getInstance();
    test::TempDir dir;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(WritableFolder, SetFolderIsCreatedOnFirstUseAndEndsWithASlash) {
    std::string wanted = dir / "data/deeper";
    files->setWritablePath(wanted);
    EXPECT_FALSE(std::filesystem::exists(wanted));
    EXPECT_EQ(files->getWritablePath(), wanted + "/");
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST_F(WritableFolder, DefaultFollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;  // null: unset
        const char* expected;
    } cases[] = {
        {"xdg", "xdg/pellavine/"},
        {nullptr, "home/.local/share/pellavine/"},
        {"", "home/.local/share/pellavine/"},
        {"relative/xdg", "home/.local/share/pellavine/"},  // a relative XDG_DATA_HOME is ignored
    };
    ::setenv("HOME", (dir / "home").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // "xdg" starts with x and becomes a path below dir, while "relative/xdg" and the empty
        // text are passed on as they are.
        std::string xdg = c.xdg && c.xdg[0] == 'x' ? dir / c.xdg : c.xdg ? c.xdg : "";
        c.xdg ? ::setenv("XDG_DATA_HOME", xdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
        files->setWritablePath("");
        EXPECT_EQ(files->getWritablePath(), dir / c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(dir / c.expected));
    }
}

}  // namespace
