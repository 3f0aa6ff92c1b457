// The first class of every screen: makes room for the host's banner at the top of the frame.
// Once the host has reported the banner's height, a screen is pressed down towards its bottom
// edge so that exactly that many device pixels stay free above it.
#pragma once

#include "engine/core/scene.h"
#include "engine/core/value.h"

class loadBanner : public eng::Layer {
public:
    // Shows the banner and shrinks the layer when its height is known; otherwise asks for a
    // banner while banners are allowed.
    void setSceneScale(eng::Layer* layer);
    // Sends "showAd" only once the banner's height is known: a banner shown before the screen is
    // fitted below it covers the screen's top buttons.
    static void showBannerWhenFitted();
    // Asks the host for a banner for bannerLayer and listens for its answer.
    void setScale();
    using eng::Layer::setScale;  // the node's own scale setters stay usable
    // The registered banner selector; the height report itself is stored by the bridge.
    void returnFromBanner(eng::Node* node, const eng::Value* data);

protected:
    eng::Layer* bannerLayer = nullptr;  // not owned: the layer a banner was last requested for
};
