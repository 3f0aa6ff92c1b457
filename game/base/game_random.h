// The game's one random source (random voices, rows, gate questions). Headless runs start from a
// fixed seed so that a script plays the same every time; a window starts from the clock; --seed N
// fixes it for either.
#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"

eng::Random& gameRandom();

// The seed a run starts from: N when --seed N was given, else 1 headless and the clock in a
// window. Nothing when the flag's text is not a whole number.
std::optional<uint64_t> startSeed(const std::string& seedFlag, bool headless);

// A voice picked from a numbered folder: folder + n + ".mp3", n uniform in 0..count-1.
std::string randomVoice(const std::string& folder, int count);
