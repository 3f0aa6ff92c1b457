#include "base/photo_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scheduler.h"
#include "engine/core/trace.h"
#include "engine/platform/file_utils.h"

namespace fs = std::filesystem;

namespace {

class PhotoKeeping : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::getInstance();  // this thread is the game's
        char pattern[] = "/tmp/pellavine-photos-XXXXXX";
        dir_ = mkdtemp(pattern);
        data = fs::path(dir_) / "data";
        fs::create_directories(data);
        eng::FileUtils::getInstance()->setWritablePath(data.string());
        captured = (fs::path(dir_) / "captured.png").string();
        std::ofstream(captured, std::ios::binary) << std::string(5000, 'p');
        listener_ = eng::trace::addListener([this](const eng::trace::Event& e) { events.push_back(e); });
    }
    void TearDown() override {
        eng::trace::removeListener(listener_);
        configurePhotoFolder("", true);
        eng::FileUtils::getInstance()->setWritablePath("");
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Keeps the photo on a thread of its own: a search that never ends fails the test instead
    // of holding it for ever.
    std::string keepWithin(int seconds) {
        auto done = std::make_shared<std::promise<std::string>>();
        std::future<std::string> kept = done->get_future();
        std::thread([done, file = captured] { done->set_value(keepPhoto(file)); }).detach();
        if (kept.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
            std::fprintf(stderr, "keeping the photo had not ended after %d s: it never will\n", seconds);
            std::_Exit(1);
        }
        eng::Director::getInstance()->getScheduler()->runMainThreadQueue();  // its log lines
        return kept.get();
    }

    std::vector<std::string> lines(const std::string& kind, const char* field) const {
        std::vector<std::string> out;
        for (const eng::trace::Event& e : events)
            if (e.ev == kind && e.field(field)) out.push_back(eng::trace::valueText(*e.field(field)));
        return out;
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> out;
        for (const eng::trace::Event& e : events)
            if (e.ev == "log" && eng::trace::valueText(*e.field("level")) == "warn")
                out.push_back(eng::trace::valueText(*e.field("text")));
        return out;
    }
    fs::path under(const std::string& name) const { return fs::path(dir_) / name; }

    fs::path data;
    std::string captured;
    std::vector<eng::trace::Event> events;

private:
    std::string dir_;
    int listener_ = 0;
};

// A photos folder that could not be looked into once hung the game for good: the search for a
// free name counted on past every error.
TEST_F(PhotoKeeping, APhotosFolderThatCannotTakeThePhotoHandsItToTheDataFolder) {
    struct Case {
        const char* what;
        std::function<fs::path()> prepare;  // the photos folder
    } cases[] = {
        {"a symlink loop",
         [&] {
             fs::create_symlink(under("loop"), under("loop"));
             return under("loop") / "Pellavine";
         }},
        {"a file in its place",
         [&] {
             std::ofstream(under("file")) << "not a folder";
             return under("file");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        fs::path wanted = c.prepare();
        configurePhotoFolder(wanted.string(), true);
        std::string kept = keepWithin(20);
        EXPECT_EQ(fs::path(kept).parent_path(), data / "photos");
        EXPECT_EQ(fs::file_size(kept), 5000u) << "the whole photo";
        EXPECT_EQ(lines("photo", "file"), std::vector<std::string>{kept});
        std::vector<std::string> said = warnings();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(wanted.string()), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("kept in " + kept + " instead"), std::string::npos) << said[0];
    }
}

// A folder the user may not search: root searches any, so as root the keeping runs in a child
// that has given root up (and that an alarm ends if the keeping never does).
TEST_F(PhotoKeeping, APhotosFolderWithoutSearchPermissionHandsThePhotoToTheDataFolder) {
    fs::path locked = under("locked");
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    for (const fs::path& open : {under(""), data}) fs::permissions(open, fs::perms::all);
    fs::permissions(captured, fs::perms::all);
    configurePhotoFolder((locked / "Pellavine").string(), true);
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        fs::path kept = keepPhoto(captured);
        ::_exit(kept.parent_path() == data / "photos" && fs::file_size(kept) == 5000u ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "the keeping never ended";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "kept in the data folder's photos";
}

// Neither the photos folder nor the data folder: the photo stays beside the capture (the run's own
// folder then) rather than going with the run; and when even that fails, one warning says so.
TEST_F(PhotoKeeping, WhenNeitherFolderCanTakeThePhotoItStaysBesideTheCaptureElseOneWarningSaysSo) {
    fs::create_symlink(under("loop"), under("loop"));
    configurePhotoFolder((under("loop") / "Pellavine").string(), true);
    std::ofstream((data / "photos").string()) << "not a folder";
    std::string kept = keepWithin(20);
    EXPECT_EQ(fs::path(kept).parent_path(), under("photos"));
    EXPECT_EQ(lines("photo", "file"), std::vector<std::string>{kept});
    std::vector<std::string> said = warnings();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("nor in " + (data / "photos").string()), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("kept in " + kept + " instead"), std::string::npos) << said[0];

    fs::remove_all(under("photos"));
    std::ofstream(under("photos")) << "not a folder either";
    events.clear();
    EXPECT_EQ(keepWithin(20), "");
    EXPECT_TRUE(lines("photo", "file").empty());
    said = warnings();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("nor in " + under("photos").string()), std::string::npos) << said[0];
}

// Two copies of the game taking photos into one folder once picked the same numbers, and one
// photo replaced the other.
TEST_F(PhotoKeeping, TwoCopiesKeepingPhotosAtOnceNeverTakeEachOthersName) {
    fs::path shared = under("shared");
    configurePhotoFolder(shared.string(), true);
    constexpr int kEach = 40;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < 2; ++copy) {
        pid_t child = ::fork();
        if (child == 0) {
            int kept = 0;
            for (int i = 0; i < kEach; ++i) kept += !keepPhoto(captured).empty();
            ::_exit(kept == kEach ? 0 : 1);
        }
        copies.push_back(child);
    }
    for (pid_t child : copies) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every photo kept";
    }
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(shared)) {
        names.insert(entry.path().filename().string());
        EXPECT_EQ(entry.file_size(), 5000u) << entry.path();
    }
    EXPECT_EQ(names.size(), 2u * kEach) << "one file per photo, no leftovers";
    EXPECT_TRUE(names.count("photo-080.png"));
}

}  // namespace
