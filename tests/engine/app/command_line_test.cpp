/*
 * Checks how parseCommandLine turns a list of arguments and the game's own flag table into an
 * outcome with options or an error text, and how usageText prints the flags as help. The arguments
 * are passed as plain strings with no program name in front. The tests share only one constant
 * table, so they can run in any order. Refusals are recognised by a fragment of the error, so its
 * wording may change around that fragment.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Each row holds the flag, its default, the placeholder for its value in the usage text, and its
// help. The last row has neither default nor placeholder, which makes it a switch: it reads ""
// when absent and "yes" when given.
const std::vector<FlagSpec> kGameFlags = {
    {"--host-mode", "normal", "M", "normal, silent or no-ads"},
    {"--host-ad-seconds", "5", "S", "how long a house advert stays"},
    {"--no-gate", "", "", "a switch"},
};

TEST(CommandLine, ReadsEveryEngineFlag) {
    CommandLine line = parseCommandLine(
        {"--headless", "--draw", "--frame", "320x480", "--data-dir", "/tmp/d", "--start", "MainMenu",
         "--script", "a.pvs", "--trace", "-", "--view", "MainMenu.csb", "--play", "itemCome", "--assets",
         "/tmp/a", "--fullscreen", "--mute", "--verbose", "--shots-dir", "/tmp/s"},
        kGameFlags);
    // Stops the test here on a refusal, printing the parser's own reason, rather than comparing
    // options that were not fully read.
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
    const RunOptions& o = line.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.drawEveryFrame);
    EXPECT_EQ(o.frameWidth, 320);
    EXPECT_EQ(o.frameHeight, 480);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.startScreen, "MainMenu");
    EXPECT_EQ(o.scriptFile, "a.pvs");
    EXPECT_EQ(o.traceFile, "-");
    EXPECT_EQ(o.viewFile, "MainMenu.csb");
    EXPECT_EQ(o.playAnimation, "itemCome");
    EXPECT_EQ(o.assetRoot, "/tmp/a");
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.mute);
    EXPECT_TRUE(o.verbose);
    EXPECT_EQ(o.shotsDir, "/tmp/s");
}

TEST(CommandLine, GameFlagsTakeAValueAndDefaultToTheirOwn) {
    CommandLine none = parseCommandLine({}, kGameFlags);
    EXPECT_FALSE(none.options.headless);
    // A width of 0 means that no --frame was given; a 0 on the command line itself is refused, so
    // the two cannot be confused.
    EXPECT_EQ(none.options.frameWidth, 0);
    EXPECT_EQ(none.options.flags.at("--host-mode"), "normal");
    EXPECT_EQ(none.options.flags.at("--host-ad-seconds"), "5");

    CommandLine set = parseCommandLine({"--host-mode", "silent", "--host-mode", "no-ads"}, kGameFlags);
    ASSERT_EQ(set.outcome, CommandLine::Outcome::Run);
    EXPECT_EQ(set.options.flags.at("--host-mode"), "no-ads");  // the last one counts
    EXPECT_EQ(set.options.flags.at("--host-ad-seconds"), "5");
}

TEST(CommandLine, AGameFlagWithoutAValueIsASwitch) {
    EXPECT_EQ(parseCommandLine({}, kGameFlags).options.flags.at("--no-gate"), "");
    CommandLine on = parseCommandLine({"--no-gate", "--host-mode", "silent"}, kGameFlags);
    ASSERT_EQ(on.outcome, CommandLine::Outcome::Run) << on.error;
    EXPECT_EQ(on.options.flags.at("--no-gate"), "yes");
    EXPECT_EQ(on.options.flags.at("--host-mode"), "silent") << "the next flag is no value of the switch";
}

TEST(CommandLine, AValueMayFollowItsFlagAfterAnEqualsSign) {
    // The = form is how a value starting with two dashes gets through: as a separate word, as in
    // "--trace" "--headless", it counts as the next flag and the value is missing. A single "-" is
    // accepted in both forms.
    CommandLine line = parseCommandLine(
        {"--frame=320x480", "--trace=-", "--host-mode=silent", "--data-dir=/tmp/a=b", "--script=--odd.pvs"}, kGameFlags);
    ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
    EXPECT_EQ(line.options.frameWidth, 320);
    EXPECT_EQ(line.options.traceFile, "-");
    EXPECT_EQ(line.options.flags.at("--host-mode"), "silent");
    EXPECT_EQ(line.options.dataDir, "/tmp/a=b") << "only the first = splits";
    EXPECT_EQ(line.options.scriptFile, "--odd.pvs") << "a value after = may start with --";
}

TEST(CommandLine, HelpAndVersionEndTheReading) {
    EXPECT_EQ(parseCommandLine({"--headless", "--help"}, kGameFlags).outcome, CommandLine::Outcome::Help);
    // Reading ends at --version, so the unknown flag behind it is not reached and does not turn
    // the outcome into an error.
    EXPECT_EQ(parseCommandLine({"--version", "--bogus"}, kGameFlags).outcome, CommandLine::Outcome::Version);
}

TEST(CommandLine, RefusesWhatItCannotRead) {
    struct Case { std::vector<std::string> args; const char* reason; };
    // The name is cut at the = before it is looked up, so "--bogus=1" is reported as "--bogus". A
    // frame size can be well formed and still refused: 0x960 has an empty side and 99999x960 is
    // too large.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument \"--bogus\""},
        {{"stray"}, "unknown argument \"stray\""},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--no-gate=1"}, "--no-gate takes no value"},
        {{"--help=x"}, "--help takes no value"},
        {{"--frame=wide"}, "WIDTHxHEIGHT"},
        {{"--bogus=1"}, "unknown argument \"--bogus\""},
        {{"--frame"}, "--frame needs a value"},
        {{"--frame", "640"}, "WIDTHxHEIGHT"},
        {{"--frame", "0x960"}, "WIDTHxHEIGHT"},
        {{"--frame", "640x-1"}, "WIDTHxHEIGHT"},
        {{"--frame", "640x960x2"}, "WIDTHxHEIGHT"},
        {{"--frame", "99999x960"}, "WIDTHxHEIGHT"},
        {{"--trace", "--headless"}, "--trace needs a value"},
        {{"--script", ""}, "--script needs a non-empty value"},
        {{"--host-mode"}, "--host-mode needs a value"},
    };
    for (const Case& c : cases) {
        CommandLine line = parseCommandLine(c.args, kGameFlags);
        EXPECT_EQ(line.outcome, CommandLine::Outcome::Error) << c.args[0];
        EXPECT_NE(line.error.find(c.reason), std::string::npos) << line.error;
    }
}

TEST(CommandLine, UsageListsEveryFlagWithItsHelpWithinEightyColumns) {
    ProgramAbout about{.summary = "A game.", .bugReport = "https://example.org/bugs/", .homePage = "https://example.org"};
    std::string usage = usageText("pellavine", kGameFlags, about);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(usage.rfind("Usage: pellavine [OPTION]...\nA game.\n", 0), 0u) << usage;
    EXPECT_NE(usage.find("\nReport bugs to: https://example.org/bugs/\n"), std::string::npos);
    EXPECT_NE(usage.find("pellavine home page: <https://example.org>\n"), std::string::npos);
    std::string unwrapped;  // the help texts, the wrapping taken out again
    size_t start = 0;
    while (start < usage.size()) {
        size_t end = usage.find('\n', start);
        std::string line = usage.substr(start, end - start);
        EXPECT_LE(line.size(), 80u) << line;
        // A line indented by four or more spaces continues the one above: its indent shrinks to
        // one space, so "        in pixels" is joined on as " in pixels". Any other line starts a
        // new one.
        unwrapped += (line.rfind("    ", 0) == 0 ? " " + line.substr(line.find_first_not_of(' ')) : "\n" + line);
        start = end + 1;
    }
    // Walks the engine's own table, so a flag added there is checked without touching this test.
    // The unwrapped text is searched because a long help may be broken across lines.
    for (const FlagSpec& f : engineFlags()) {
        EXPECT_NE(unwrapped.find(f.name), std::string::npos) << f.name;
        EXPECT_NE(unwrapped.find(f.help), std::string::npos) << f.name;
    }
    EXPECT_NE(usage.find("--host-mode M"), std::string::npos);
    // The table's help does not contain the default; usageText appends it in brackets.
    EXPECT_NE(unwrapped.find("normal, silent or no-ads (default normal)"), std::string::npos);
}

}  // namespace
}  // namespace eng
