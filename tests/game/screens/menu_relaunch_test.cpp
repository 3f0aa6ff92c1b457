// Two launches of the headless game on one data folder: what one run chose must not carry into
// the next where each launch resets it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class RelaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pellavine-relaunch-XXXXXX";
        dir_ = mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // One launch driven by the script; the exit status, with the run's error output on failure.
    int launch(const std::string& name, const std::string& script) {
        std::string file = dir_ + "/" + name;
        std::ofstream(file + ".pvs") << script;
        std::string command = "'" PELLAVINE_BINARY "' --headless --data-dir '" + dir_ + "/data' --script '" +
                              file + ".pvs' --trace '" + file + ".jsonl' 2>'" + file + ".err'";
        int status = std::system(command.c_str());
        int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code != 0) {
            std::ostringstream err;
            err << std::ifstream(file + ".err").rdbuf();
            ADD_FAILURE() << name << " exited " << code << ":\n" << err.str();
        }
        return code;
    }

private:
    std::string dir_;
};

TEST_F(RelaunchTest, MusicSwitchedOffInOneRunIsOnAgainAfterTheNextLaunch) {
    ASSERT_EQ(launch("first",
                     "until scene MainMenu within 8\n"
                     "wait 0.6\n"
                     "tap @soundButton\n"
                     "expect setting soundState false\n"
                     "expect event music_volume 0\n"),
              0);
    EXPECT_EQ(launch("second",
                     "expect setting soundState true\n"
                     "until scene MainMenu within 8\n"
                     "expect event music sounds/bg.mp3\n"
                     "expect setting soundState true\n"),
              0);
}

}  // namespace
