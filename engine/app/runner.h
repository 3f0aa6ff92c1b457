// The program's entry: command-line flags, the choice of platform (a desktop window or the
// headless driver) and the application's life. The game registers its own flags and screens
// before calling run():
//
//   eng::Runner runner("pellavine");
//   runner.addFlag("--host-mode", "normal", "M", "normal, silent or no-ads");  // read with flag()
//   runner.addScreen("MainMenu", [] { return MainMenu::createScene(); });
//   return runner.run(argc, argv, [] { return std::make_unique<GameApp>(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command_line.h"
#include "desktop_loop.h"

namespace eng {

class Application;
class Scene;
class ScriptDriver;

class Runner {
public:
    using ScreenFactory = std::function<std::shared_ptr<Scene>()>;
    using AppFactory = std::function<std::unique_ptr<Application>()>;

    explicit Runner(std::string programName);
    // An empty metavar makes a switch, which takes no value and reads "yes" when given.
    void addFlag(const std::string& flag, const std::string& defaultValue, const std::string& metavar,
                 const std::string& help);
    const std::vector<FlagSpec>& gameFlags() const { return flags_; }
    void addScreen(const std::string& className, ScreenFactory factory);
    void setDefaultAssetRoot(const std::string& dir);
    // A file every usable asset tree holds, so that a wrong --assets is refused before the start.
    void setAssetMarker(const std::string& file);
    void setWindowLook(WindowLook look);
    // The summary, bug address and copyright that --help and --version show.
    void setAbout(ProgramAbout about);
    // Reads the game's own flags into its settings once the command line is read, before
    // anything starts; false with the reason refuses the run (exit 2).
    using Configure = std::function<bool(const RunOptions& options, std::string& error)>;
    void setConfigure(Configure configure);
    // A game's own player for headless runs: when its flag (registered with addFlag) is given a
    // value, `startScreen` names the screen the run starts on (as --start would; empty: the
    // usual start, and refused when it names no screen), and `play` drives the run through the
    // script driver instead of a script, as the monkey does, returning the exit status.
    struct Player {
        std::string flag;
        std::function<std::string(const std::string& value)> startScreen;
        std::function<int(ScriptDriver& driver, const std::string& value)> play;
    };
    void setPlayer(Player player);

    // The asset search paths of --view (the game's own list, so scene files find their parts).
    void setViewerSearchPaths(std::vector<std::string> paths);
    // Parses the flags, starts the platform and runs the application; the process's exit
    // status: 0 done, 1 a scripted run failed, 2 a bad command line, script, asset folder or no
    // display (one line saying what, then a hint).
    int run(int argc, char** argv, AppFactory makeApp);

    // While running: the parsed options, and the screens the game registered.
    static const RunOptions& options();
    static std::string flag(const std::string& name);
    static std::shared_ptr<Scene> createScreen(const std::string& className);
    static bool hasScreen(const std::string& className);

private:
    CommandLine readCommandLine(const std::vector<std::string>& args, std::string& scriptText) const;
    int refuse(const std::string& message, const std::string& hint) const;
    std::string screenList() const;
    ProgramAbout about_;

    std::string program_;
    std::string defaultAssetRoot_;
    std::string assetMarker_;
    WindowLook look_;
    Configure configure_;
    std::vector<FlagSpec> flags_;  // in the order registered, as the usage lists them
    std::vector<std::string> viewerSearchPaths_;
    Player player_;
};

}  // namespace eng
