// The automation demo: the smallest program the runner drives, for the script driver's own
// tests (tests/scripts.cmake runs the scripts beside it).
#include <memory>

#include "demo_scene.h"
#include "engine/app/runner.h"
#include "engine/core/application.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/view.h"

namespace {

class DemoApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Director* director = eng::Director::getInstance();
        // A view that is already set is kept, and one is made only when the director has none. The
        // next line uses the view, so this must come first.
        if (!director->getOpenGLView()) director->setOpenGLView(eng::GLView::create("demo"));
        director->getOpenGLView()->setDesignResolutionSize(640, 960, eng::ResolutionPolicy::ExactFit);
        director->setAnimationInterval(1.0 / 30.0);
        const std::string& start = eng::Runner::options().startScreen;
        // An empty start screen falls back to "DemoScene". The name has to match the one that main
        // registers with addScreen before it calls run.
        auto scene = eng::Runner::createScreen(start.empty() ? "DemoScene" : start);
        // Returning false here reports a failed launch and keeps a null scene away from
        // runWithScene.
        if (!scene) return false;
        director->runWithScene(scene);
        eng::log::info("demo", "launched");
        return true;
    }
    void applicationDidEnterBackground() override { eng::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { eng::Director::getInstance()->startAnimation(); }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Runner runner("automation_demo");
    runner.addFlag("--greeting", "hello", "TEXT", "a game flag, to show that the runner passes them on");
    runner.addScreen("DemoScene", demo::createDemoScene);
    // The runner gets a factory rather than a ready application, so DemoApp is built only when the
    // runner calls it.
    return runner.run(argc, argv, [] { return std::make_unique<DemoApp>(); });
}
