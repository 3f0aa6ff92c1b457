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
#include "../core/scene.h"
#include "../core/trace.h"
#include "../core/view.h"
#include "../platform/file_utils.h"
#include "../platform/host_channel.h"
#include "../platform/settings.h"
#include "../platform/url_opener.h"
#include "command_line.h"
#include "desktop_loop.h"
#include "headless_loop.h"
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
bool loadScript(const std::string& file, script::Script& out) {
    std::string text;
    if (!readFile(file, text)) {
        std::fprintf(stderr, "%s: cannot read the script\n", file.c_str());
        return false;
    }
    out = script::parse(text);
    for (const script::ParseError& e : out.errors)
        std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), e.line, e.message.c_str());
    return out.errors.empty();
}

// The services every run needs, in the order the application may rely on them.
void startServices(const RunOptions& o) {
    HostChannel::markMainThread();
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(o.assetRoot);
    if (!o.dataDir.empty()) {
        std::error_code ignored;  // FileUtils reports a folder it cannot use
        std::filesystem::create_directories(o.dataDir, ignored);
        files->setWritablePath(o.dataDir);
    }
    UserDefault::getInstance()->open(files->getWritablePath() + "settings.sqlite");
    UrlOpener::setMode(o.headless ? UrlOpener::Mode::RecordOnly : UrlOpener::Mode::Desktop);
    AudioEngine::getInstance()->init(!o.headless);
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
}

}  // namespace

Runner::Runner(std::string programName) : program_(std::move(programName)) {}

void Runner::addFlag(const std::string& flag, const std::string& defaultValue, const std::string& metavar,
                     const std::string& help) {
    // A flag registered without a metavar is a switch that takes no value.
    FlagSpec spec{flag, defaultValue, metavar, help};
    for (FlagSpec& f : flags_)
        if (f.name == flag) {
            f = std::move(spec);
            return;
        }
    flags_.push_back(std::move(spec));
}

void Runner::addScreen(const std::string& className, ScreenFactory factory) {
    state().screens[className] = std::move(factory);
}

void Runner::setDefaultAssetRoot(const std::string& dir) { defaultAssetRoot_ = dir; }

void Runner::setViewerSearchPaths(std::vector<std::string> paths) { viewerSearchPaths_ = std::move(paths); }

int Runner::run(int argc, char** argv, AppFactory makeApp) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine line = parseCommandLine(args, flags_);
    if (line.outcome == CommandLine::Outcome::Error && line.error.empty()) line.error = "bad command line";
    if (line.outcome == CommandLine::Outcome::Run) {
        const RunOptions& o = line.options;
        if (!o.scriptFile.empty() && !o.headless) line.error = "--script runs headless: add --headless";
        else if (!o.playAnimation.empty() && o.viewFile.empty()) line.error = "--play needs --view";
        else if (!o.startScreen.empty() && o.viewFile.empty() && !hasScreen(o.startScreen))
            line.error = "no screen named \"" + o.startScreen + "\"";
        if (!line.error.empty()) line.outcome = CommandLine::Outcome::Error;
    }
    switch (line.outcome) {
    case CommandLine::Outcome::Help:
        std::fputs(usageText(program_, flags_).c_str(), stdout);
        return 0;
    case CommandLine::Outcome::Version:
        std::printf("%s %s\n", program_.c_str(), PELLAVINE_VERSION);
        return 0;
    case CommandLine::Outcome::Error:
        std::fprintf(stderr, "%s: %s\n%s", program_.c_str(), line.error.c_str(),
                     usageText(program_, flags_).c_str());
        return 2;
    case CommandLine::Outcome::Run:
        break;
    }

    RunOptions& o = state().options;
    o = line.options;
    if (o.assetRoot.empty()) o.assetRoot = defaultAssetRoot_;

    script::Script script;
    if (!o.scriptFile.empty() && !loadScript(o.scriptFile, script)) return 2;

    TraceWriter traceWriter;
    if (!o.traceFile.empty() && !traceWriter.open(o.traceFile)) {
        std::fprintf(stderr, "%s: cannot write the trace to %s\n", program_.c_str(), o.traceFile.c_str());
        return 2;
    }

    log::resetErrorCount();
    startServices(o);
    std::unique_ptr<Application> app = o.viewFile.empty()
        ? makeApp()
        : std::make_unique<ViewerApp>(o.viewFile, o.playAnimation, viewerSearchPaths_);
    int status = 1;
    if (app && o.headless) {
        status = runHeadless(*app, o, o.scriptFile.empty() ? nullptr : &script);
    } else if (app) {
        status = runDesktop(*app, o);
        if (Director::getInstance()->isEnding()) trace::emit("quit", {{"status", int64_t{status}}});
    } else {
        std::fprintf(stderr, "%s: the application could not be made\n", program_.c_str());
    }
    stopServices();
    app.reset();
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
