/*
 * Builds an activity scene, feeds it touches and takes it down again, while the derived scene
 * supplies the stage and the script through virtual methods. Creation wires the listeners first,
 * then runs resetState, loadStage and LoadButton in that order, because LoadButton uses the
 * toolbox that the stage has registered. A touch passes two gates, the scene touch switch and
 * touchBlocked, then the buttons, and only then reaches the script and the toolbox. Leaving for
 * another level or the map removes the dispatcher's listeners before the next screen is started.
 */
#include "activities/activity_scene.h"

#include "activities/hint_hand.h"
#include "activities/item_grid.h"
#include "activities/toolbox.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/input/event_dispatcher.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/device.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"
#include "promotion/exitMenu.h"
#include "screens/GamePlaySceneSelection.h"
#include "screens/LevelUp.h"

namespace {

constexpr const char* kTag = "activities";
constexpr const char* kStarNames[] = {"Star1", "Star2", "Star3", "Star4", "Star5"};

// Gives each particle node a name by its role. Spare leaves the switch and shares the final return
// with a value outside the enum.
const char* particleName(ParticleRole role) {
    switch (role) {
    case ParticleRole::EndBurst: return "endParticle";
    case ParticleRole::FingerTrail: return "fingerTrail";
    case ParticleRole::ToolTrail: return "toolTrail";
    case ParticleRole::ItemFlight: return "itemFlight";
    case ParticleRole::Spare: break;
    }
    return "spareParticle";
}

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// The plain pointer is taken before the move, which empties the shared one; from then on the layer
// keeps the button alive, and the returned pointer is valid only as long as it does.
eng::Sprite* addButton(eng::Node* layer, const char* image, const char* name, eng::Vec2 position) {
    auto button = eng::Sprite::create(image);
    button->setName(name);
    button->setPosition(position);
    eng::Sprite* raw = button.get();
    layer->addChild(std::move(button), 1);
    return raw;
}

}  // namespace

// The row is held by reference, so it must outlive the scene. Its class name becomes the layer's
// name, which createActivitySceneWith copies to the scene.
ActivityScene::ActivityScene(const ActivityRow& row) : row_(row) { setName(row.className); }

ActivityScene::~ActivityScene() = default;

// --- created ------------------------------------------------------------------------------------

bool ActivityScene::initWithPhysicsWorld(eng::PhysicsWorld* world) {
    // The engine's layer has no set-up of its own that could fail.
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    touchBlocked = false;
    setPhyWorld(world);

    // These listeners capture a plain this, so none of them may fire once the scene is destroyed;
    // each is registered with the scene as its node.
    auto contacts = eng::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](eng::PhysicsContact& contact) { return onContactBegin(contact); };
    contacts->onContactPreSolve = [this](eng::PhysicsContact& contact) { return onContactPreSolve(contact); };
    contacts->onContactPostSolve = [this](eng::PhysicsContact& contact) { onContactPostSolve(contact); };
    dispatcher()->addEventListenerWithSceneGraphPriority(contacts, this);

    eng::Device::setAccelerometerEnabled(true);
    auto tilt = eng::EventListenerAcceleration::create(
        [this](eng::Acceleration* acceleration, eng::Event* event) { onAcceleration(acceleration, event); });
    dispatcher()->addEventListenerWithSceneGraphPriority(tilt, this);

    auto touches = eng::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan claims by answering true is not passed on to listeners behind this
    // one.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touches->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touches->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touches->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);

    addBannerCover(this);

    // The order matters: loadStage may rely on the reset state, and it has to call useToolbox
    // before LoadButton, or the toolbox gets no tool trail and no hint hand is made.
    resetState();
    loadStage();
    LoadButton();
    return true;
}

// Accepts a null world and then adds no edge. Every call with a world adds another edge node, so
// it should run once per scene. The node sits at the middle of the visible area: an origin of (0,
// 0) and a size of 640 by 960 would put it at (320, 480).
void ActivityScene::setPhyWorld(eng::PhysicsWorld* world) {
    physicsWorld = world;
    if (!world) return;
    eng::Director* director = eng::Director::getInstance();
    eng::Size visible = director->getVisibleSize();
    eng::Vec2 origin = director->getVisibleOrigin();
    auto edge = eng::Node::create();
    edge->setName("screenEdge");
    edge->setPosition(eng::Vec2(origin.x + visible.width / 2.f, origin.y + visible.height / 2.f));
    world->addEdgeBox(edge.get(), visible, eng::PhysicsMaterial{0.1f, 0.5f, 0.5f}, 3.f);
    addChild(edge);
}

// The same file is read for the node tree and for its timeline. A second call would overwrite root
// but leave the first tree attached to the scene.
void ActivityScene::loadRoot(const std::string& file) {
    root = addCentredTree(this, file, 0);
    mainTimeline = runPausedTimeline(root, file);
}

// Only the address is kept, so the toolbox must live as long as the scene takes touches; a member
// of the derived scene, as in the spa, does.
void ActivityScene::useToolbox(Toolbox& toolbox, bool hinted) {
    toolbox_ = &toolbox;
    hinted_ = hinted;
}

// A null node is simply not touched, which lets callers pass a button that their level does not
// have.
bool ActivityScene::touches(const eng::Node* node, eng::Vec2 point) const {
    return node && touchesBox(node, convertToWorldSpace(point));
}

// Matches by index: particles[i] was made from row_.particles[i]. The first match wins if a role
// occurs twice, and before LoadButton the answer is null because the array starts out empty.
eng::ParticleSystem* ActivityScene::particle(ParticleRole role) const {
    for (size_t i = 0; i < particles.size(); ++i)
        if (row_.particles[i].role == role) return particles[i];
    return nullptr;
}

void ActivityScene::burst() {
    if (endParticle) endParticle->resetSystem();
}

void ActivityScene::hideItemGrid() {
    if (itemGrid_) itemGrid_->hide();
}

void ActivityScene::fingerTrailDown(eng::Vec2 point) {
    if (!fingerTrail) return;
    // Moved before it is restarted, so the trail starts under the finger and not where the last
    // touch ended.
    fingerTrail->setPosition(point);
    fingerTrail->resetSystem();
}

void ActivityScene::fingerTrailMove(eng::Vec2 point) {
    if (fingerTrail) fingerTrail->setPosition(point);
}

void ActivityScene::fingerTrailUp() {
    if (fingerTrail) fingerTrail->stopSystem();
}

void ActivityScene::LoadButton() {
    // Without a camera position in the row, cameraButton stays null and later touch tests on it
    // fail.
    if (row_.camera) cameraButton = addButton(this, "camera.png", "cameraButton", *row_.camera);
    nextButton = addButton(this, "next.png", "nextButton", row_.next);
    homeButton = addButton(this, "home.png", "homeButton", row_.home);
    addSoundButton(row_.sound.x, row_.sound.y, this);
    loadButtonExtras();

    for (size_t i = 0; i < particles.size(); ++i) {
        const ParticleSpot& spot = row_.particles[i];
        // Each system is added stopped and waits for a resetSystem. The first lies at z 5, the
        // other two one step above it at z 6.
        particles[i] = addStoppedParticle(this, particleName(spot.role), spot.file, spot.position, i == 0 ? 5 : 6);
    }
    // The end burst is the first slot whatever its role says, whereas the three below are looked
    // up by role and may be null.
    endParticle = particles[0];
    fingerTrail = particle(ParticleRole::FingerTrail);
    toolTrail = particle(ParticleRole::ToolTrail);
    itemFlightParticle = particle(ParticleRole::ItemFlight);
    if (toolbox_) toolbox_->setToolTrail(toolTrail);
    // The hand gets a callback rather than a fixed answer, so it can ask at any moment whether the
    // scene is taking touches.
    if (toolbox_ && hinted_)
        hintHand_ = HintHand::addTo(this, *toolbox_, [this] { return isSceneTouchEnable() && !touchBlocked; });

    // In a row without the end effect, endEffect and all five endStars stay null.
    if (row_.endEffect) {
        endEffect = addCentredTree(this, "CompletionEffect.csb", 5);
        for (size_t i = 0; i < endStars.size(); ++i) {
            endStars[i] = requireChild<eng::ParticleSystem>(endEffect, kStarNames[i]);
            endStars[i]->stopSystem();
        }
    }

    loadInterAd(this, nullptr);
}

// --- entered and started ------------------------------------------------------------------------

// With no menu and the scene as its layer, and no global z of its own; it holds the scene's
// touches off for the first 3 s, whatever the scene's own entry does.
void ActivityScene::createExitMenu() {
    // onEnter can run more than once, and this keeps it to one menu. If creation fails the pointer
    // stays null, so the next entry tries again.
    if (exitMenuLayer) return;
    std::shared_ptr<exitMenu> menu = exitMenu::createExitMenu(nullptr, this);
    if (!menu) return;
    exitMenuLayer = static_cast<eng::Layer*>(addChild(std::move(menu), row_.exitMenuZ));
}

void ActivityScene::onEnter() {
    // Made before the base class's entry, so the menu is already a child of the scene when that
    // runs.
    createExitMenu();
    loadAd::onEnter();
}

void ActivityScene::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    playEffect(row_.startSound, false);
    // The steps are asked for here, not at creation, so entrySteps can count on a finished stage
    // and buttons.
    runSteps(this, entrySteps());
}

// --- touched ------------------------------------------------------------------------------------

bool ActivityScene::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // The hint hand hears of every touch that arrives, even one the two gates below turn away.
    if (hintHand_) hintHand_->touched();
    if (!isSceneTouchEnable()) return false;
    eng::Vec2 point = convertTouchToNodeSpace(*touch);
    if (touchBlocked) return false;

    // Home is tried before next and next before the camera, so where boxes overlap the earlier one
    // takes the touch.
    if (touches(homeButton, point)) {
        leaveForMap();
        return true;
    }
    if (touches(nextButton, point)) {
        leaveForNextLevel();
        return true;
    }
    if (row_.cameraTakesPhoto && touches(cameraButton, point)) {
        // When the row's flag is off, the camera is not tested here and its touch goes to the
        // script like any other point.
        if (!takePhoto()) return true;
    }
    return scriptTouchBegan(point);
}

void ActivityScene::onTouchMoved(eng::Touch* touch, eng::Event*) {
    // This can arrive without a scriptTouchBegan before it: a touch on next whose level cannot
    // start, or on a camera whose takePhoto answers false, is claimed but never shown to the
    // script. The same holds for the end of such a touch.
    scriptTouchMoved(convertTouchToNodeSpace(*touch));
}

void ActivityScene::onTouchEnded(eng::Touch* touch, eng::Event*) {
    scriptTouchEnded(convertTouchToNodeSpace(*touch));
}

void ActivityScene::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

void ActivityScene::onAcceleration(eng::Acceleration*, eng::Event*) {}

// Claims the touch even if no tool lies under it, so that the finger trail still gets its moves
// and its end.
bool ActivityScene::scriptTouchBegan(eng::Vec2 point) {
    fingerTrailDown(point);
    if (toolbox_) toolbox_->touchBegan(point);
    return true;
}

void ActivityScene::scriptTouchMoved(eng::Vec2 point) {
    fingerTrailMove(point);
    if (toolbox_) toolbox_->touchMoved(point);
}

void ActivityScene::scriptTouchEnded(eng::Vec2 point) {
    fingerTrailUp();
    if (toolbox_) toolbox_->touchEnded(point);
}

bool ActivityScene::onContactBegin(eng::PhysicsContact&) { return false; }
bool ActivityScene::onContactPreSolve(eng::PhysicsContact&) { return false; }
void ActivityScene::onContactPostSolve(eng::PhysicsContact&) {}

// --- left -----------------------------------------------------------------------------------------

void ActivityScene::leaveForMap() {
    disableSceneTouch();
    stopAllActions();
    stopAllEffect();
    // Played after stopAllEffect, which would otherwise cut it off.
    playEffect("sounds/selection.mp3", false);
    if (row_.homeStoresLevel) stored::HandPointerPosition.set(row_.level);
    // Nothing may reach any screen between here and the map.
    dispatcher()->removeAllEventListeners();
    // The map is created only now, because listeners it registered any earlier would have been
    // removed with this scene's.
    runWithInterScene(GamePlaySceneSelection::createScene());
}

void ActivityScene::leaveForNextLevel() {
    // A next level that cannot start keeps this scene playing rather than leaving it deaf.
    if (!canStartLevel(row_.nextLevel)) {
        eng::log::info(kTag, "level %d cannot start yet; level %d plays on", row_.nextLevel, row_.level);
        return;
    }
    // From here on there is no way back: the scene loses its listeners, so startLevel has to bring
    // up another one.
    stopAllEffect();
    disableSceneTouch();
    dispatcher()->removeAllEventListeners();
    startLevel(row_.nextLevel);
}

// A level that overrides this should keep it in step with startLevel, since a yes here makes
// leaveForNextLevel give up the current scene before the next one starts.
bool ActivityScene::canStartLevel(int level) const {
    return LevelUp::hasActivity(static_cast<unsigned>(level));
}

void ActivityScene::startLevel(int level) { LevelUp::runSceneNumber(static_cast<unsigned>(level)); }

// --- complete -------------------------------------------------------------------------------------

void ActivityScene::levelComplete() {
    if (homeButton) homeButton->setVisible(false);
    if (nextButton) nextButton->setVisible(false);
    hideSoundBtn();
    auto popup = LevelUp::createLevelUp(nullptr, this, row_.level);
    if (!popup) return;
    LevelUp* raw = popup.get();
    // At z 20 the popup covers the buttons at 1 and the particle systems at 5 and 6. It joins the
    // scene before showLevel is called on it.
    addChild(std::move(popup), 20);
    raw->showLevel();
}

std::shared_ptr<eng::Scene> createActivitySceneWith(
    const std::function<std::shared_ptr<ActivityScene>(eng::PhysicsWorld*)>& makeLayer) {
    // The scene comes first because the layer needs the world that belongs to it. If the layer
    // fails, the scene is released on return.
    std::shared_ptr<eng::Scene> scene = eng::createSceneWithPhysics();
    std::shared_ptr<ActivityScene> layer = makeLayer(eng::physicsWorldOf(scene.get()));
    if (!layer) return nullptr;
    // The name must be read before the next line moves the layer away and leaves the pointer
    // empty.
    scene->setName(layer->getName());
    scene->addChild(std::move(layer));
    return scene;
}
