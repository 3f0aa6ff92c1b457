// The desktop and headless entry, which the launcher (app/launcher.cpp) calls once it has loaded
// the game: the game's flags and screens, the desktop host in place of the phone's host
// application, then the runner.
#include "activities/auto_player.h"
#include "app/about.h"
#include "app/asset_root.h"
#include "app/game_app.h"
#include "app/game_config.h"
#include "app/screen_registry.h"
#include "app/search_paths.h"
#include "app/window_title.h"
#include "base/game_random.h"
#include "base/photo_folder.h"
#include "engine/app/first_window.h"
#include "engine/app/runner.h"
#include "host/desktop_host.h"

// `shown` is the window the launcher showed before loading the game, if it showed one.
extern "C" int pellavine_run(int argc, char** argv, const eng::FirstWindow* shown) {
    if (shown) eng::handOverFirstWindow(*shown);
    eng::Runner runner("pellavine");
    addGameFlags(runner);
    addAutoPlayer(runner);
    runner.setDefaultAssetRoot(defaultAssetRoot());
    runner.setAssetMarker(kAssetMarker);
    runner.setWindowLook({kWindowTitle, kWindowIcon});
    runner.setAbout(programAbout());
    runner.setViewerSearchPaths(assetSearchPaths());
    runner.setConfigure([&runner](const eng::RunOptions& options, std::string& error) {
        GameConfig config;
        if (!readGameConfig(options.flags, options.headless, config, error)) return false;
        registerScreens(runner, config.testScreens);
        setGameConfig(std::move(config));
        return true;
    });
    return runner.run(argc, argv, [] {
        const eng::RunOptions& options = eng::Runner::options();
        gameRandom().seed(gameConfig().seed);
        configurePhotoFolder(gameConfig().photosDir, options.headless);
        DesktopHost::install(gameConfig().host);
        return nativeStartHook();
    });
}
