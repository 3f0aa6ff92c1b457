/*
 * Follows command line arguments on their way into a GameConfig. The game registers its flags with
 * a runner, the parser lays the given values over the defaults, and readGameConfig() turns the
 * resulting texts into typed settings or returns false with a message. Whether the run is headless
 * is passed separately, because the host mode falls back to a different value in a window.
 */
#include "app/game_config.h"

#include <gtest/gtest.h>

#include "engine/app/command_line.h"
#include "engine/app/runner.h"

namespace {

// The flags as the runner hands them over: every registered flag with its default, then the
// command line's values.
std::map<std::string, std::string> parsed(const std::vector<std::string>& args) {
    eng::Runner runner("pellavine");
    addGameFlags(runner);
    return eng::parseCommandLine(args, runner.gameFlags()).options.flags;
}

// For arguments that should be accepted: a refusal fails the test with its message but still
// returns the config, so the caller's checks run too.
GameConfig read(const std::vector<std::string>& args, bool headless = true) {
    GameConfig config;
    std::string error;
    EXPECT_TRUE(readGameConfig(parsed(args), headless, config, error)) << error;
    return config;
}

TEST(GameConfig, TheDefaultsAreTheFlagsDefaults) {
    GameConfig config = read({});
    // The defaults exist twice, as flag texts and as the initial values of the struct. Comparing
    // the two catches a change made to only one of them.
    GameConfig plain;
    EXPECT_EQ(config.publisher, plain.publisher);
    EXPECT_EQ(config.host.mode, plain.host.mode);
    EXPECT_EQ(config.host.bannerHeight, plain.host.bannerHeight);
    EXPECT_FLOAT_EQ(config.host.bannerDelay, plain.host.bannerDelay);
    EXPECT_FLOAT_EQ(config.host.advertSeconds, plain.host.advertSeconds);
}

TEST(GameConfig, EachFlagReachesItsSetting) {
    GameConfig config = read({"--host-mode", "no-ads", "--host-banner-height", "80", "--host-banner-delay", "0.5",
                              "--host-ad-seconds", "2", "--publisher", "Tiny Hands", "--seed", "7",
                              "--photos-dir", "/tmp/p", "--test-screens", "yes"});
    EXPECT_EQ(config.host.mode, HostSettings::Mode::NoAds);
    EXPECT_EQ(config.host.bannerHeight, 80);
    EXPECT_FLOAT_EQ(config.host.bannerDelay, 0.5f);
    EXPECT_FLOAT_EQ(config.host.advertSeconds, 2.f);
    EXPECT_EQ(config.publisher, "Tiny Hands");
    EXPECT_EQ(config.seed, 7u);
    EXPECT_EQ(config.photosDir, "/tmp/p");
    EXPECT_TRUE(config.testScreens);
}

TEST(GameConfig, AWindowAsksForNoAdvertsUnlessTold) {
    EXPECT_EQ(read({}, false).host.mode, HostSettings::Mode::NoAds);
    EXPECT_EQ(read({}, true).host.mode, HostSettings::Mode::Normal);
    // The same window run gives NoAds without the flag and Normal with it, so the flag's
    // registered default must differ from the text "normal"; otherwise the two cases would look
    // alike to readGameConfig().
    EXPECT_EQ(read({"--host-mode", "normal"}, false).host.mode, HostSettings::Mode::Normal);
}

TEST(GameConfig, AValueAFlagCannotTakeIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Each text need only occur somewhere in the message, so a row may give just its beginning. A
    // height of 1.5 is refused because it takes whole numbers, while the delay accepts fractions
    // such as 0.5.
    const Case cases[] = {
        {{"--seed", "many"}, "--seed takes a whole number, not \"many\""},
        {{"--host-mode", "loud"}, "--host-mode takes normal, silent or no-ads, not \"loud\""},
        {{"--host-banner-height", "1.5"}, "--host-banner-height takes a whole number from 0 to 1000000, not \"1.5\""},
        {{"--host-banner-delay", "-1"}, "--host-banner-delay takes a number from 0 to 1000000, not \"-1\""},
        {{"--host-ad-seconds", "5s"}, "--host-ad-seconds takes a number"},
        {{"--test-screens", "maybe"}, "--test-screens takes yes or no, not \"maybe\""},
        {{"--promo-server", "file:///etc"}, "--promo-server takes an http:// or https:// address"},
        {{"--privacy-site", "javascript:x"}, "--privacy-site takes an http:// or https:// address"},
    };
    for (const Case& c : cases) {
        // Fresh for each row, so a message left by the row before cannot satisfy the check.
        GameConfig config;
        std::string error;
        EXPECT_FALSE(readGameConfig(parsed(c.args), true, config, error)) << c.args[0];
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
