// The runner: command line, start-up of the platform services, then the application in a
// window (runDesktop) or headless (runHeadless), with or without a script.
#include "runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../audio/audio_engine.h"
#include "../automation/script.h"
#include "../automation/trace_writer.h"
#include "../core/application.h"
#include "../core/director.h"
#include "../core/log.h"
#include "../core/memory_release.h"
#include "../core/scene.h"
#include "../core/trace.h"
#include "../core/view.h"
#include "../platform/capture_folder.h"
#include "../platform/downloader.h"
#include "../platform/file_utils.h"
#include "../platform/host_channel.h"
#include "../platform/settings.h"
#include "../platform/url_opener.h"
#include "desktop_loop.h"
#include "frame_stats.h"
#include "headless_loop.h"
#include "stop_signals.h"
#include "viewer_app.h"

namespace eng {
namespace {

constexpr float kDesignWidth = 640.f, kDesignHeight = 960.f;

struct RunnerState {
    RunOptions options;
    std::map<std::string, Runner::ScreenFactory> screens;
};

RunnerState& state() {
    static RunnerState s;
    return s;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return !in.bad();
}

// Reads and parses the whole script before anything starts; false (with the lines named on
// standard error) when it cannot be used.
bool loadScript(const std::string& file, std::string& text, script::Script& out) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        // A folder reads as an empty script, which would run nothing and pass.
        std::fprintf(stderr, "%s: is a folder, not a script\n", file.c_str());
        return false;
    }
    if (text.empty() && !readFile(file, text)) {
        std::fprintf(stderr, "%s: cannot read the script\n", file.c_str());
        return false;
    }
    out = script::parse(text);
    for (const script::ParseError& e : out.errors)
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), e.line, e.message.c_str());
    return out.errors.empty();
}

// The asset tree is there and is the game's: its folder holds the marker file.
bool assetsUsable(const std::string& root, const std::string& marker, std::string& why) {
    if (root.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        why = "no asset folder " + root;
        return false;
    }
    if (!marker.empty() && !std::filesystem::is_regular_file(std::filesystem::path(root) / marker, ec)) {
        why = root + " is not the game's asset folder: it has no " + marker;
        return false;
    }
    return true;
}

// --view takes a path as given, else a name under the assets.
std::string viewerFile(const std::string& given) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(given, ec)) return given;
    std::filesystem::path full = std::filesystem::weakly_canonical(given, ec);
    return ec ? given : full.string();
}

// Where the files are: the asset tree and the writable folder.
void prepareFiles(const RunOptions& o) {
    HostChannel::markMainThread();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(o.assetRoot);
    log::info("runner", "assets from %s", o.assetRoot.c_str());
    if (!o.dataDir.empty()) {
        std::error_code ignored;  // FileUtils reports a folder it cannot use
        std::filesystem::create_directories(o.dataDir, ignored);
        files->setWritablePath(o.dataDir);
    }
}

// The services every run needs, in the order the application may rely on them.
void startServices(const RunOptions& o) {
    FileUtils* files = FileUtils::getInstance();
    UserDefault::getInstance()->open(files->getWritablePath() + "settings.sqlite");
    // A second copy on the folder would cut the first one's downloads short.
    bool alone = CaptureFolder::claim();
    if (size_t cut = alone ? Downloader::removeLeftovers(files->getWritablePath()) : 0)
        log::info("runner", "removed %zu partial downloads of an earlier run", cut);
    UrlOpener::setMode(o.headless ? UrlOpener::Mode::RecordOnly : UrlOpener::Mode::Desktop);
    AudioEngine::getInstance()->init(!o.headless && !o.mute, o.verbose);
    if (o.headless) {
        bool sized = o.frameWidth > 0 && o.frameHeight > 0;
        GLView::setDefaultFrameSize(sized ? static_cast<float>(o.frameWidth) : kDesignWidth,
                                    sized ? static_cast<float>(o.frameHeight) : kDesignHeight);
    }
}

void stopServices() {
    Director::getInstance()->reset();
    AudioEngine::getInstance()->shutdown();
    UserDefault::getInstance()->close();
    CaptureFolder::release();
}

}  // namespace

Runner::Runner(std::string programName) : program_(std::move(programName)) {}

void Runner::addFlag(const std::string& flag, const std::string& defaultValue, const std::string& metavar,
                     const std::string& help) {
    // A flag registered without a metavar is a switch that takes no value.
    FlagSpec entry{flag, defaultValue, metavar, help};
    for (FlagSpec& f : flags_)
        if (f.name == flag) {
            f = std::move(entry);
            return;
        }
    flags_.push_back(std::move(entry));
}

void Runner::addScreen(const std::string& className, ScreenFactory factory) {
    state().screens[className] = std::move(factory);
}

void Runner::setDefaultAssetRoot(const std::string& dir) { defaultAssetRoot_ = dir; }

void Runner::setViewerSearchPaths(std::vector<std::string> paths) { viewerSearchPaths_ = std::move(paths); }

void Runner::setConfigure(Configure configure) { configure_ = std::move(configure); }

void Runner::setPlayer(Player player) { player_ = std::move(player); }

void Runner::setAssetMarker(const std::string& file) { assetMarker_ = file; }

void Runner::setWindowLook(WindowLook look) { look_ = std::move(look); }

void Runner::setAbout(ProgramAbout about) { about_ = std::move(about); }

int Runner::refuse(const std::string& message, const std::string& hint) const {
    std::fprintf(stderr, "%s: %s\n%s\n", program_.c_str(), message.c_str(),
                 hint.empty() ? ("Try \"" + program_ + " --help\" for the options.").c_str() : hint.c_str());
    return 2;
}

CommandLine Runner::readCommandLine(const std::vector<std::string>& args, std::string& scriptText) const {
    CommandLine line = parseCommandLine(args, flags_);
    if (line.outcome != CommandLine::Outcome::Run || line.options.scriptFile.empty()) return line;
    // A script names on its first line ("#! ARGS") the flags it was written for; the command
    // line's own come after them, so they win.
    if (!readFile(line.options.scriptFile, scriptText)) return line;  // refused when it is loaded
    std::vector<std::string> withScript = scriptLineFlags(scriptText);
    if (withScript.empty()) return line;
    withScript.insert(withScript.end(), args.begin(), args.end());
    return parseCommandLine(withScript, flags_);
}

std::string Runner::screenList() const {
    std::string names;
    for (const auto& [name, factory] : state().screens) names += (names.empty() ? "" : ", ") + name;
    return "The screens: " + names + ".";
}

int Runner::run(int argc, char** argv, AppFactory makeApp) {
    releaseFreedMemoryPromptly();
    StopSignals::install();
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string scriptText;
    CommandLine line = readCommandLine(args, scriptText);
    switch (line.outcome) {
    case CommandLine::Outcome::Help:
        std::fputs(usageText(program_, flags_, about_).c_str(), stdout);
        return 0;
    case CommandLine::Outcome::Version:
        std::fputs(versionText(program_, PELLAVINE_VERSION, about_).c_str(), stdout);
        return 0;
    case CommandLine::Outcome::Error:
        return refuse(line.error.empty() ? "bad command line" : line.error, "");
    case CommandLine::Outcome::Run:
        break;
    }

    RunOptions& o = state().options;
    o = line.options;
    if (o.assetRoot.empty()) o.assetRoot = defaultAssetRoot_;
    // Every folder is made absolute at once: full paths found under a relative root would be
    // looked up under it a second time, and a relative writable folder's files (the photo,
    // the downloads) would be looked for among the assets.
    for (std::string* folder : {&o.assetRoot, &o.dataDir, &o.shotsDir})
        if (!folder->empty()) *folder = std::filesystem::absolute(*folder).lexically_normal().string();
    if (!o.monkeySeed.empty() && !o.headless) return refuse("--monkey runs headless: add --headless", "");
    if (!o.playAnimation.empty() && o.viewFile.empty()) return refuse("--play needs --view", "");
    std::string error;
    if (configure_ && !configure_(o, error)) return refuse(error, "");
    const std::string playerValue = player_.play ? flag(player_.flag) : std::string();
    if (!playerValue.empty()) {
        if (!o.headless || !o.scriptFile.empty() || !o.monkeySeed.empty())
            return refuse(player_.flag + " runs headless, without a script or the monkey", "");
        if (player_.startScreen) o.startScreen = player_.startScreen(playerValue);
    }
    if (!o.startScreen.empty() && o.viewFile.empty() && !hasScreen(o.startScreen))
        return refuse("no screen named \"" + o.startScreen + "\"", screenList());
    if (!assetsUsable(o.assetRoot, assetMarker_, error))
        return refuse(error, "Build them with scripts/run.sh, or give --assets the folder that holds them.");

    script::Script script;
    if (!o.scriptFile.empty() && !loadScript(o.scriptFile, scriptText, script)) return 2;

    TraceWriter traceWriter;
    if (!o.traceFile.empty() && !traceWriter.open(o.traceFile))
        return refuse("cannot write the trace to " + o.traceFile, "Give --trace a file in a folder that exists.");

    log::resetErrorCount();
    log::setConsoleLevel(o.verbose ? log::Level::Debug : log::Level::Warn);
    prepareFiles(o);
    std::string viewed;  // the scene file --view shows
    if (!o.viewFile.empty()) {
        std::string hint;
        for (const std::string& path : viewerSearchPaths_) FileUtils::getInstance()->addSearchPath(path);
        viewed = viewerFile(o.viewFile);
        if (!checkViewerFile(viewed, o.playAnimation, error, hint)) {
            stopServices();
            return refuse(error, hint);
        }
    }
    // The window shows its black first frame at once; audio, the settings and the game start
    // behind it.
    std::unique_ptr<DesktopWindow> window;
    std::string noDisplay;
    if (!o.headless && !(window = DesktopWindow::open(o, look_, noDisplay))) {
        if (noDisplay.empty()) return 1;  // no window or renderer: logged
        return refuse(noDisplay, "Run it from a desktop session, or add --headless to run it without a window.");
    }
    startServices(o);
    std::unique_ptr<Application> app =
        viewed.empty() ? makeApp() : std::make_unique<ViewerApp>(viewed, o.playAnimation);
    int status = 1;
    if (app && o.headless) {
        HeadlessPlayer player;
        if (!playerValue.empty()) player = [this, &playerValue](ScriptDriver& d) { return player_.play(d, playerValue); };
        status = runHeadless(*app, o, o.scriptFile.empty() ? nullptr : &script, player);
    } else if (app) {
        status = runDesktop(*app, o, *window, look_, o.scriptFile.empty() ? nullptr : &script);
        // A script's driver traces the quit itself.
        if (o.scriptFile.empty() && Director::getInstance()->isEnding())
            trace::emit("quit", {{"status", int64_t{status}}});
    } else {
        std::fprintf(stderr, "%s: the application could not be made\n", program_.c_str());
    }
    stopServices();
    app.reset();
    window.reset();
    if (!o.statsFile.empty() && !frameStats().write(o.statsFile))
        std::fprintf(stderr, "%s: cannot write the statistics to %s\n", program_.c_str(), o.statsFile.c_str());
    return status;
}

const RunOptions& Runner::options() { return state().options; }

std::string Runner::flag(const std::string& name) {
    const auto& flags = state().options.flags;
    auto it = flags.find(name);
    if (it == flags.end() && name.rfind("--", 0) != 0) it = flags.find("--" + name);
    return it == flags.end() ? std::string() : it->second;
}

std::shared_ptr<Scene> Runner::createScreen(const std::string& className) {
    auto it = state().screens.find(className);
    if (it == state().screens.end()) {
        log::error("runner", "no screen named %s", className.c_str());
        return nullptr;
    }
    return it->second();
}

bool Runner::hasScreen(const std::string& className) { return state().screens.count(className) > 0; }

}  // namespace eng
