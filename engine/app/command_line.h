// The program's command line: the engine's own flags plus the ones the game registers, read
// into RunOptions. Kept apart from the runner so that it can be checked without starting
// anything.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

struct RunOptions {
    bool headless = false;
    bool drawEveryFrame = false;  // --draw
    bool fullscreen = false;      // --fullscreen
    bool mute = false;            // --mute
    bool verbose = false;         // --verbose: debug lines and the sound driver's messages
    int frameWidth = 0, frameHeight = 0;  // --frame WxH; 0: the platform's choice
    std::string dataDir;          // --data-dir
    std::string startScreen;      // --start
    std::string scriptFile;       // --script
    std::string shotsDir;         // --shots-dir
    std::string traceFile;        // --trace (- for stdout)
    std::string statsFile;        // --stats: the frame statistics written there at exit
    std::string viewFile;         // --view
    std::string playAnimation;    // --play
    std::string monkeySeed;       // --monkey SEED: a seeded hostile player instead of a script
    long monkeyEvents = 1000;     // --events N
    std::string recordFile;       // --record FILE: the monkey's replayable script
    bool watch = false;           // --watch: a script run also fails when the game is stuck
    std::string assetRoot;        // --assets (default: the build's asset tree)
    std::map<std::string, std::string> flags;  // the game's own flags, with defaults filled in
};

struct FlagSpec {
    std::string name;         // "--host-mode"
    std::string defaultValue;
    std::string metavar;      // "" for a switch that takes no value
    std::string help;
};

struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };
    Outcome outcome = Outcome::Run;
    RunOptions options;
    std::string error;  // what was wrong, for Outcome::Error
};

// The engine's flags, in the order the usage lists them.
const std::vector<FlagSpec>& engineFlags();

// args excludes the program name. Game flags take one value each, as "--flag VALUE" or
// "--flag=VALUE"; their defaults are filled in.
CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<FlagSpec>& gameFlags);

// "WIDTHxHEIGHT" in pixels, each side 1 to 16384.
bool parseFrameSize(const std::string& text, int& width, int& height);

// The words of a script's first line "#! ARGS", split as a shell would (quotes group words);
// none when the text does not start with "#!".
std::vector<std::string> scriptLineFlags(const std::string& text);

// What --help and --version say about the program besides its flags.
struct ProgramAbout {
    std::string summary = {};    // one line under the usage line
    std::string bugReport = {};  // where to report bugs (an address or a web page)
    std::string homePage = {};
    std::string copyright = {};  // "Copyright (C) YEAR HOLDER"
    std::string licence = {};    // a line naming the licence, and its warranty lines
};

// "Usage: PROGRAM [OPTION]...", the summary, every flag with its help wrapped within 80 columns,
// and where to report bugs.
std::string usageText(const std::string& program, const std::vector<FlagSpec>& gameFlags,
                      const ProgramAbout& about = {});
// "PROGRAM VERSION", then the copyright and licence lines.
std::string versionText(const std::string& program, const std::string& version, const ProgramAbout& about = {});

}  // namespace eng
