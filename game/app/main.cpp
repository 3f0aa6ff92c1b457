// The desktop and headless entry: the game's flags and screens, the desktop host in place of the
// phone's host application, then the runner.
#include "app/game_app.h"
#include "app/screen_registry.h"
#include "app/search_paths.h"
#include "engine/automation/runner.h"
#include "host/desktop_host.h"

int main(int argc, char** argv) {
    eng::Runner runner("pellavine");
    addHostFlags(runner);
    runner.addFlag("--publisher", "Pellavine Studio", "NAME", "the publisher name of the store link");
    registerScreens(runner);
    runner.setDefaultAssetRoot(PELLAVINE_ASSET_DIR);
    runner.setViewerSearchPaths(assetSearchPaths());
    return runner.run(argc, argv, [] {
        DesktopHost::install(hostSettingsFromFlags());
        return nativeStartHook();
    });
}
