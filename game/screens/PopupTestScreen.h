// A bare layer for the popup's script tests, standing in for a finished activity: the buttons
// "open1".."open10" lay the level-complete popup of that level over it, as an activity does,
// handing the popup their menu to hide. No flow of the game leads here.
#pragma once

#include <memory>

#include "base/load_ad.h"

namespace eng {
class Menu;
class Scene;
}  // namespace eng

class PopupTestScreen : public loadAd {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<PopupTestScreen> create();

private:
    bool init();
    void openPopup(int level);
    eng::Menu* menu_ = nullptr;
};
