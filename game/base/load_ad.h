// The base class of every screen: joins the effect helpers and the sound class, and shows the
// interstitial overlay — a full-screen loading picture with a progress bar that covers the
// screen while the host prepares and shows a full-screen advertisement, and that goes away when
// the host reports the advertisement closed or the bar has run out.
#pragma once

#include <memory>

#include "base/animations.h"
#include "base/music.h"

namespace eng {
class Menu;
class ProgressTimer;
class Sprite;
}  // namespace eng

class loadAd : public Animations, public Music {
public:
    // Covers `layer` (the screen itself) with the overlay; `menu`, when given, is disabled while
    // the overlay shows.
    void loadInterAd(eng::Layer* layer, eng::Menu* menu);
    void showImage();
    // The host's answer that its full-screen advertisement has been closed.
    void onCloseReturn(eng::Node* node, const eng::Value* data);
    void returnFromAD(eng::Node* node, const eng::Value* data);

protected:
    // Weak handles: the overlay removes itself on a timer, and a late host answer must find it
    // gone rather than touch freed nodes.
    std::weak_ptr<eng::Node> adLayer;
    std::weak_ptr<eng::Node> adMenu;
    std::weak_ptr<eng::Node> overlay;
    std::weak_ptr<eng::Node> strip;
    eng::Vec2 stripPosition;
    std::weak_ptr<eng::Node> progressBar;

private:
    void runLoadThenShowPattern(float loadSeconds, float showDelay);
    void runShowAtOncePattern();
    void showAdvertisement();
    void closeOverlay();
    eng::Layer* coveredLayer() const;
    void enableAdMenu(bool enabled);
};
