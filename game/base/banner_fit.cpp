/*
 * Works out how far the scene must shrink to leave room for a banner, and whether a banner's
 * height is acceptable at all. The height of the scene in device pixels is the base for both, and
 * 0 stands for not known.
 */
#include "base/banner_fit.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/view.h"

int deviceSceneHeight() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = director->getOpenGLView();
    if (!view) return 0;
    return static_cast<int>(view->getScaleY() * director->getWinSizeInPixels().height);
}

bool bannerHeightFits(int bannerHeight, int screenHeight) {
    return screenHeight <= 0 || bannerHeight <= screenHeight / kMaxBannerShare;
}

bool bannerHeightUsable(int bannerHeight, int screenHeight) {
    // The share test alone would let zero and negative heights through.
    return bannerHeight > 0 && bannerHeightFits(bannerHeight, screenHeight);
}

float bannerScale(int bannerHeight, int screenHeight) {
    if (screenHeight <= 0) return 1.f;
    // A height outside its share would turn the screen upside down or hide the game: keep it inside.
    int band = std::clamp(bannerHeight, 0, screenHeight / kMaxBannerShare);
    // On a screen 1000 high, a band of 100 gives 0.9; a negative height was clamped to 0 and gives
    // 1.
    return 1.f - static_cast<float>(band) / static_cast<float>(screenHeight);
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
