/*
 * Lays ten buttons out in one menu and, on a press, puts the level-complete popup of that button's
 * level over this layer. init builds the menu and keeps a plain pointer to it, which openPopup
 * passes to the popup along with the layer itself, so init has to run first.
 */
#include "screens/PopupTestScreen.h"

#include <string>
#include <vector>

#include "base/screen_parts.h"
#include "engine/core/scene.h"
#include "engine/render/menu.h"
#include "screens/LevelUp.h"

std::shared_ptr<eng::Scene> PopupTestScreen::createScene() {
    return sceneHolding(create(), "PopupTestScreen");
}

std::shared_ptr<PopupTestScreen> PopupTestScreen::create() {
    auto layer = std::make_shared<PopupTestScreen>();
    return layer->init() ? layer : nullptr;
}

bool PopupTestScreen::init() {
    setName("PopupTestScreen");
    std::vector<std::shared_ptr<eng::MenuItemImage>> buttons;
    for (int level = 1; level <= 10; ++level) {
        auto button = eng::MenuItemImage::create("next.png", "next.png",
                                                 [this, level](eng::Node*) { openPopup(level); });
        button->setName("open" + std::to_string(level));
        button->setScale(0.7f);
        // The buttons stand 64 apart: level 1 at x = 32, level 10 at 32 + 64 * 9 = 608.
        button->setPosition(eng::Vec2(32.f + 64.f * float(level - 1), 50.f));
        buttons.push_back(std::move(button));
    }
    auto menu = eng::Menu::createWithItems(std::move(buttons));
    menu->setName("openMenu");
    menu->setPosition(eng::Vec2(0.f, 0.f));
    menu_ = menu.get();
    addChild(menu, 1);
    return true;
}

void PopupTestScreen::openPopup(int level) {
    auto popup = LevelUp::createLevelUp(menu_, this, level);
    if (!popup) return;
    // Taken before the move, which leaves popup empty, because showLevel is called once the popup
    // is a child.
    LevelUp* raw = popup.get();
    addChild(std::move(popup), 20);
    raw->showLevel();
}
