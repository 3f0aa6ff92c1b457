// The desktop and headless entry: the game's flags and screens, the desktop host in place of the
// phone's host application, then the runner.
#include "app/asset_root.h"
#include "app/game_app.h"
#include "app/game_config.h"
#include "app/screen_registry.h"
#include "app/search_paths.h"
#include "base/game_random.h"
#include "base/photo_folder.h"
#include "engine/app/runner.h"
#include "host/desktop_host.h"

int main(int argc, char** argv) {
    eng::Runner runner("pellavine");
    addGameFlags(runner);
    runner.setDefaultAssetRoot(defaultAssetRoot());
    runner.setAssetMarker(kAssetMarker);
    runner.setWindowLook({"Pellavine", kWindowIcon});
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
