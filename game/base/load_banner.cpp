/*
 * Stored settings decide whether a layer is fitted below a banner or a banner is requested; the
 * answer handler does nothing, so fitting takes a later setSceneScale call.
 */
#include "base/load_banner.h"

#include "base/banner_fit.h"
#include "base/stored_settings.h"
#include "bridge/ndk_helper.h"
#include "bridge/send_message.h"

namespace {

bool heightKnown() { return stored::scaleY.get() && bannerHeightUsable(stored::adData.get(), deviceSceneHeight()); }

}  // namespace

void loadBanner::setSceneScale(eng::Layer* layer) {
    bool allowed = stored::bannerAllowed.get();
    if (!heightKnown()) {
        if (allowed) {
            // Set before setScale, which registers its selector with this pointer.
            bannerLayer = layer;
            setScale();
        }
        return;
    }
    SendMessageWithParams("showAd", nullptr);
    BannerFit fit = measureBannerFit(stored::adData.get());
    // Without a layer the banner is still shown; just the fit is skipped.
    if (!layer) return;
    // Scaling from the bottom edge frees the band at the top: banner 100 on frame 1000 gives 0.9.
    layer->setAnchorPoint(eng::Vec2(0.f, 0.f));
    layer->setScaleY(fit.scale);
}

void loadBanner::showBannerWhenFitted() {
    if (heightKnown()) SendMessageWithParams("showAd", nullptr);
}

void loadBanner::setScale() {
    eng::Value params = bundleIdParams("loadADMob");
    SendMessageWithParams("loadAdMobBanner", &params);
    NDKHelper::RemoveSelectorsInGroup("bannerSel");
    NDKHelper::AddSelector("bannerSel", "returnFromBanner", ndkSelector(&loadBanner::returnFromBanner),
                           bannerLayer);
}

void loadBanner::returnFromBanner(eng::Node*, const eng::Value*) {}
