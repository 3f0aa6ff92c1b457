/*
 * Builds a bare layer with two picture buttons, whose taps call the banner fit and the
 * interstitial overlay it inherits.
 */
#include "app/test_frame_screen.h"

#include "base/screen_parts.h"
#include "engine/core/scene.h"
#include "engine/render/menu.h"

std::shared_ptr<eng::Scene> TestFrameScreen::createScene() {
    return sceneHolding(create(), "TestFrameScreen");
}

std::shared_ptr<TestFrameScreen> TestFrameScreen::create() {
    // Held by a shared pointer from the start, so the overlay's timed steps can tell when the
    // screen has gone.
    auto layer = std::make_shared<TestFrameScreen>();
    return layer->init() ? layer : nullptr;
}

bool TestFrameScreen::init() {
    setName("TestFrameScreen");
    auto banner =
        eng::MenuItemImage::create("home.png", "home.png", [this](eng::Node*) { setSceneScale(this); });
    banner->setName("bannerButton");
    banner->setPosition(eng::Vec2(160.f, 480.f));
    auto advert =
        eng::MenuItemImage::create("next.png", "next.png", [this](eng::Node*) { loadInterAd(this, menu_); });
    advert->setName("adButton");
    advert->setPosition(eng::Vec2(480.f, 480.f));
    auto menu = eng::Menu::createWithItems({banner, advert});
    menu->setName("testMenu");
    menu->setPosition(eng::Vec2(0.f, 0.f));
    // Setting this after the advert button is made is early enough: its callback reads menu_ at
    // the tap.
    menu_ = menu.get();
    addChild(menu, 1);
    return true;
}
