// What every fuzz target sets up once: a quiet log, an in-memory settings table, a 640 x 960
// view, the game's asset tree, and a scratch folder for inputs that must be files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

void setUpStage();
// Writes the input to a file of that name in the scratch folder (also an asset folder) and
// answers its full path.
std::string writeInput(const std::string& name, const uint8_t* data, size_t size);
std::string text(const uint8_t* data, size_t size);

}  // namespace fuzz
