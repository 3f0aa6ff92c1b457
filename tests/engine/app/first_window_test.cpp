// What the launcher reads of a command line before anything else is loaded.
#include "engine/app/first_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace eng {
namespace {

// Builds the argc and argv of a real launch. The arguments are taken by value because argv needs
// writable characters, and the program name goes in before the pointers are collected, since
// inserting later would move the strings they point to.
FirstWindowWish wishOf(std::vector<std::string> args) {
    args.insert(args.begin(), "pellavine");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return firstWindowWish(int(argv.size()), argv.data());
}

TEST(FirstWindow, TheCommandLineSaysWhetherAndHowTheWindowOpens) {
    const std::string script = testing::TempDir() + "first_window_test.pvs";
    // The unnamed stream closes at the end of the statement, so the script is complete on disk
    // before a row reads it.
    std::ofstream(script) << "#! --headless --start MainMenu\nwait 1\n";
    const std::string framed = testing::TempDir() + "first_window_framed.pvs";
    std::ofstream(framed) << "#! --frame 320x480\nwait 1\n";
    struct Case {
        std::vector<std::string> args;
        bool wanted;
        int width, height;
        bool fullscreen;
    };
    // A size of 0 x 0 means that none was asked for. A script that cannot be read contributes no
    // flags, so its row still wants a plain window.
    const Case cases[] = {
        {{}, true, 0, 0, false},
        {{"--frame", "400x600", "--fullscreen", "--host-mode", "normal"}, true, 400, 600, true},
        {{"--headless"}, false, 0, 0, false},
        {{"--help"}, false, 0, 0, false},
        {{"--version"}, false, 0, 0, false},
        {{"--frame", "wide"}, false, 0, 0, false},  // refused, with no window first
        {{"--frame"}, false, 0, 0, false},
        {{"--script", script}, false, 0, 0, false},  // its "#!" line runs it headless
        {{"--script", framed}, true, 320, 480, false},
        {{"--script", framed, "--frame", "200x300"}, true, 200, 300, false},  // the command line wins
        {{"--frame=400x600", "--script=" + framed}, true, 400, 600, false},
        {{"--script=" + script}, false, 0, 0, false},
        {{"--script", "/no/such/script.pvs"}, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        FirstWindowWish wish = wishOf(c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(wish.wanted, c.wanted) << what;
        // Without a window the size and fullscreen fields are not compared, so the values in those
        // rows carry no meaning.
        if (!c.wanted) continue;
        EXPECT_EQ(wish.width, c.width) << what;
        EXPECT_EQ(wish.height, c.height) << what;
        EXPECT_EQ(wish.fullscreen, c.fullscreen) << what;
    }
}

}  // namespace
}  // namespace eng
