// The runner's answers that come before anything starts: help, version, and the refusals.
#include "engine/app/runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/application.h"

namespace eng {
namespace {

// What one run leaves behind: its exit status and everything it wrote to each of the two streams.
struct Outcome {
    int status;
    std::string out, err;
};

// A folder that looks like the game's assets, for the refusals that come after the asset check.
std::string fakeAssets() {
    // The same folder serves each call: creating it again does no harm, and the marker file is
    // simply rewritten. That file's path must match the asset marker set in runWith, or runs would
    // be refused for a wrong asset folder.
    std::string dir = testing::TempDir() + "runner_test_assets";
    std::filesystem::create_directories(dir + "/scenes");
    std::ofstream(dir + "/scenes/MainMenu.csb") << "{}";
    return dir;
}

// Runs a freshly set up Runner on the given arguments and returns what it printed. It suits only
// command lines that end before the application is made, as a launch fails the test.
Outcome runWith(std::vector<std::string> args) {
    Runner runner("pellavine");
    runner.addFlag("--host-mode", "normal", "M", "normal, silent or no-ads");
    // The factories return no scene because only the names matter here: they decide whether
    // --start is accepted and are listed in the hint when it is not.
    runner.addScreen("MainMenu", [] { return std::shared_ptr<Scene>(); });
    runner.addScreen("Splash", [] { return std::shared_ptr<Scene>(); });
    runner.setDefaultAssetRoot(fakeAssets());
    runner.setAssetMarker("scenes/MainMenu.csb");
    runner.setAbout({.copyright = "Copyright (C) 2027 The Makers", .licence = "Licence: ours."});
    // The game's own check of the options: false refuses the run, with the text left in error as
    // the reason. The lookup finds the flag even when it was not given, because addFlag above
    // supplied a default.
    runner.setConfigure([](const RunOptions& o, std::string& error) {
        if (o.flags.at("--host-mode") == "normal" || o.flags.at("--host-mode") == "silent") return true;
        error = "--host-mode takes normal or silent";
        return false;
    });
    args.insert(args.begin(), "pellavine");
    // Collected only after the program name is inserted, since the insertion can move the strings.
    // They stay valid for the run because args is not changed again.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool launched = false;
    // Only records that the runner asked for an application.
    auto makeApp = [&]() -> std::unique_ptr<Application> {
        launched = true;
        return nullptr;
    };
    int status = runner.run(static_cast<int>(argv.size()), argv.data(), makeApp);
    // Fetching the texts also ends both captures. This comes before the check below, so that a
    // failure message reaches the real output instead of the captured text.
    Outcome o{status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    EXPECT_FALSE(launched) << "nothing may start";
    return o;
}

TEST(Runner, HelpListsTheGameFlagsAndVersionNamesTheBuild) {
    for (const char* flag : {"--help", "-h"}) {
        Outcome help = runWith({flag});
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("--host-mode M"), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("--script FILE"), std::string::npos) << help.out;
    }

    Outcome version = runWith({"--version"});
    EXPECT_EQ(version.status, 0);
    // Compared as a whole, so an extra or missing line fails. The two texts from setAbout follow
    // the version, each on its own line.
    EXPECT_EQ(version.out, std::string("pellavine ") + PELLAVINE_VERSION + "\nCopyright (C) 2027 The Makers\nLicence: ours.\n");
}

// Every refusal is one line saying what is wrong, then one line of hint; never the whole usage.
TEST(Runner, ARefusedRunExitsTwoWithOneLineAndAHint) {
    // The first text is looked for only in the first line of the error output, the second only in
    // what follows it.
    struct Case {
        std::vector<std::string> args;
        const char* line;
        const char* hint;
    };
    // The rows that get past the parser carry --headless, so that a machine without a display does
    // not answer with that refusal instead. The /tmp row relies on that folder having no
    // scenes/MainMenu.csb.
    const Case cases[] = {
        {{"--bogus"}, "pellavine: unknown argument \"--bogus\"", "Try \"pellavine --help\" for the options."},
        {{"--frame", "wide"}, "--frame takes WIDTHxHEIGHT", "--help"},
        {{"--headless", "--start", "Nope"}, "pellavine: no screen named \"Nope\"", "The screens: MainMenu, Splash."},
        {{"--headless", "--play", "itemCome"}, "--play needs --view", "--help"},
        {{"--headless", "--host-mode", "loud"}, "--host-mode takes normal or silent", "--help"},
        {{"--headless", "--assets", "/no/such/folder"}, "no asset folder /no/such/folder", "scripts/run.sh"},
        {{"--headless", "--assets", "/tmp"}, "/tmp is not the game's asset folder: it has no scenes/MainMenu.csb",
         "--assets"},
        {{"--headless", "--data-dir", testing::TempDir() + "runner_test_data", "--view", "Nothing.csb"},
         "no scene file Nothing.csb", "a name under the assets"},
    };
    for (const Case& c : cases) {
        Outcome o = runWith(c.args);
        EXPECT_EQ(o.status, 2) << c.args[0];
        size_t end = o.err.find('\n');
        // Must stop the test: with no newline, end + 1 would wrap to 0 and the whole text would
        // pass for the hint.
        ASSERT_NE(end, std::string::npos) << o.err;
        EXPECT_NE(o.err.substr(0, end).find(c.line), std::string::npos) << o.err;
        std::string hint = o.err.substr(end + 1);
        EXPECT_NE(hint.find(c.hint), std::string::npos) << o.err;
        // One newline after the first line's own means exactly one hint line, itself ended by a
        // newline.
        EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.err.find("usage:"), std::string::npos) << o.err;
    }
}

// Removes the variables through which a display or an SDL video driver could be found, then asks
// for an ordinary window. The environment belongs to the whole process, so the old values go back
// right after the run, before anything is checked.
TEST(Runner, AWindowWithoutADisplayIsRefused) {
    std::string saved[3];
    const char* names[3] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    for (int i = 0; i < 3; ++i) {
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        unsetenv(names[i]);
    }
    Outcome o = runWith({});
    // An empty entry stands for a variable that was not set, so it stays unset.
    for (int i = 0; i < 3; ++i)
        if (!saved[i].empty()) setenv(names[i], saved[i].c_str(), 1);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("no display to open a window on"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("--headless"), std::string::npos) << o.err;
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

    // The flags on a script's "#!" line count as if given first.
    std::ofstream(dir + "/flagged.pvs") << "#! --start 'No Such'\nwait 1\n";
    // The quotes on the script's first line keep the two words together: the screen is looked up
    // as No Such, without the quotes.
    Outcome flagged = runWith({"--headless", "--script", dir + "/flagged.pvs"});
    EXPECT_EQ(flagged.status, 2);
    EXPECT_NE(flagged.err.find("no screen named \"No Such\""), std::string::npos) << flagged.err;

    Outcome folder = runWith({"--headless", "--script", dir});
    EXPECT_EQ(folder.status, 2) << "a folder once ran as an empty script and passed";
    EXPECT_NE(folder.err.find(dir + ": is a folder, not a script"), std::string::npos) << folder.err;

    std::ofstream(dir + "/good.pvs") << "wait 1\n";
    // The script is valid here, so the trace path, in a folder that does not exist, is what gets
    // refused.
    Outcome noTrace =
        runWith({"--headless", "--script", dir + "/good.pvs", "--trace", dir + "/no/such/dir/t.jsonl"});
    EXPECT_EQ(noTrace.status, 2);
    EXPECT_NE(noTrace.err.find("cannot write the trace"), std::string::npos) << noTrace.err;
}

}  // namespace
}  // namespace eng
