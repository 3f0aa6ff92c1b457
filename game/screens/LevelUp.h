// The level-complete popup, laid over a finished activity: a short reward show (hearts, a cheer,
// an animated text), then home (the map, storing the level as progress), replay and next.
// It never claims a touch, so the activity below still hears every touch.
//
//   auto popup = LevelUp::createLevelUp(nullptr, this, 4);
//   addChild(popup, 20);
//   popup->showLevel();
//
// It also holds the one table from level number to activity (runSceneNumber).
#pragma once

#include <memory>
#include <string>

#include "base/animations.h"
#include "base/music.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class Menu;
class ParticleSystem;
class Scene;
class Sprite;
class Timeline;
struct Touch;
}  // namespace eng

class LevelUp : public Animations, public Music {
public:
    // Null only when the layer itself cannot be set up. `menu`, when given, is hidden and
    // disabled while the popup lies over the activity.
    static std::shared_ptr<LevelUp> createLevelUp(eng::Menu* menu, eng::Layer* layer, int level);
    static std::shared_ptr<LevelUp> create(eng::Menu* menu, eng::Layer* layer, int level);

    virtual bool init(eng::Menu* menu, eng::Layer* layer, int level);

    void onEnter() override;
    // The popup lies inside an activity's scene and is never a scene of its own.
    void onEnterTransitionDidFinish() override {}

    void showLevel();
    // Swaps the next button for the capture button and the reward text for its second picture.
    eng::Node* returncapture();

    // Fades to the activity of that level (1-10). A level whose activity is not built yet is
    // logged ("level 3 is not there yet") and changes nothing; any other number does nothing.
    static void runSceneNumber(unsigned level);
    // Whether runSceneNumber(level) would change the screen.
    static bool hasActivity(unsigned level);
    // The activity's class name (its screen's name), "" outside 1-10.
    static std::string activityName(unsigned level);

    bool isTouchEnabled() const { return touchEnabled; }

private:
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    // Replay and next: a level that cannot start keeps the popup listening.
    void leaveForLevel(unsigned target);

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    eng::Layer* layer = nullptr;
    eng::Node* replayButton = nullptr;
    eng::Node* homeButton = nullptr;
    eng::Node* nextButton = nullptr;
    eng::Node* captureButton = nullptr;
    eng::Sprite* rewardText = nullptr;
    int level = 0;
    eng::Node* root = nullptr;
    std::shared_ptr<eng::Timeline> timeline;
    eng::ParticleSystem* heart0 = nullptr;
    eng::ParticleSystem* heart1 = nullptr;
    eng::ParticleSystem* star = nullptr;
    bool touchEnabled = false;
};
