#include "viewer_app.h"

#include "../core/director.h"
#include "../core/view.h"
#include "../platform/file_utils.h"
#include "../scene/viewer.h"

namespace eng {

namespace {
constexpr float kDesignWidth = 640.f, kDesignHeight = 960.f;
}

ViewerApp::ViewerApp(std::string file, std::string animation, std::vector<std::string> searchPaths)
    : file_(std::move(file)), animation_(std::move(animation)), searchPaths_(std::move(searchPaths)) {}

bool ViewerApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    if (!director->getOpenGLView()) director->setOpenGLView(GLView::create("viewer"));
    GLView* view = director->getOpenGLView();
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ExactFit);
    director->setAnimationInterval(1.0 / 30.0);
    for (const std::string& path : searchPaths_) FileUtils::getInstance()->addSearchPath(path);
    director->runWithScene(createViewerScene(file_, animation_));  // trouble shows as placeholders
    return true;
}

void ViewerApp::applicationDidEnterBackground() { Director::getInstance()->stopAnimation(); }

void ViewerApp::applicationWillEnterForeground() { Director::getInstance()->startAnimation(); }

}  // namespace eng
