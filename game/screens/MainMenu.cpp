/*
 * Brings up the main menu, plays its entrance and leads on to the map or the store. init builds
 * the tree with its timelines paused, except for the characters' breathing; onEnter starts the
 * music, sets the stored banner flags and adds the more-apps panel; the end of the entry
 * transition starts the intro, which hands over to endless loops. Touches act on first contact:
 * the more-fun button goes through the parental gate, while the play button shuts touches off at
 * once and changes the scene a second later.
 */
#include "screens/MainMenu.h"

#include "app/game_config.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/input/event_dispatcher.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/web_address.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"
#include "promotion/mainAd.h"
#include "promotion/parental_gate.h"
#include "screens/GamePlaySceneSelection.h"

namespace act = eng::act;

namespace {

constexpr float kIntroDelay = 1.f;      // from the end of the entry fade to the items coming in
constexpr float kTitleDelay = 0.5f;     // then the title drops in
constexpr float kIdleDelay = 2.5f;      // then everything settles into its loop
constexpr float kStarsBeforeMap = 1.f;  // the play button's burst of stars, before the fade

}  // namespace

std::string publisherStoreLink(const std::string& publisher) {
    // Encoded so that a space or "&" in the name stays part of the query.
    return "market://search?q=pub:" + eng::percentEncoded(publisher);
}

std::shared_ptr<eng::Scene> MainMenu::createScene() {
    // The menu's scene is made by createSceneWithPhysics; the map names no maker and takes
    // sceneHolding's default.
    return sceneHolding(create(), "MainMenu", &eng::createSceneWithPhysics);
}

std::shared_ptr<MainMenu> MainMenu::create() {
    auto layer = std::make_shared<MainMenu>();
    return layer->init() ? layer : nullptr;
}

// --- created ---------------------------------------------------------------------------------

bool MainMenu::init() {
    setName("MainMenu");
    eng::Director* director = eng::Director::getInstance();
    // Before any loading below, or the menu's own pictures would be dropped from the cache as
    // well.
    director->getTextureCache()->removeAllTextures();

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touchListener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touchListener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touchListener->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

    // Each new menu resets the hand, so the map opened from here starts with "point0" whatever
    // level was left last.
    stored::HandPointerPosition.set(0);

    root = addCentredTree(this, "MainMenu.csb", 0);
    mainTimeline = runPausedTimeline(root, "MainMenu.csb");

    moreFun = requireChild<eng::Node>(root, "moreFun");
    moreFunTimeline = runPausedTimeline(moreFun, "MoreFun.csb");
    title = requireChild<eng::Node>(root, "Title");
    titleTimeline = runPausedTimeline(title, "MainTitle.csb");
    playButton = requireChild<eng::Node>(root, "Play");
    playTimeline = runPausedTimeline(playButton, "MainPlay.csb");
    playStar = requireChild<eng::ParticleSystem>(playButton, "star");
    playStar->stopSystem();

    buildCharacter(character1, "Ch1", "MainCh1.csb", character1Breathing, character1Action);
    buildCharacter(character2, "Ch2", "MainCh2.csb", character2Breathing, character2Action);

    fingerParticle = addStoppedParticle(this, "fingerParticle", "particles/tinyExp.plist", {320.f, 480.f});
    starsParticle =
        addStoppedParticle(this, "starsParticle", "particles/starsExplosion.plist", {182.f, 526.f});
    return true;
}

// Two players of one file on one character: the breathing never stops, the action plays over it.
void MainMenu::buildCharacter(eng::Node*& character, const char* childName, const char* file,
                              std::shared_ptr<eng::Timeline>& breathing,
                              std::shared_ptr<eng::Timeline>& action) {
    character = requireChild<eng::Node>(root, childName);
    breathing = runPausedTimeline(character, file);
    breathing->play("Breathing", true);
    // Stays paused until startIdleLoops. It needs a timeline of its own, as a clip played on the
    // breathing one would replace that loop.
    action = runPausedTimeline(character, file);
}

// --- entered ---------------------------------------------------------------------------------

void MainMenu::onEnter() {
    loadAd::onEnter();
    playbackGroundMusic("sounds/bg.mp3");
    addSoundButton(60.f, 870.f, this);

    addBannerCover(this);

    stored::bannerAllowed.set(true);
    // The panel is made before the flags below are written, so these values win over anything its
    // making stored, and it is added last, with the flags in place. It may be null, and then the
    // menu runs without it.
    std::shared_ptr<eng::Layer> panel = createMoreAppsPanel();
    stored::isAdShowing.set(false);
    stored::isOnMain.set(true);
    SendMessageWithParams("hideAd", nullptr);
    // The menu never makes room for the banner: it undoes what an earlier fit did.
    setScaleY(1.f);
    if (panel) moreAppsPanel = static_cast<eng::Layer*>(addChild(panel, 30));
}

std::shared_ptr<eng::Layer> MainMenu::createMoreAppsPanel() { return mainAd::createmainAd(nullptr, this); }

void MainMenu::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    playEffect("sounds/welcome.mp3", false);
    runIntro();
}

// Counted from the end of the transition, the items come at 1 s, the title at 1 + 0.5 = 1.5 s and
// the loops at 1.5 + 2.5 = 4 s.
void MainMenu::runIntro() {
    auto itemsCome = act::call([this] { mainTimeline->play("itemCome", false); });
    auto titleComes = act::call([this] { titleTimeline->play("TitleCome", false); });
    auto settle = act::call([this] { startIdleLoops(); });
    runAction(act::sequence({act::delay(kIntroDelay), itemsCome, act::delay(kTitleDelay), titleComes,
                             act::delay(kIdleDelay), settle}));
}

void MainMenu::startIdleLoops() {
    character1Action->play("MainAni0", true);
    character2Action->play("MainAni0", true);
    playTimeline->play("playAni", true);
    moreFunTimeline->play("moreAni", true);
    // Takes over from TitleCome on the same timeline, so kIdleDelay has to outlast that clip.
    titleTimeline->play("TitleAni", true);
}

// --- touched ---------------------------------------------------------------------------------

bool MainMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!isSceneTouchEnable()) return false;
    eng::Vec2 world = touch->getLocation();
    // A touch on both buttons opens the store and still goes on to the map.
    if (touchesBox(moreFun, world)) openPublisherPage();
    if (touchesBox(playButton, world)) {
        leaveForMap();
        return false;
    }
    // Claiming the touch is what brings onTouchMoved and onTouchEnded for it; a touch that starts
    // the map is not claimed.
    return true;
}

void MainMenu::onTouchMoved(eng::Touch* touch, eng::Event*) {
    fingerParticle->setPosition(convertTouchToNodeSpace(*touch));
}

void MainMenu::onTouchEnded(eng::Touch*, eng::Event*) { fingerParticle->stopSystem(); }

void MainMenu::openPublisherPage() {
    // Silences what is still playing, such as the welcome. It has to precede the click sound or it
    // would cut that off too.
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    ParentalGate::openLink(publisherStoreLink(gameConfig().publisher));
}

// --- left --------------------------------------------------------------------------------------

void MainMenu::leaveForMap() {
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    // Shut at once and not with the change a second later: another tap during the stars would
    // otherwise start a second fade.
    disableSceneTouch();
    eng::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
    playStar->resetSystem();
    auto change = act::call([this] {
        unscheduleAllCallbacks();
        stopAllActions();
        // Created only after the listeners were cleared, since the map's init adds its own.
        runScene(GamePlaySceneSelection::createScene());
    });
    // Runs on the play button and not on the layer, so the stopAllActions inside change ends the
    // layer's intro without touching the sequence it is called from.
    playButton->runAction(act::sequence({act::delay(kStarsBeforeMap), change}));
}
