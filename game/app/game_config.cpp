#include "app/game_config.h"

#include <cstdlib>

#include "base/game_random.h"
#include "engine/app/runner.h"
#include "engine/core/log.h"

namespace {

constexpr const char* kTag = "config";

GameConfig& current() {
    static GameConfig config;
    return config;
}

std::string valueOf(const std::map<std::string, std::string>& flags, const std::string& flag) {
    auto it = flags.find(flag);
    return it == flags.end() ? std::string() : it->second;
}

template <class T>
void readNumber(const std::map<std::string, std::string>& flags, const std::string& flag, T& out) {
    std::string text = valueOf(flags, flag);
    if (text.empty()) return;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !(value >= 0.0) || value > 1e6) {
        eng::log::warn(kTag, "%s %s is no usable number; keeping the default", flag.c_str(), text.c_str());
        return;
    }
    out = static_cast<T>(value);
}

HostSettings::Mode readHostMode(const std::string& mode) {
    if (mode == "silent") return HostSettings::Mode::Silent;
    if (mode == "no-ads") return HostSettings::Mode::NoAds;
    if (!mode.empty() && mode != "normal") eng::log::warn(kTag, "unknown --host-mode %s; using normal", mode.c_str());
    return HostSettings::Mode::Normal;
}

}  // namespace

void addGameFlags(eng::Runner& runner) {
    runner.addFlag("--host-mode", "normal", "M", "the desktop host: normal, silent (no answers) or no-ads");
    runner.addFlag("--host-banner-height", "100", "N", "the house banner's height in device pixels");
    runner.addFlag("--host-banner-delay", "0.3", "S", "seconds until the banner's height is reported");
    runner.addFlag("--host-ad-seconds", "5", "S", "seconds until the house advertisement closes itself");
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
    config = GameConfig();
    config.host.mode = readHostMode(valueOf(flags, "--host-mode"));
    readNumber(flags, "--host-banner-height", config.host.bannerHeight);
    readNumber(flags, "--host-banner-delay", config.host.bannerDelay);
    readNumber(flags, "--host-ad-seconds", config.host.advertSeconds);
    std::string publisher = valueOf(flags, "--publisher");
    if (!publisher.empty()) config.publisher = publisher;
    std::optional<uint64_t> seed = startSeed(valueOf(flags, "--seed"), headless);
    if (!seed) {
        error = "--seed takes a whole number";
        return false;
    }
    config.seed = *seed;
    config.photosDir = valueOf(flags, "--photos-dir");
    config.testScreens = valueOf(flags, "--test-screens") == "yes";
    config.promoServer = valueOf(flags, "--promo-server");
    std::string site = valueOf(flags, "--privacy-site");
    if (!site.empty()) config.privacySite = site;
    config.parentalGate = valueOf(flags, "--no-parental-gate").empty();
    return true;
}

const GameConfig& gameConfig() { return current(); }

void setGameConfig(GameConfig config) { current() = std::move(config); }
