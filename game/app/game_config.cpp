/*
 * Turns the parsed flags into one GameConfig and keeps it for the run. addGameFlags() declares the
 * flags, and readGameConfig() starts from the defaults and lets small readers check and fill one
 * field each. The first reader to fail leaves its reason in the error text and ends the reading.
 * Storing is a separate step through setGameConfig(), so a rejected command line need not disturb
 * the stored settings.
 */
#include "app/game_config.h"

#include <cmath>
#include <filesystem>
#include <cstdlib>

#include "base/game_random.h"
#include "engine/app/runner.h"

namespace {

// Longer than any advert or delay anyone means; a typo cannot ask for a week.
constexpr double kLargestNumber = 1e6;

// Built on the first call, so it holds the defaults even when read before start-up has set
// anything. Setting assigns into this same object: references handed out earlier stay valid and
// show the new values.
GameConfig& current() {
    static GameConfig config;
    return config;
}

// A flag that is absent and one given as empty text look the same to the callers.
std::string valueOf(const std::map<std::string, std::string>& flags, const std::string& flag) {
    auto it = flags.find(flag);
    return it == flags.end() ? std::string() : it->second;
}

// A number from 0 up, whole when asked; an empty value keeps the default.
template <class T>
bool readNumber(const std::map<std::string, std::string>& flags, const std::string& flag, bool whole, T& out,
                std::string& error) {
    std::string text = valueOf(flags, flag);
    if (text.empty()) return true;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The tests refuse, in order, text with no number, trailing characters as in "5s", negatives,
    // and values over the limit. Writing !(value >= 0.0) instead of value < 0.0 also refuses
    // "nan", which strtod accepts, while "inf" falls to the limit. With whole set, 2.5 fails
    // because its floor is 2.
    if (end == text.c_str() || *end != '\0' || !(value >= 0.0) || value > kLargestNumber ||
        (whole && value != std::floor(value))) {
        error = flag + " takes " + (whole ? "a whole number" : "a number") + " from 0 to 1000000, not \"" + text + "\"";
        return false;
    }
    // Reached after the range check, so a whole number fits a 32-bit int. On a failure out keeps
    // what it held.
    out = static_cast<T>(value);
    return true;
}

// A player's window asks the host for no adverts unless told otherwise; headless runs keep the
// whole host conversation, so that the tests exercise it.
bool readHostMode(const std::string& text, bool headless, HostSettings::Mode& mode, std::string& error) {
    // Empty text means the choice was left open, and it then depends on the kind of run.
    if (text.empty()) mode = headless ? HostSettings::Mode::Normal : HostSettings::Mode::NoAds;
    else if (text == "normal") mode = HostSettings::Mode::Normal;
    else if (text == "silent") mode = HostSettings::Mode::Silent;
    else if (text == "no-ads") mode = HostSettings::Mode::NoAds;
    else {
        error = "--host-mode takes normal, silent or no-ads, not \"" + text + "\"";
        return false;
    }
    return true;
}

// Unlike the other readers, empty text here writes false instead of keeping what out held. The
// words must match exactly, so "Yes" is refused.
bool readYesNo(const std::map<std::string, std::string>& flags, const std::string& flag, bool& out,
               std::string& error) {
    std::string text = valueOf(flags, flag);
    if (text.empty() || text == "no" || text == "yes") {
        out = text == "yes";
        return true;
    }
    error = flag + " takes yes or no, not \"" + text + "\"";
    return false;
}

// Only a web address: the downloader and the desktop's opener would as gladly take file:// or
// any other scheme. An empty value keeps the default.
bool readWebAddress(const std::map<std::string, std::string>& flags, const std::string& flag, std::string& out,
                    std::string& error) {
    std::string text = valueOf(flags, flag);
    if (text.empty()) return true;
    // rfind with position 0 can match nowhere but at the very start, which makes it a prefix test.
    // It is case-sensitive, so a scheme in capitals is refused.
    if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0) {
        error = flag + " takes an http:// or https:// address, not \"" + text + "\"";
        return false;
    }
    out = text;
    return true;
}

}  // namespace

void addGameFlags(eng::Runner& runner) {
    runner.addFlag("--host-mode", "", "M",
                   "the desktop host: normal, silent (no answers) or no-ads (default: no-ads in a window, "
                   "normal headless)");
    runner.addFlag("--host-banner-height", "100", "N", "the house banner's height in device pixels");
    runner.addFlag("--host-banner-delay", "0.3", "S", "seconds until the banner's height is reported");
    runner.addFlag("--host-ad-seconds", "5", "S", "seconds until the house advertisement closes itself");
    // This default and the privacy site's come from a fresh GameConfig, so the usage text and the
    // struct cannot drift apart.
    runner.addFlag("--publisher", GameConfig().publisher, "NAME", "the publisher name of the store link");
    runner.addFlag("--seed", "", "N", "the random seed (default: fixed headless, the clock in a window)");
    runner.addFlag("--photos-dir", "", "DIR", "where photos are kept (default: the pictures folder)");
    runner.addFlag("--test-screens", "no", "yes|no", "also offer the screens that only tests start");
    runner.addFlag("--promo-server", "", "URL",
                   "the promotion server's base address (none: the game asks no server)");
    runner.addFlag("--privacy-site", GameConfig().privacySite, "URL",
                   "the site whose /privacy/ page the privacy notice opens (always over https)");
    runner.addFlag("--no-parental-gate", "", "", "open links out of the game without the grown-ups' gate");
}

bool readGameConfig(const std::map<std::string, std::string>& flags, bool headless, GameConfig& config,
                    std::string& error) {
    // Clears whatever the caller passed in, since several readers leave their field alone on empty
    // text. After a false return the config may be partly filled and should be dropped.
    config = GameConfig();
    if (!readHostMode(valueOf(flags, "--host-mode"), headless, config.host.mode, error) ||
        !readNumber(flags, "--host-banner-height", true, config.host.bannerHeight, error) ||
        !readNumber(flags, "--host-banner-delay", false, config.host.bannerDelay, error) ||
        !readNumber(flags, "--host-ad-seconds", false, config.host.advertSeconds, error) ||
        !readYesNo(flags, "--test-screens", config.testScreens, error))
        return false;
    std::string publisher = valueOf(flags, "--publisher");
    if (!publisher.empty()) config.publisher = publisher;
    // No value back means the text could not be used as a seed. The headless flag goes along
    // because the default seed differs between the two kinds of run.
    std::optional<uint64_t> seed = startSeed(valueOf(flags, "--seed"), headless);
    if (!seed) {
        error = "--seed takes a whole number, not \"" + valueOf(flags, "--seed") + "\"";
        return false;
    }
    config.seed = *seed;
    config.photosDir = valueOf(flags, "--photos-dir");
    // Made absolute now, so a later change of working directory cannot move the folder. The
    // normalising works on the text alone: "shots/../photos" started from /home becomes
    // "/home/photos". Empty text is passed over because it stands for the pictures folder.
    if (!config.photosDir.empty()) config.photosDir = std::filesystem::absolute(config.photosDir).lexically_normal().string();
    if (!readWebAddress(flags, "--promo-server", config.promoServer, error) ||
        !readWebAddress(flags, "--privacy-site", config.privacySite, error))
        return false;
    // Just the presence of text counts, not what it says: any non-empty value takes the gate down.
    config.parentalGate = valueOf(flags, "--no-parental-gate").empty();
    return true;
}

const GameConfig& gameConfig() { return current(); }

void setGameConfig(GameConfig config) { current() = std::move(config); }
