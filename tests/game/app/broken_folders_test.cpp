// The headless game on folders a broken install or a second copy of the game gives it: every
// photo the child takes still reaches the pictures folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <unistd.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/full_disk.h"
#include "game/support/child_environment.h"

namespace fs = std::filesystem;

namespace {

// Four photos in hair styling once its way in has settled, each checked.
constexpr const char* kFourPhotos =
    "wait 3.5\n"
    "tap @cameraButton\nwait 0.5\nexpect event photo\nwait 3\n"
    "tap @cameraButton\nwait 0.5\nexpect event photo\nwait 3\n"
    "tap @cameraButton\nwait 0.5\nexpect event photo\nwait 3\n"
    "tap @cameraButton\nwait 0.5\nexpect event photo\n";

class BrokenFolders : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pellavine-folders-XXXXXX";
        dir_ = mkdtemp(pattern);
        std::ofstream(dir_ + "/photos.pvs") << kFourPhotos;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Where a run's child stands before it becomes the game.
    enum class Place { AsItIs, PlainUser, FullDisk };

    // Starts the game on the photo script (unless the flags name another) with these flags (and environment), its trace and
    // error output named after `name`. A plain user is one for whom read-only means read-only
    // (as root, the child gives root up); on a full disk the child mounts a tiny tmpfs at
    // `full` in a mount namespace of its own, copies the data folder's settings into it and fills
    // it to the last byte (the game's --data-dir is `full` then). Exit status 77: this machine
    // gives the child no namespace of its own.
    pid_t start(const std::string& name, std::vector<std::string> flags, std::vector<std::string> env = {},
                Place place = Place::AsItIs) {
        std::vector<std::string> args = {PELLAVINE_BINARY, "--headless", "--trace", dir_ + "/" + name + ".jsonl"};
        if (std::find(flags.begin(), flags.end(), "--script") == flags.end())
            args.insert(args.end(), {"--host-mode", "no-ads", "--start", "GamePlaySceneHairStyling", "--script",
                                     dir_ + "/photos.pvs"});
        args.insert(args.end(), flags.begin(), flags.end());
        env = test::childEnvironment(std::move(env));
        std::vector<char*> argv = test::pointersTo(args), envp = test::pointersTo(env);
        std::string err = dir_ + "/" + name + ".err", full = dir_ + "/full";
        pid_t pid = ::fork();
        if (pid != 0) return pid;
        int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) ::dup2(fd, 2);
        if (place == Place::PlainUser && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(77);
        // A build in a folder the plain user cannot reach (a private temporary folder) cannot be
        // run as that user: the case is skipped, as without a namespace.
        if (place == Place::PlainUser && ::access(argv[0], X_OK) != 0) ::_exit(77);
        if (place == Place::FullDisk && !test::makeOwnFullDisk(full, dir_ + "/data/settings.sqlite")) ::_exit(77);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    // The run's exit status, with its error output when it failed.
    int finish(const std::string& name, pid_t pid) {
        int status = 0;
        if (pid <= 0 || ::waitpid(pid, &status, 0) != pid) return -1;
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != 0) {
            std::ostringstream err;
            err << std::ifstream(dir_ + "/" + name + ".err").rdbuf();
            ADD_FAILURE() << name << " exited " << code << ":\n" << err.str();
        }
        return code;
    }

    size_t photosIn(const std::string& folder) const {
        size_t n = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            n += entry.path().extension() == ".png" && entry.path().filename().string()[0] != '.';
        return n;
    }

    std::string dir_;
};

// With XDG_DATA_HOME naming a file the capture went nowhere, and every photo was lost although
// the pictures folder worked.
TEST_F(BrokenFolders, ADataFolderThatCannotBeMadeStillLetsPhotosReachThePictures) {
    std::ofstream(dir_ + "/a-file") << "not a folder";
    std::string pictures = dir_ + "/pictures";
    pid_t game = start("file", {"--photos-dir", pictures}, {"XDG_DATA_HOME=" + dir_ + "/a-file"});
    EXPECT_EQ(finish("file", game), 0);
    EXPECT_EQ(photosIn(pictures), 4u);
}

// The party's photo and the snapshot screen that shows it, on a data folder that takes no capture.
TEST_F(BrokenFolders, ThePartysSnapshotShowsThePhotoWhereverItsCaptureWent) {
    std::ofstream(dir_ + "/a-file") << "not a folder";
    std::string pictures = dir_ + "/pictures";
    pid_t game = start("party", {"--data-dir", dir_ + "/a-file", "--photos-dir", pictures, "--script",
                                 TEST_SOURCE_DIR "/scripts/level10_photo_and_ways_out.pvs"});
    EXPECT_EQ(finish("party", game), 0);
    EXPECT_GE(photosIn(pictures), 1u);
}

// A data folder that takes no write (read-only, a full disk) once lost what it held: the stored
// progress was not read ("attempt to write a readonly database", "disk I/O error").
TEST_F(BrokenFolders, ADataFolderThatTakesNoWriteIsReadAndThePhotosStillReachThePictures) {
    std::string data = dir_ + "/data";
    std::ofstream(dir_ + "/progress.pvs") << "set HandPointerPosition int 4\n";
    std::ofstream(dir_ + "/photos.pvs") << "expect setting HandPointerPosition 4\n" << kFourPhotos;
    ASSERT_EQ(finish("progress", start("progress", {"--data-dir", data, "--script", dir_ + "/progress.pvs"})), 0);
    // Open to the plain user, who may write the file and the pictures but not the folder.
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(data + "/settings.sqlite", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                                   ~fs::perms::others_exec);
    fs::create_directories(dir_ + "/full");
    struct Case {
        const char* what;
        Place place;
        std::string dataDir;
    } cases[] = {{"a read-only folder", Place::PlainUser, data}, {"a full disk", Place::FullDisk, dir_ + "/full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pictures = dir_ + "/pictures-" + std::to_string(static_cast<int>(c.place));
        fs::create_directories(pictures);
        fs::permissions(pictures, fs::perms::all);
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        pid_t game = start("broken", {"--data-dir", c.dataDir, "--photos-dir", pictures}, {}, c.place);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        fs::permissions(data, fs::perms::owner_all);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) {
            std::printf("skipped %s: no namespace of our own on this machine\n", c.what);
            continue;
        }
        std::ostringstream err;
        err << std::ifstream(dir_ + "/broken.err").rdbuf();
        EXPECT_EQ(WEXITSTATUS(status), 0) << err.str();
        EXPECT_EQ(photosIn(pictures), 4u);
    }
}

// Two copies on one data folder once captured into the same file: one read it half-written or
// missing, and both picked the same photo numbers.
TEST_F(BrokenFolders, TwoCopiesOnOneDataFolderKeepEveryPhoto) {
    std::string data = dir_ + "/data", pictures = dir_ + "/pictures";
    pid_t first = start("first", {"--data-dir", data, "--photos-dir", pictures});
    pid_t second = start("second", {"--data-dir", data, "--photos-dir", pictures});
    EXPECT_EQ(finish("first", first), 0);
    EXPECT_EQ(finish("second", second), 0);
    EXPECT_EQ(photosIn(pictures), 8u);
}

// A second copy's start tidied away what it took for an earlier run's leftovers: the downloads
// the first copy had on their way.
TEST_F(BrokenFolders, ASecondCopyLeavesTheFirstOnesDownloadsAlone) {
    std::string data = dir_ + "/data", partial = data + "/exitImage.png.part-0123456789abcdef";
    std::ofstream(dir_ + "/short.pvs") << "wait 0.1\n";
    fs::create_directories(data);
    for (bool firstStillRuns : {true, false}) {
        SCOPED_TRACE(firstStillRuns ? "the first copy still runs" : "alone on the folder");
        std::ofstream(partial) << "half a picture";
        int first = ::open((data + "/capture.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(first, 0);
        if (firstStillRuns) {
            ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
        }
        EXPECT_EQ(finish("second", start("second", {"--data-dir", data, "--script", dir_ + "/short.pvs"})), 0);
        ::close(first);
        EXPECT_EQ(fs::exists(partial), firstStillRuns);
    }
}

}  // namespace
