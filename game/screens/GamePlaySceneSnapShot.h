// The party's photo, full-screen, just after the last level took it: the picture stretched over
// the whole 640 x 960 frame whatever size the capture had, with two pulsing buttons over it,
// home (the main menu) and replay (the party again). The back key opens the exit menu.
#pragma once

#include <memory>

#include "base/load_ad.h"

namespace eng {
class Layer;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace eng

class GamePlaySceneSnapShot : public loadAd {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneSnapShot> create();

    // The tap of either button: the first one leaves; the buttons are off for good after it.
    void eventHandler(eng::Node* sender);

private:
    bool init();

    eng::MenuItemImage* homeButton = nullptr;
    eng::MenuItemImage* replayButton = nullptr;
    eng::Menu* buttonMenu = nullptr;
    eng::Sprite* photo = nullptr;
    eng::Layer* exitMenuLayer = nullptr;
};
