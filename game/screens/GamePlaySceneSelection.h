// The level map: a board of ten stops, a hand on the stop of the level last left, drifting
// clouds and a trail that runs along the board as the map opens. A stop starts its level's
// activity; every level is open at any time. Home leads to the main menu.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/load_ad.h"

namespace eng {
class Event;
class EventListenerAcceleration;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Scene;
class Sprite;
class Timeline;
struct Touch;
}  // namespace eng

class GamePlaySceneSelection : public loadAd {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<GamePlaySceneSelection> create();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool isReady() const { return ready; }
    int getSelectedLevel() const { return selectedLevel; }

private:
    bool init();
    void runOpening();
    void runTrail();
    // The exit menu belongs over the map from its entry on; this is the one place it is made.
    void createExitMenu();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void onTouchCancelled(eng::Touch* touch, eng::Event* event);
    void prepareToLeave();

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    std::shared_ptr<eng::EventListenerAcceleration> accelerationListener;
    eng::Node* root = nullptr;
    std::shared_ptr<eng::Timeline> boardTimeline;
    eng::Sprite* homeButton = nullptr;
    std::array<eng::Node*, 10> levelButtons{};
    eng::Node* cloud = nullptr;
    std::shared_ptr<eng::Timeline> cloudTimeline;
    eng::Node* indicator = nullptr;
    std::shared_ptr<eng::Timeline> indicatorTimeline;
    eng::Node* hand = nullptr;
    std::shared_ptr<eng::Timeline> handTimeline;
    eng::Node* photoOverlay = nullptr;
    std::shared_ptr<eng::Timeline> photoTimeline;
    // Made with the map, added when it enters the stage.
    std::shared_ptr<eng::Sprite> homeButtonToAdd;
    std::vector<std::shared_ptr<eng::ParticleSystem>> particlesToAdd;
    eng::ParticleSystem* trailParticle = nullptr;
    eng::ParticleSystem* clickParticle = nullptr;
    bool ready = false;
    int selectedLevel = 0;
    eng::Layer* exitMenuLayer = nullptr;  // none until the exit menu exists
};
