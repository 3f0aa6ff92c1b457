// The runner's answers that come before anything starts: help, version, and the refusals.
#include "engine/app/runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/application.h"

namespace eng {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome runWith(std::vector<std::string> args) {
    Runner runner("pellavine");
    runner.addFlag("--host-mode", "normal", "M", "normal, silent or no-ads");
    runner.addScreen("MainMenu", [] { return std::shared_ptr<Scene>(); });
    args.insert(args.begin(), "pellavine");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool launched = false;
    auto makeApp = [&]() -> std::unique_ptr<Application> {
        launched = true;
        return nullptr;
    };
    int status = runner.run(static_cast<int>(argv.size()), argv.data(), makeApp);
    Outcome o{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    EXPECT_FALSE(launched) << "nothing may start";
    return o;
}

TEST(Runner, HelpListsTheGameFlagsAndVersionNamesTheBuild) {
    Outcome help = runWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--host-mode M"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos) << help.out;

    Outcome version = runWith({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("pellavine ") + PELLAVINE_VERSION + "\n");
}

TEST(Runner, ABadCommandLineExitsTwoWithTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frame", "wide"},
        {"--start", "NoSuchScreen"},
        {"--script", "a.pvs"},  // a script runs headless only
        {"--headless", "--play", "itemCome"},
    };
    for (const auto& args : cases) {
        Outcome o = runWith(args);
        EXPECT_EQ(o.status, 2) << args[0];
        EXPECT_NE(o.err.find("usage: pellavine"), std::string::npos) << o.err;
    }
}

TEST(Runner, AScriptOrTraceThatCannotBeUsedExitsTwoBeforeAnythingStarts) {
    std::string dir = testing::TempDir() + "runner_test";
    std::filesystem::create_directories(dir);
    std::string file = dir + "/bad.pvs";
    std::ofstream(file) << "wait 1\nexpect scene MainMenu\ntpa 1,1\nwait x\n";

    Outcome bad = runWith({"--headless", "--script", file});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find(file + ":3: unknown command \"tpa\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find(file + ":4: wait takes"), std::string::npos) << bad.err;

    Outcome missing = runWith({"--headless", "--script", dir + "/none.pvs"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;

    std::ofstream(dir + "/good.pvs") << "wait 1\n";
    Outcome noTrace =
        runWith({"--headless", "--script", dir + "/good.pvs", "--trace", dir + "/no/such/dir/t.jsonl"});
    EXPECT_EQ(noTrace.status, 2);
    EXPECT_NE(noTrace.err.find("cannot write the trace"), std::string::npos) << noTrace.err;
}

}  // namespace
}  // namespace eng
