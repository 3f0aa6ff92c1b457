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
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Application;
class Scene;

struct RunOptions {
    bool headless = false;
    bool drawEveryFrame = false;  // --draw
    int frameWidth = 0, frameHeight = 0;  // --frame WxH; 0: the platform's choice
    std::string dataDir;          // --data-dir
    std::string startScreen;      // --start
    std::string scriptFile;       // --script
    std::string traceFile;        // --trace (- for stdout)
    std::string viewFile;         // --view
    std::string playAnimation;    // --play
    std::string assetRoot;        // --assets (default: the build's asset tree)
    std::map<std::string, std::string> flags;  // the game's own flags, with defaults filled in
};

struct FlagSpec {
    std::string name;         // "--host-mode"
    std::string defaultValue;
    std::string metavar;      // "" for a switch that takes no value
    std::string help;
};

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
    // The asset search paths of --view (the game's own list, so scene files find their parts).
    void setViewerSearchPaths(std::vector<std::string> paths);
    // Parses the flags, starts the platform and runs the application; the process's exit
    // status: 0 done, 1 a scripted run failed, 2 a bad command line or script.
    int run(int argc, char** argv, AppFactory makeApp);

    // While running: the parsed options, and the screens the game registered.
    static const RunOptions& options();
    static std::string flag(const std::string& name);
    static std::shared_ptr<Scene> createScreen(const std::string& className);
    static bool hasScreen(const std::string& className);

private:
    std::string program_;
    std::string defaultAssetRoot_;
    std::vector<FlagSpec> flags_;  // in the order registered, as the usage lists them
    std::vector<std::string> viewerSearchPaths_;
};

}  // namespace eng
