// The program's command line: the engine's own flags plus the ones the game registers, read
// into RunOptions. Kept apart from the runner so that it can be checked without starting
// anything.
#pragma once

#include <string>
#include <vector>

#include "runner.h"

namespace eng {

struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };
    Outcome outcome = Outcome::Run;
    RunOptions options;
    std::string error;  // what was wrong, for Outcome::Error
};

// The engine's flags, in the order the usage lists them.
const std::vector<FlagSpec>& engineFlags();

// args excludes the program name. Game flags take one value each; their defaults are filled in.
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<FlagSpec>& gameFlags);

std::string usageText(const std::string& program, const std::vector<FlagSpec>& gameFlags);

}  // namespace eng
