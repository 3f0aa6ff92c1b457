// SIGTERM and SIGINT end every headless run cleanly, whether it draws or not: exit status 0, the
// quit in the trace, the settings on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/settings.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string readAll(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

class StopSignals : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pellavine-signals-XXXXXX";
        dir_ = mkdtemp(pattern);
        // A shot opens the offscreen frame, as a photo does; then the script waits for ever.
        std::ofstream(dir_ + "/shot-then-wait.pvs") << "wait 1\nshot " << dir_ << "/menu.png\nwait 86400\n";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string dir_;
};

TEST_F(StopSignals, EveryHeadlessRunEndsCleanlyOnTheSignal) {
    struct Case {
        const char* what;
        std::vector<std::string> flags;
    } cases[] = {
        {"idle", {}},
        {"drawing every frame", {"--draw"}},
        {"scripted, after a shot", {"--script", dir_ + "/shot-then-wait.pvs"}},
    };
    for (const Case& c : cases) {
        for (int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(c.what) + (signal == SIGTERM ? ", SIGTERM" : ", SIGINT"));
            std::string data = dir_ + "/data-" + std::to_string(signal), trace = data + ".jsonl";
            std::vector<std::string> args = {PELLAVINE_BINARY, "--headless", "--start", "MainMenu",
                                             "--data-dir", data, "--trace", trace};
            args.insert(args.end(), c.flags.begin(), c.flags.end());
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            pid_t game = -1;
            ASSERT_EQ(posix_spawn(&game, argv[0], nullptr, nullptr, argv.data(), environ), 0);

            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            auto before = [&] { return std::chrono::steady_clock::now() < deadline; };
            // Until the menu has entered (and, with the script, its shot is written).
            while (before() && (readAll(trace).find("\"name\":\"MainMenu\"") == std::string::npos ||
                                (c.flags.size() > 1 && !fs::exists(dir_ + "/menu.png"))))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ::kill(game, signal);
            int status = 0;
            deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (before() && ::waitpid(game, &status, WNOHANG) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!before()) {
                ::kill(game, SIGKILL);
                ::waitpid(game, &status, 0);
                ADD_FAILURE() << "the signal was ignored: the run went on";
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << (WIFSIGNALED(status) ? "killed by the signal" : "exit status " + std::to_string(WEXITSTATUS(status)));
            std::string text = readAll(trace);
            EXPECT_NE(text.find("\"ev\":\"quit\",\"status\":0"), std::string::npos) << "the quit is traced";
            eng::UserDefault* settings = eng::UserDefault::getInstance();
            settings->open(data + "/settings.sqlite");
            EXPECT_TRUE(settings->getBoolForKey("isOnMain")) << "what the menu wrote is on disk";
            settings->close();
        }
    }
}

}  // namespace
