// The headless game on folders a broken install or a second copy of the game gives it: every
// photo the child takes still reaches the pictures folder.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

    // Starts the game on the photo script with these flags (and environment), its trace and
    // error output named after `name`.
    pid_t start(const std::string& name, std::vector<std::string> flags, std::vector<std::string> env = {}) {
        std::vector<std::string> args = {PELLAVINE_BINARY, "--headless", "--host-mode", "no-ads", "--start",
                                         "GamePlaySceneHairStyling", "--script", dir_ + "/photos.pvs",
                                         "--trace", dir_ + "/" + name + ".jsonl"};
        args.insert(args.end(), flags.begin(), flags.end());
        env.push_back("ASAN_OPTIONS=detect_leaks=0");  // Mesa's GL driver draws the captures, and leaks
        for (char** e = environ; *e; ++e) env.push_back(*e);
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, (dir_ + "/" + name + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return pid;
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

}  // namespace
