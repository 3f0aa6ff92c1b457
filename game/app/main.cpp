// The desktop and headless entry: the game's flags and screens, the desktop host in place of the
// phone's host application, then the runner.
#include <cstdio>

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
    registerScreens(runner, wantsTestScreens(argc, argv));
    runner.setDefaultAssetRoot(PELLAVINE_ASSET_DIR);
    runner.setViewerSearchPaths(assetSearchPaths());
    return runner.run(argc, argv, []() -> std::unique_ptr<eng::Application> {
        const eng::RunOptions& options = eng::Runner::options();
        GameConfig config;
        std::string error;
        if (!readGameConfig(options.flags, options.headless, config, error)) {
            std::fprintf(stderr, "pellavine: %s\n", error.c_str());
            return nullptr;
        }
        setGameConfig(config);
        gameRandom().seed(config.seed);
        configurePhotoFolder(config.photosDir, options.headless);
        DesktopHost::install(config.host);
        return nativeStartHook();
    });
}
