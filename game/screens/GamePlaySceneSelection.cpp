/*
 * Runs the map screen from creation to departure. init builds the board and its timelines; onEnter
 * adds the home button, the particles and the exit menu; the end of the entry transition starts
 * the opening and sets ready. A touch acts on first contact: home, or a stop whose level exists,
 * clears all listeners and fades to the next screen, which must be created only after that
 * clearing. Stops count from 0 and levels from 1, so stop i starts level i + 1.
 */
#include "screens/GamePlaySceneSelection.h"

#include <string>

#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/device.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "promotion/exitMenu.h"
#include "screens/LevelUp.h"
#include "screens/MainMenu.h"

namespace act = eng::act;

namespace {

constexpr const char* kTag = "GamePlaySceneSelection";

// Where the home button leads.
std::shared_ptr<eng::Scene> homeScene() { return MainMenu::createScene(); }

const eng::Vec2 kParticleRest(320.f, 480.f);

// Stop 0 stands for "none yet" and for the last level alike.
int handStop(int storedLevel) { return storedLevel == 10 ? 0 : storedLevel; }

}  // namespace

// --- created ------------------------------------------------------------------------------------

std::shared_ptr<eng::Scene> GamePlaySceneSelection::createScene() {
    return sceneHolding(create(), "GamePlaySceneSelection");
}

std::shared_ptr<GamePlaySceneSelection> GamePlaySceneSelection::create() {
    auto layer = std::make_shared<GamePlaySceneSelection>();
    return layer->init() ? layer : nullptr;
}

bool GamePlaySceneSelection::init() {
    setName("GamePlaySceneSelection");
    eng::Director* director = eng::Director::getInstance();
    // Done before this screen loads anything, since a later call would also drop the pictures just
    // loaded for it.
    director->getTextureCache()->removeAllTextures();
    eng::EventDispatcher* events = director->getEventDispatcher();

    // The tilt sensor is switched on and listened to while the map shows; nothing on the board
    // answers a tilt.
    eng::Device::setAccelerometerEnabled(true);
    accelerationListener = eng::EventListenerAcceleration::create([](eng::Acceleration*, eng::Event*) {});
    events->addEventListenerWithSceneGraphPriority(accelerationListener, this);

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    events->addEventListenerWithSceneGraphPriority(touchListener, this);

    addBannerCover(this);

    // The stops ignore touches until onEnterTransitionDidFinish sets this, even if scene touches
    // are already on; the home button does not wait for it.
    ready = false;

    for (const char* file : {"particles/moveParticle.plist", "particles/click.plist",
                             "particles/endScene.plist", "particles/sceneEndMini.plist",
                             "particles/heartFall.plist", "particles/change.plist"})
        particlesToAdd.push_back(eng::ParticleSystem::create(file));
    // Bound by position: the trail must stay first and the click second in the list above. These
    // pointers only borrow; particlesToAdd owns the systems until onEnter moves them into the
    // tree.
    trailParticle = particlesToAdd[0].get();
    trailParticle->setName("trailParticle");
    clickParticle = particlesToAdd[1].get();
    clickParticle->setName("clickParticle");

    root = addChild(eng::SceneReader::createNode("selection.csb"), 0);
    boardTimeline = runPausedTimeline(root, "selection.csb");

    homeButtonToAdd = eng::Sprite::create("home.png");
    homeButtonToAdd->setName("homeButton");
    homeButton = homeButtonToAdd.get();

    auto overlay = eng::SceneReader::createNode("snapShot.csb");
    requireChild<eng::Node>(requireChild<eng::Node>(overlay.get(), "frame"), "pic");
    photoTimeline = eng::SceneReader::createTimeline("snapShot.csb");
    photoOverlay = addChild(overlay, 3);
    photoOverlay->runAction(photoTimeline);

    cloud = requireChild<eng::Node>(root, "cloudBg");
    cloudTimeline = runPausedTimeline(cloud, "selectioncloud.csb");
    cloudTimeline->play("cloudMove", true);

    indicator = requireChild<eng::Node>(root, "indiBg");
    indicatorTimeline = runPausedTimeline(indicator, "Selectionindi.csb");

    hand = requireChild<eng::Node>(indicator, "indication");
    handTimeline = runPausedTimeline(hand, "HandAni1.csb");
    handTimeline->play("HandAni", true);

    // No0 is the stop of level 1 and No9 that of level 10.
    for (int i = 0; i < 10; ++i) levelButtons[i] = requireChild<eng::Node>(root, "No" + std::to_string(i));
    return true;
}

// --- entered ------------------------------------------------------------------------------------

void GamePlaySceneSelection::onEnter() {
    loadAd::onEnter();
    // Moving the pointer out leaves it null, and the particle list is cleared below, so entering a
    // second time adds neither again.
    if (homeButtonToAdd) {
        homeButton->setPosition(eng::Vec2(60.f, 40.f));
        addChild(std::move(homeButtonToAdd), 1);
    }
    for (auto& system : particlesToAdd) {
        system->setPosition(kParticleRest);
        eng::ParticleSystem* raw = system.get();
        addChild(std::move(system), 6);
        // Through raw, because the move above has emptied system. Stopped here, the trail waits
        // for runTrail and the click for a touch.
        raw->stopSystem();
    }
    particlesToAdd.clear();
    createExitMenu();
}

// Over the map, with no menu and the map as its layer; it turns touches back on 3 s after it is
// made, before the map's own opening does.
void GamePlaySceneSelection::createExitMenu() {
    // Keeps a second entry from stacking another menu. If creation fails, the pointer stays null
    // and the next entry tries again.
    if (exitMenuLayer) return;
    std::shared_ptr<exitMenu> menu = exitMenu::createExitMenu(nullptr, this);
    if (!menu) return;
    menu->setGlobalZOrder(10.f);
    exitMenuLayer = static_cast<eng::Layer*>(addChild(std::move(menu), 30));
}

void GamePlaySceneSelection::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    disableSceneTouch();
    runOpening();
    ready = true;
    runTrail();
}

// The board comes in, then the hand moves to the stop of the level last left, and only then may
// the child choose.
void GamePlaySceneSelection::runOpening() {
    // Counted from the end of the transition, the items start at 2 s and the hand at 4.5 s. Both
    // board clips play on boardTimeline, so itemComing has those 2.5 s before the BoardAni loop
    // takes its place.
    runAction(act::sequence({
        act::delay(2.0f),
        act::call([this] { boardTimeline->play("itemComing", false); }),
        act::delay(2.5f),
        act::call([this] {
            // A stored 4 plays "point4"; a stored 10 plays "point0", as does the 0 that the main
            // menu stores.
            int n = handStop(stored::HandPointerPosition.get());
            indicatorTimeline->play("point" + std::to_string(n), false);
            enableSceneTouch();
            boardTimeline->play("BoardAni", true);
        }),
    }));
}

void GamePlaySceneSelection::runTrail() {
    trailParticle->setPosition(eng::Vec2(89.17f, 123.18f));
    // After 2 s of waiting the seven moves take 0.5 + 6 x 0.3 = 2.3 s, so the trail stops at 4.3
    // s, just before the hand starts. The last move is relative and carries it 100 further to the
    // right.
    trailParticle->runAction(act::sequence({
        act::delay(2.0f),
        act::call([this] { trailParticle->resetSystem(); }),
        act::moveTo(0.5f, eng::Vec2(585.96f, 77.03f)),
        act::moveTo(0.3f, eng::Vec2(494.91f, 275.47f)),
        act::moveTo(0.3f, eng::Vec2(108.42f, 364.83f)),
        act::moveTo(0.3f, eng::Vec2(557.68f, 511.02f)),
        act::moveTo(0.3f, eng::Vec2(687.64f, 374.54f)),
        act::moveTo(0.3f, eng::Vec2(864.17f, 369.69f)),
        act::moveBy(0.3f, eng::Vec2(100.f, 0.f)),
        act::call([this] { trailParticle->stopSystem(); }),
    }));
}

// --- touched ------------------------------------------------------------------------------------

bool GamePlaySceneSelection::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isSceneTouchEnable()) return false;
    // The home button is a direct child of this layer, so its box is compared in layer space. The
    // stops hang under root and are tested by touchesBox with the world point.
    eng::Vec2 point = convertToNodeSpace(touch->getLocation());
    clickParticle->setPosition(point);
    clickParticle->resetSystem();

    if (homeButton->getBoundingBox().containsPoint(point)) {
        // Listeners first, scene second: homeScene builds the menu at once and its init registers
        // a new touch listener, which a later clearing would remove too.
        prepareToLeave();
        runScene(homeScene());
        return false;
    }
    for (int i = 0; i < 10; ++i) {
        if (!ready || !touchesBox(levelButtons[i], touch->getLocation())) continue;
        selectedLevel = i;
        eng::log::debug(kTag, "selected  = %d", i);
        unsigned level = unsigned(i + 1);
        // Asked before leaving: clearing the listeners for a level that cannot start would leave
        // the map deaf to touches. The loop goes on, so an overlapping stop still gets its chance.
        if (!LevelUp::hasActivity(level)) {
            LevelUp::runSceneNumber(level);  // says the level is not there yet; the map stays
            continue;
        }
        prepareToLeave();
        LevelUp::runSceneNumber(level);
        return true;  // one fade only, even where two stops overlap
    }
    return true;
}

// Leaving: no listener may answer any more, and the map's sequences and sounds end here.
void GamePlaySceneSelection::prepareToLeave() {
    eng::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    stopAllActions();
    // Before the click sound, which it would otherwise cut off.
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
}

// A touch on the map does all it does when it begins.
void GamePlaySceneSelection::onTouchMoved(eng::Touch*, eng::Event*) {}

void GamePlaySceneSelection::onTouchEnded(eng::Touch*, eng::Event*) {}

void GamePlaySceneSelection::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    onTouchEnded(touch, event);
}
