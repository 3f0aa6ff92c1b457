/*
 * Settles the seed a run starts from and draws voice file names from the shared random source.
 */
#include "base/game_random.h"

#include <charconv>
#include <chrono>

eng::Random& gameRandom() { return eng::Random::shared(); }

std::optional<uint64_t> startSeed(const std::string& seedFlag, bool headless) {
    if (seedFlag.empty()) {
        if (headless) return 1;
        return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
    uint64_t seed = 0;
    const char* end = seedFlag.data() + seedFlag.size();
    auto [ptr, ec] = std::from_chars(seedFlag.data(), end, seed);
    // Text such as "12x" stops short of the end, and a number too big for 64 bits sets ec; both
    // are refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return seed;
}

std::string randomVoice(const std::string& folder, int count) {
    return folder + std::to_string(gameRandom().uniformInt(0, count - 1)) + ".mp3";
}
