/*
 * Brings the game up and pauses it with the process. nativeStartHook makes the GameApp, whose
 * constructor installs the host's receiver; launching then readies the view, the search paths and
 * the opening scene, and hands the scene to the director. A launch may run again in the same
 * process, so the view, the paths and the running scene are each looked up before one is set.
 */
#include "app/game_app.h"

#include <algorithm>

#include "app/first_screen.h"
#include "app/search_paths.h"
#include "base/stored_settings.h"
#include "bridge/ndk_helper.h"
#include "engine/app/runner.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/view.h"
#include "engine/platform/file_utils.h"

namespace {

constexpr float kDesignWidth = 640.f, kDesignHeight = 960.f;

void appendSearchPaths() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (const std::string& path : assetSearchPaths()) {
        const auto& present = files->getSearchPaths();
        // A relaunch in the same process finds them there already; a second copy would match nothing new.
        if (std::find(present.begin(), present.end(), path) == present.end()) files->addSearchPath(path);
    }
}

// The screen --start names, or the first screen of a launch.
std::shared_ptr<eng::Scene> createOpeningScene() {
    // A named screen bypasses createFirstScreen altogether.
    const std::string& start = eng::Runner::options().startScreen;
    if (!start.empty()) return eng::Runner::createScreen(start);
    return createFirstScreen();
}

}  // namespace

GameApp::GameApp() { NDKHelper::installReceiver(); }

void GameApp::initGLContextAttrs() { setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8}); }

bool GameApp::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(eng::GLView::create("thisGame"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 30.0);
    director->getOpenGLView()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                       eng::ResolutionPolicy::ExactFit);
    // Done before the scene is made, so that assets it loads while being created can be found.
    appendSearchPaths();
    std::shared_ptr<eng::Scene> scene = createOpeningScene();
    // Cleared before the scene runs, whatever an earlier launch left stored.
    stored::isAdLoaded.set(false);
    // With a null scene the director is given nothing to run, and the launch still returns true.
    if (scene) {
        // A relaunch while a scene runs replaces it, still without a transition.
        if (director->getRunningScene())
            director->replaceScene(std::move(scene));
        else
            director->runWithScene(std::move(scene));
    }
    return true;
}

void GameApp::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void GameApp::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }

std::unique_ptr<GameApp> nativeStartHook() {
    eng::log::debug("main", "native library loaded: starting the game");
    return std::make_unique<GameApp>();
}
