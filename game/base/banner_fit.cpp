#include "base/banner_fit.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/view.h"

int deviceSceneHeight() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view) return 0;
    return static_cast<int>(view->getScaleY() * director->getWinSizeInPixels().height);
}

float bannerScale(int bannerHeight, int screenHeight) {
    if (screenHeight <= 0) return 1.f;
    return 1.f - static_cast<float>(bannerHeight) / static_cast<float>(screenHeight);
}

BannerFit measureBannerFit(int bannerHeight) {
    BannerFit fit;
    fit.screenHeight = deviceSceneHeight();
    fit.scale = bannerScale(bannerHeight, fit.screenHeight);
    eng::log::debug("loadBanner", "ad size form java %f", static_cast<double>(bannerHeight));
    eng::log::debug("loadBanner", "device scene height %d", fit.screenHeight);
    eng::log::debug("loadBanner", "scale of scene %f", static_cast<double>(fit.scale));
    return fit;
}
