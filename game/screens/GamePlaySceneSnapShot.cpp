/*
 * Shows the party's photo stretched over the frame, with home and replay buttons above it and the
 * exit menu on top. init builds all of it while create makes the layer; after that both buttons
 * report to eventHandler, which tells them apart by the pointers init kept. Either tap drops the
 * input listeners and leaves for another scene.
 */
#include "screens/GamePlaySceneSnapShot.h"

#include "activities/photo.h"
#include "base/screen_parts.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/menu.h"
#include "engine/render/renderer.h"
#include "promotion/exitMenu.h"
#include "screens/LevelUp.h"
#include "screens/MainMenu.h"

namespace {

constexpr eng::Vec2 kHomeAt{84.f, 220.f};
constexpr eng::Vec2 kReplayAt{84.f, 80.f};
constexpr int kPartyLevel = 10;

}  // namespace

std::shared_ptr<eng::Scene> GamePlaySceneSnapShot::createScene() {
    return sceneHolding(create(), "GamePlaySceneSnapShot");
}

std::shared_ptr<GamePlaySceneSnapShot> GamePlaySceneSnapShot::create() {
    auto layer = std::make_shared<GamePlaySceneSnapShot>();
    return layer->init() ? layer : nullptr;
}

bool GamePlaySceneSnapShot::init() {
    setName("GamePlaySceneSnapShot");
    auto tapped = [this](eng::Node* sender) { eventHandler(sender); };

    auto home = eng::MenuItemImage::create("home.png", "home.png", tapped);
    home->setName("homeButton");
    home->setPosition(kHomeAt);
    scaleUpDown(home.get(), 0.3f, 1.1f, 1.f);
    // Taken before the move below hands the item to the menu; eventHandler compares it with the
    // sender.
    homeButton = home.get();

    auto replay = eng::MenuItemImage::create("replay.png", "replay.png", tapped);
    replay->setName("replayButton");
    replay->setPosition(kReplayAt);
    scaleUpDown(replay.get(), 0.3f, 1.1f, 1.f);
    replayButton = replay.get();

    auto menu = eng::Menu::createWithItems({std::move(home), std::move(replay)});
    menu->setName("buttonMenu");
    menu->setPosition(eng::Vec2(0.f, 0.f));
    buttonMenu = static_cast<eng::Menu*>(addChild(std::move(menu), 5));

    // Stretched on each axis on its own, so that a capture of any size covers the frame exactly.
    eng::Director* director = eng::Director::getInstance();
    // Read from where the party's capture went: not the data folder when that could not take it.
    auto picture = eng::Sprite::create(eng::ScreenCapture::pathFor(Photo::kFile));
    picture->setName("photo");
    picture->setAnchorPoint(eng::Vec2(0.f, 0.f));
    picture->setPosition(eng::Vec2(0.f, 0.f));
    eng::Size window = director->getOpenGLView()->getFrameSize();
    eng::Size size = picture->getContentSize();
    // A 1280 x 960 picture in a 640 x 960 frame is scaled by 0.5 and 1. A picture with an empty
    // side is left unscaled, as there is nothing to divide by.
    if (size.width > 0.f && size.height > 0.f) picture->setScale(window.width / size.width, window.height / size.height);
    photo = static_cast<eng::Sprite*>(addChild(std::move(picture), 0));

    director->getTextureCache()->removeUnusedTextures();

    // When no exit menu is made, the screen still opens without one.
    if (std::shared_ptr<exitMenu> exit = exitMenu::createExitMenu(nullptr, this)) {
        exit->setGlobalZOrder(10.f);
        exitMenuLayer = static_cast<eng::Layer*>(addChild(std::move(exit), 30));
    }
    return true;
}

void GamePlaySceneSnapShot::eventHandler(eng::Node* sender) {
    // Silenced before the tap sound starts, since the other order would cut that sound off too.
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    if (sender == homeButton) {
        homeButton->setEnabled(false);
        // Cleared before the next scene is created, so that listeners registered while it is being
        // built are not removed with the old ones.
        dispatcher->removeAllEventListeners();
        runScene(MainMenu::createScene());
    } else if (sender == replayButton) {
        replayButton->setEnabled(false);
        dispatcher->removeAllEventListeners();
        LevelUp::runSceneNumber(kPartyLevel);
    }
}
