/*
 * Turns argument strings into a CommandLine, and the same flag tables into the help text. The
 * parser fills in the game's defaults, then walks the arguments once, sending switches to a bool
 * in RunOptions, engine values through a checking step and game values into a map of strings. The
 * first mistake ends the walk with an error text, and a help or version request ends it early too.
 * Both the parser and the usage text read engineFlags(), where an empty metavar marks a flag that
 * takes no value.
 */
#include "command_line.h"

#include <charconv>
#include <map>
#include <optional>

namespace eng {
namespace {

// Large enough for any display, small enough that a typo cannot ask for gigabytes of frame.
constexpr int kMaxFrameSide = 16384;

// The whole text must be the number: from_chars skips no leading space and takes no plus sign, and
// the end check refuses "640px". A number out of range, such as 0, is still stored in out although
// the result is false.
bool parsePositive(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out > 0 && out <= kMaxFrameSide;
}

}  // namespace

// Splits at the first x, so "640x960x2" leaves "960x2" for the height and is refused. When only
// the height is bad, width has already been overwritten, so use neither after false.
bool parseFrameSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parsePositive(text.substr(0, x), width) && parsePositive(text.substr(x + 1), height);
}

namespace {

// Stores an engine flag's value; false with a reason when the value does not fit the flag.
bool applyEngineValue(RunOptions& o, const std::string& flag, const std::string& value, std::string& error) {
    // Tested before the general check for empty values, so that "--frame=" gets the message that
    // shows the expected form.
    if (flag == "--frame") {
        if (!parseFrameSize(value, o.frameWidth, o.frameHeight)) {
            error = "--frame takes WIDTHxHEIGHT in pixels, not \"" + value + "\"";
            return false;
        }
        return true;
    }
    if (value.empty()) {
        error = flag + " needs a non-empty value";
        return false;
    }
    if (flag == "--monkey" || flag == "--events") {
        long number = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // Refuses trailing characters ("12abc"), numbers too large for a long, and negatives. A
        // seed may be 0, but the event count must be at least 1.
        if (ec != std::errc() || ptr != value.data() + value.size() || number < (flag == "--events" ? 1 : 0)) {
            error = flag + " takes a whole number, not \"" + value + "\"";
            return false;
        }
        // The seed is only checked as a number and is kept as typed, so "007" stays "007".
        if (flag == "--monkey") o.monkeySeed = value;
        else o.monkeyEvents = number;
        return true;
    }
    // A flag with a metavar in engineFlags() also needs a branch here; without one its value would
    // be accepted and stored nowhere.
    if (flag == "--data-dir") o.dataDir = value;
    else if (flag == "--start") o.startScreen = value;
    else if (flag == "--script") o.scriptFile = value;
    else if (flag == "--trace") o.traceFile = value;
    else if (flag == "--stats") o.statsFile = value;
    else if (flag == "--view") o.viewFile = value;
    else if (flag == "--play") o.playAnimation = value;
    else if (flag == "--assets") o.assetRoot = value;
    else if (flag == "--shots-dir") o.shotsDir = value;
    else if (flag == "--record") o.recordFile = value;
    return true;
}

// The result points into o, so the caller sets the switch through it. Null means the flag is no
// engine switch; --help and --version are absent because they end the parse instead of setting an
// option.
bool* switchOf(RunOptions& o, const std::string& flag) {
    if (flag == "--headless") return &o.headless;
    if (flag == "--draw") return &o.drawEveryFrame;
    if (flag == "--fullscreen") return &o.fullscreen;
    if (flag == "--mute") return &o.mute;
    if (flag == "--verbose") return &o.verbose;
    if (flag == "--watch") return &o.watch;
    return nullptr;
}

}  // namespace

const std::vector<FlagSpec>& engineFlags() {
    // Built once, on the first call, so the returned reference stays valid for later callers. A
    // new switch also needs a line in switchOf.
    static const std::vector<FlagSpec> flags = {
        {"--fullscreen", "", "", "start fullscreen (F11 toggles it)"},
        {"--mute", "", "", "no music and no sound effects for this run"},
        {"--verbose", "", "", "also print the debug lines and the sound driver's messages"},
        {"--headless", "", "", "run without a window or audio device; links are only recorded"},
        {"--draw", "", "", "headless: draw every frame, as a window would"},
        {"--frame", "", "WxH", "the frame size in pixels (headless default 640x960)"},
        {"--data-dir", "", "DIR", "the writable folder (settings, photo, downloads)"},
        {"--start", "", "SCREEN", "run this screen first instead of the launch screens"},
        {"--script", "", "FILE", "drive the game with this input script (in a window: at the frame pace)"},
        {"--shots-dir", "", "DIR", "where a script's shots go (default: beside the trace)"},
        {"--trace", "", "FILE|-", "write the trace as JSON lines to FILE (- for standard output)"},
        {"--stats", "", "FILE", "write the frame statistics to FILE as JSON at exit"},
        {"--view", "", "FILE", "show one scene file instead of the game"},
        {"--play", "", "ANIMATION", "with --view: play this animation looped"},
        {"--assets", "", "DIR", "the root of the asset tree"},
        {"--monkey", "", "SEED", "headless: a seeded hostile player taps, drags and rubs (tools/monkey.py)"},
        {"--events", "", "N", "with --monkey: how many touches and keys (default 1000)"},
        {"--record", "", "FILE", "with --monkey or the game's own player: write what it did as a script (default monkey-SEED.pvs)"},
        {"--watch", "", "", "with --script or --monkey: fail when game time stops or the game is stuck"},
        {"--help", "", "", "print this help and exit (also -h)"},
        {"--version", "", "", "print the version and exit"},
    };
    return flags;
}

// Quotes may sit inside a word: a"b c"d gives the one word ab cd. There are no backslash escapes,
// and an unclosed quote runs to the end of the line.
std::vector<std::string> scriptLineFlags(const std::string& text) {
    std::vector<std::string> words;
    if (text.rfind("#!", 0) != 0) return words;
    // With no line break the count is still huge, and substr cuts it to the end of the text.
    std::string line = text.substr(2, text.find_first_of("\r\n") - 2);
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char c : line) {
        if (quote) {
            if (c == quote) quote = 0;
            else word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            // Set at the opening quote, so that "" counts as an empty word although no character
            // follows.
            inWord = true;
        } else if (c == ' ' || c == '\t') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

CommandLine parseCommandLine(const std::vector<std::string>& args, const std::vector<FlagSpec>& gameFlags) {
    CommandLine result;
    RunOptions& o = result.options;
    std::map<std::string, const FlagSpec*> game;
    for (const FlagSpec& f : gameFlags) {
        game[f.name] = &f;
        // Defaults go in before any argument is read, so a given flag overwrites its default, and
        // a repeated one keeps its last value.
        o.flags[f.name] = f.defaultValue;
    }
    auto fail = [&](std::string why) {
        result.outcome = CommandLine::Outcome::Error;
        result.error = std::move(why);
        return result;
    };

    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        // "--flag=VALUE" is "--flag VALUE"; a value given so may start with "--".
        std::optional<std::string> attached;
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            // Only the first equals sign splits: "--script=a=b" gives the value "a=b", and
            // "--trace=" gives an empty one.
            attached = arg.substr(eq + 1);
            arg.resize(eq);
        }
        bool takesValue = false;
        for (const FlagSpec& f : engineFlags())
            if (f.name == arg && !f.metavar.empty()) takesValue = true;
        if (game.count(arg) && !game.at(arg)->metavar.empty()) takesValue = true;
        if (attached && !takesValue && (switchOf(o, arg) || game.count(arg) || arg == "--help" || arg == "--version"))
            return fail(arg + " takes no value");
        // Later arguments are not looked at: "--help --bogus" gives help, while "--bogus --help"
        // is an error.
        if (arg == "--help" || arg == "-h") return result.outcome = CommandLine::Outcome::Help, result;
        if (arg == "--version") return result.outcome = CommandLine::Outcome::Version, result;
        if (bool* on = switchOf(o, arg)) {
            *on = true;
            continue;
        }

        bool isEngine = false;
        for (const FlagSpec& f : engineFlags())
            if (f.name == arg && !f.metavar.empty()) isEngine = true;
        // Also catches unknown names written with a value, such as "--bogus=1", which the test for
        // switches above lets through.
        if (!isEngine && !game.count(arg)) return fail("unknown argument \"" + arg + "\"");
        // A game flag without a value to name is a switch: given, it reads "yes".
        if (!isEngine && game.at(arg)->metavar.empty()) {
            o.flags[arg] = "yes";
            continue;
        }
        // A following flag is never taken for a value: "--trace --headless" is a missing value.
        if (!attached && (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)) return fail(arg + " needs a value");
        // The increment consumes the value, so the loop does not read it as a flag. A single dash
        // is no obstacle: "--trace -" passes.
        const std::string value = attached ? *attached : args[++i];
        if (isEngine) {
            std::string error;
            if (!applyEngineValue(o, arg, value, error)) return fail(error);
        } else {
            // Game values are stored unchecked, so "--flag=" leaves an empty string in place of
            // the default.
            o.flags[arg] = value;
        }
    }
    return result;
}

namespace {

constexpr size_t kColumns = 80;
constexpr size_t kHelpColumn = 26;

// Words of text laid in lines of at most kColumns, the first after head, the rest indented to
// the help column.
std::string wrapped(std::string head, const std::string& text) {
    // A head of 25 characters still gets one space before its help; from 26 on, the help starts on
    // the next line.
    if (head.size() < kHelpColumn) head.resize(kHelpColumn, ' ');
    else head += "\n" + std::string(kHelpColumn, ' ');
    std::string out = head;
    size_t lineStart = out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1;
    bool lineEmpty = true;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(' ', pos);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(pos, end - pos);
        pos = end + 1;
        // Runs of spaces in the text yield empty words, which are dropped, so they shrink to one
        // space.
        if (word.empty()) continue;
        // The 1 is the joining space: 70 columns used and a word of 9 make exactly 80 and fit, a
        // word of 10 wraps. A word longer than the 54 columns beside the indent is not split and
        // overruns.
        if (!lineEmpty && out.size() - lineStart + 1 + word.size() > kColumns) {
            out += "\n" + std::string(kHelpColumn, ' ');
            // Points at the start of the indent, so the 26 spaces count towards the line's width.
            lineStart = out.size() - kHelpColumn;
            lineEmpty = true;
        }
        out += (lineEmpty ? "" : " ") + word;
        lineEmpty = false;
    }
    return out + "\n";
}

}  // namespace

std::string usageText(const std::string& program, const std::vector<FlagSpec>& gameFlags, const ProgramAbout& about) {
    std::string text = "Usage: " + program + " [OPTION]...\n";
    if (!about.summary.empty()) text += about.summary + "\n";
    text += "\nA value may follow its option after a space or after '='.\n\n";
    auto list = [&](const std::vector<FlagSpec>& flags, bool showDefaults) {
        for (const FlagSpec& f : flags) {
            std::string help = f.help;
            // Defaults are appended for game flags only; the engine's table leaves defaultValue
            // empty and words its defaults in the help text.
            if (showDefaults && !f.defaultValue.empty()) help += " (default " + f.defaultValue + ")";
            text += wrapped("  " + f.name + (f.metavar.empty() ? "" : " " + f.metavar), help);
        }
    };
    list(engineFlags(), false);
    if (!gameFlags.empty()) {
        text += "\nGame options:\n";
        list(gameFlags, true);
    }
    if (!about.bugReport.empty()) text += "\nReport bugs to: " + about.bugReport + "\n";
    if (!about.homePage.empty()) text += program + " home page: <" + about.homePage + ">\n";
    return text;
}

std::string versionText(const std::string& program, const std::string& version, const ProgramAbout& about) {
    std::string text = program + " " + version + "\n";
    if (!about.copyright.empty()) text += about.copyright + "\n";
    if (!about.licence.empty()) text += about.licence + "\n";
    return text;
}

}  // namespace eng
