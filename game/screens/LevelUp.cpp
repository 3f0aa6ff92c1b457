/*
 * Leads from a level number to its activity, and ends an activity with the reward popup. The
 * static calls look the level up in the activity table and fade to the scene its row creates. The
 * popup is built at rest with touches off; showLevel then plays the reward in timed steps and
 * turns touches on at the end. From there home, replay and next clear all listeners and change the
 * scene, the last two only when the wanted level has an activity.
 */
#include "screens/LevelUp.h"

#include <iterator>

#include "activities/level_table.h"
#include "base/scene_children.h"
#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/core/trace.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/menu.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "screens/GamePlaySceneSelection.h"

namespace act = eng::act;

namespace {

constexpr const char* kTag = "LevelUp";

// Null both for a number with no row and for a row whose activity has no factory; runSceneNumber
// asks activityRow again to tell the two apart.
SceneFactory factoryOf(unsigned level) {
    const ActivityRow* row = activityRow(static_cast<int>(level));
    return row ? row->createScene : nullptr;
}

void removeEveryListener() { eng::Director::getInstance()->getEventDispatcher()->removeAllEventListeners(); }

}  // namespace

// --- the table --------------------------------------------------------------------------------

void LevelUp::runSceneNumber(unsigned level) {
    if (SceneFactory createScene = factoryOf(level))
        runScene(createScene());
    else if (activityRow(static_cast<int>(level)))
        eng::log::info(kTag, "level %u is not there yet", level);
}

bool LevelUp::hasActivity(unsigned level) { return factoryOf(level) != nullptr; }

std::string LevelUp::activityName(unsigned level) {
    const ActivityRow* row = activityRow(static_cast<int>(level));
    return row ? row->className : "";
}

// --- building -----------------------------------------------------------------------------------

std::shared_ptr<LevelUp> LevelUp::createLevelUp(eng::Menu* menu, eng::Layer* layer, int level) {
    auto popup = std::make_shared<LevelUp>();
    return popup->init(menu, layer, level) ? popup : nullptr;
}

std::shared_ptr<LevelUp> LevelUp::create(eng::Menu* menu, eng::Layer* layer, int level) {
    return createLevelUp(menu, layer, level);
}

bool LevelUp::init(eng::Menu* menu, eng::Layer* overLayer, int finishedLevel) {
    setName("LevelUp");
    layer = overLayer;
    level = finishedLevel;

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener,
                                                                                                this);

    // Turned on only by showLevel's last step, so an early tap cannot cut the reward short;
    // without a call to showLevel the popup never reacts.
    touchEnabled = false;

    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    root = addCentredTree(this, "levelUpMenu.csb", 15);
    root->setScale(1.f);
    root->setGlobalZOrder(10.f);

    timeline = eng::SceneReader::createTimeline("levelUpMenu.csb");
    root->runAction(timeline);
    // The file's tree is the finished card; "ToyRewardGiven" starts only at the next action
    // step, so the first frame drawn would flash the end of the show without this.
    timeline->gotoFrameAndPause(0);

    homeButton = requireChild<eng::Node>(root, "home");
    nextButton = requireChild<eng::Node>(root, "next_btn");
    replayButton = requireChild<eng::Node>(root, "replay");
    captureButton = requireChild<eng::Node>(root, "capture");
    rewardText = requireChild<eng::Sprite>(requireChild<eng::Node>(root, "popup"), "Text");
    heart0 = requireChild<eng::ParticleSystem>(root, "heart0");
    heart1 = requireChild<eng::ParticleSystem>(root, "heart1");
    star = requireChild<eng::ParticleSystem>(root, "star");
    // Stopped so that nothing bursts before its cue; showLevel restarts the two hearts.
    for (eng::ParticleSystem* particles : {heart0, heart1, star}) particles->stopSystem();
    return true;
}

void LevelUp::onEnter() {
    Animations::onEnter();
    eng::trace::emit("layer", {{"name", std::string("LevelUp")}});
}

// --- the reward show ----------------------------------------------------------------------------

void LevelUp::showLevel() {
    // Counted from the start of the sequence: the card at 0 s, the first hearts at 0.33 s, the
    // cheer and the second hearts at 0.48 s, the looping text and touches at 1.48 s.
    runAction(act::sequence({
        act::call([this] { timeline->play("ToyRewardGiven", false); }),
        act::delay(0.33f),
        act::call([this] { heart0->resetSystem(); }),
        act::delay(0.15f),
        act::call([this] {
            playEffect("sounds/congradulation.mp3", false);
            heart1->resetSystem();
        }),
        act::delay(1.0f),
        act::call([this] {
            timeline->play("TextAni", true);
            touchEnabled = true;
        }),
    }));
}

eng::Node* LevelUp::returncapture() {
    // onTouchBegan tests next for visibility, so hiding it also turns it off. The capture button
    // is not tested there at all: the caller gets the node back and has to handle touches on it.
    nextButton->setVisible(false);
    rewardText->setTexture("LevelUpReward/text2.png");
    captureButton->setVisible(true);
    return captureButton;
}

// --- touches ------------------------------------------------------------------------------------

bool LevelUp::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (!touchEnabled) return false;
    // The buttons' boxes are in root's space; converting the world point straight into it holds
    // however the activity below (and so this popup) is scaled for the banner.
    eng::Vec2 point = root->convertToNodeSpace(touch->getLocation());
    playEffect("sounds/selection.mp3", false);

    if (homeButton->getBoundingBox().containsPoint(point)) {
        removeEveryListener();
        // Read by the map's opening to place the hand. The listeners are cleared before the map is
        // created, as its init adds its own.
        stored::HandPointerPosition.set(level);
        runScene(GamePlaySceneSelection::createScene());
    } else if (replayButton->getBoundingBox().containsPoint(point)) {
        leaveForLevel(unsigned(level));
    } else if (nextButton->isVisible() && nextButton->getBoundingBox().containsPoint(point)) {
        // Next restarts the music only when it really leads on; replay leaves it alone. After
        // level 10 it asks for 11, which has no activity, so the popup stays.
        if (hasActivity(unsigned(level) + 1)) {
            stopbackGroundMusic();
            playbackGroundMusic("sounds/bg.mp3");
        }
        leaveForLevel(unsigned(level) + 1);
    }
    // False for a hit as well: claiming the touch would let swallowing keep it from the activity
    // below.
    return false;
}

void LevelUp::leaveForLevel(unsigned target) {
    // Cleared before runSceneNumber, which creates the next scene at once: done afterwards, it
    // would take away the listeners that scene has just added.
    if (hasActivity(target)) removeEveryListener();
    runSceneNumber(target);
}
