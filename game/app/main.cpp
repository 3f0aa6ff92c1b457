// The desktop and headless entry: the game's flags and screens, the desktop host in place of the
// phone's host application, then the runner.
#include <cstdio>

#include "app/game_app.h"
#include "app/screen_registry.h"
#include "app/search_paths.h"
#include "base/game_random.h"
#include "base/photo_folder.h"
#include "engine/automation/runner.h"
#include "host/desktop_host.h"

int main(int argc, char** argv) {
    eng::Runner runner("pellavine");
    addHostFlags(runner);
    runner.addFlag("--publisher", "Pellavine Studio", "NAME", "the publisher name of the store link");
    runner.addFlag("--seed", "", "N", "the random seed (default: fixed headless, the clock in a window)");
    runner.addFlag("--photos-dir", "", "DIR", "where photos are kept (default: the pictures folder)");
    runner.addFlag("--test-screens", "no", "yes|no", "also offer the screens that only tests start");
    registerScreens(runner, wantsTestScreens(argc, argv));
    runner.setDefaultAssetRoot(PELLAVINE_ASSET_DIR);
    runner.setViewerSearchPaths(assetSearchPaths());
    return runner.run(argc, argv, []() -> std::unique_ptr<eng::Application> {
        std::optional<uint64_t> seed = startSeed(eng::Runner::flag("--seed"), eng::Runner::options().headless);
        if (!seed) {
            std::fprintf(stderr, "pellavine: --seed takes a whole number\n");
            return nullptr;
        }
        gameRandom().seed(*seed);
        configurePhotoFolder(eng::Runner::flag("--photos-dir"), eng::Runner::options().headless);
        DesktopHost::install(hostSettingsFromFlags());
        return nativeStartHook();
    });
}
