// SIGTERM and SIGINT end every run cleanly, headless or in a window, drawing or not: exit status
// 0, the quit in the trace, the settings on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/settings.h"
#include "game/support/child_environment.h"

namespace fs = std::filesystem;

namespace {

// A file that does not exist yet reads as empty text, which lets the waiting loop below poll for a
// trace the game has still to create.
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

// An empty answer means that no wrapper was found, and the window case is then left out.
std::string xvfbRun() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"})
        if (std::string path = std::string(folder) + "/xvfb-run"; ::access(path.c_str(), X_OK) == 0) return path;
    return "";
}

TEST_F(StopSignals, EveryRunEndsCleanlyOnTheSignal) {
    struct Case {
        const char* what;
        std::vector<std::string> flags;
        bool window = false;
    } cases[] = {
        {"headless, idle", {"--headless"}},
        {"headless, drawing every frame", {"--headless", "--draw"}},
        {"headless, scripted, after a shot", {"--headless", "--script", dir_ + "/shot-then-wait.pvs"}},
        {"in a window", {}, true},
    };
    const std::string xvfb = xvfbRun();
    int run = 0;
    for (const Case& c : cases) {
        if (c.window && xvfb.empty()) continue;  // no virtual X server on this machine
        for (int signal : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(std::string(c.what) + (signal == SIGTERM ? ", SIGTERM" : ", SIGINT"));
            // Every run has its own number, data folder and trace, so the menu entry or the
            // settings of an earlier run cannot pass for this one's.
            std::string data = dir_ + "/run-" + std::to_string(++run), trace = data + ".jsonl";
            std::string pidFile = data + ".pid";
            std::vector<std::string> args = {PELLAVINE_BINARY, "--start", "MainMenu", "--data-dir", data,
                                             "--trace", trace};
            // The shell writes down its own process number and then turns into the game by exec,
            // which keeps that number. The game's path arrives as $0 and its flags as the
            // remaining arguments.
            if (c.window)  // the game itself is signalled, not the X server's wrapper
                args.insert(args.begin(), {xvfb, "-a", "/bin/sh", "-c", "echo $$ > " + pidFile + "; exec \"$0\" \"$@\""});
            args.insert(args.end(), c.flags.begin(), c.flags.end());
            std::vector<char*> argv = test::pointersTo(args);
            std::vector<std::string> owned = test::childEnvironment({"SDL_AUDIODRIVER=dummy"});
            std::vector<char*> envp = test::pointersTo(owned);
            pid_t launched = -1;
            ASSERT_EQ(posix_spawn(&launched, argv[0], nullptr, nullptr, argv.data(), envp.data()), 0);
            pid_t game = launched;

            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // The deadline is captured by reference, so setting it anew after the signal gives the
            // same check another 20 seconds. In the loop below, more than two flags marks the
            // scripted case, the one that has a shot to wait for.
            auto before = [&] { return std::chrono::steady_clock::now() < deadline; };
            // Until the menu has entered (and, with the script, its shot is written).
            while (before() && (readAll(trace).find("\"name\":\"MainMenu\"") == std::string::npos ||
                                (c.window && !fs::exists(pidFile)) ||
                                (c.flags.size() > 2 && !fs::exists(dir_ + "/menu.png"))))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // In a window the launched process is the wrapper, and the game's number comes from
            // the file.
            if (c.window) game = std::atoi(readAll(pidFile).c_str());
            // An empty file would give 0, and a signal sent to process 0 goes to the whole process
            // group, this test included.
            ASSERT_GT(game, 0);
            ::kill(game, signal);
            int status = 0;
            deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // The wait is for the launched process, since only a direct child can be waited for;
            // in a window the game's status therefore comes through the wrapper. With WNOHANG the
            // call returns 0 while the child is still running.
            while (before() && ::waitpid(launched, &status, WNOHANG) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // A run that outlives the deadline is killed and then waited for, so that no game is
            // left behind while the next case runs.
            if (!before()) {
                ::kill(game, SIGKILL);
                ::waitpid(launched, &status, 0);
                ADD_FAILURE() << "the signal was ignored: the run went on";
                continue;
            }
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << (WIFSIGNALED(status) ? "killed by the signal" : "exit status " + std::to_string(WEXITSTATUS(status)));
            std::string text = readAll(trace);
            EXPECT_NE(text.find("\"ev\":\"quit\",\"status\":0"), std::string::npos) << "the quit is traced";
            // The settings object is shared by the whole process, so it is opened on this run's
            // file and closed again before the next run opens another. The game has ended by now,
            // so what is read is what it left on disk.
            eng::UserDefault* settings = eng::UserDefault::getInstance();
            settings->open(data + "/settings.sqlite");
            EXPECT_TRUE(settings->getBoolForKey("isOnMain")) << "what the menu wrote is on disk";
            settings->close();
        }
    }
}

}  // namespace
