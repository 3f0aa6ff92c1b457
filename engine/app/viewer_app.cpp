/*
 * Vets a scene file for the viewer, then shows it alone in place of the game. The check must come
 * first, once the asset search paths are set, because ViewerApp tests neither the file nor the
 * animation name it is given. At launch the application makes sure the director has a view, sizes
 * it and runs the viewer scene.
 */
#include "viewer_app.h"

#include "../core/director.h"
#include "../core/view.h"
#include "../platform/file_utils.h"
#include "../scene/scene_reader.h"
#include "../scene/timeline.h"
#include "../scene/viewer.h"

namespace eng {

namespace {
constexpr float kDesignWidth = 640.f, kDesignHeight = 960.f;
}

bool checkViewerFile(const std::string& file, const std::string& animation, std::string& why, std::string& hint) {
    if (!FileUtils::getInstance()->isFileExist(file)) {
        why = "no scene file " + file;
        hint = "Give a path to a scene file, or a name under the assets such as MainMenu.csb.";
        return false;
    }
    if (animation.empty()) return true;
    std::shared_ptr<Timeline> timeline = SceneReader::createTimeline(file);
    // A file that yields no timeline falls through to the same refusal as an unknown name, with
    // the hint that it has no animations.
    if (timeline && timeline->hasAnimation(animation)) return true;
    std::string names;
    if (timeline)
        for (const std::string& name : timeline->animationNames()) names += (names.empty() ? "" : ", ") + name;
    why = "no animation \"" + animation + "\" in " + file;
    hint = names.empty() ? "It has no animations." : "Its animations: " + names + ".";
    return false;
}

ViewerApp::ViewerApp(std::string file, std::string animation)
    : file_(std::move(file)), animation_(std::move(animation)) {}

bool ViewerApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view the director already holds is kept; the next lines need one to exist.
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("viewer"));
    GLView* view = director->getOpenGLView();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    director->setAnimationInterval(1.0 / 30.0);
    director->runWithScene(createViewerScene(file_, animation_));  // trouble shows as placeholders
    return true;
}

void ViewerApp::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void ViewerApp::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

}  // namespace eng
