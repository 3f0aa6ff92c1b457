// The title screen: the game's title, the groom and the bride breathing and waving, the big
// play button that leads to the level map, the more-games button that opens the store on the
// publisher's page (once a grown-up has passed the parental gate), the sound button, the music
// and the more-apps panel. Building it resets the progress pointer, so the map opened from here
// shows its hand at the first stop.
#pragma once

#include <memory>
#include <string>

#include "base/load_ad.h"

namespace eng {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Scene;
class Timeline;
struct Touch;
}  // namespace eng

// The store's search for the publisher's games; the name is percent-encoded, so whatever the
// --publisher flag holds stays one query value.
std::string publisherStoreLink(const std::string& publisher);

class MainMenu : public loadAd {
public:
    // The menu alone in a scene that carries a physics world (which the menu does not use).
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<MainMenu> create();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;

private:
    bool init();
    void buildCharacter(eng::Node*& character, const char* childName, const char* file,
                        std::shared_ptr<eng::Timeline>& breathing, std::shared_ptr<eng::Timeline>& action);
    void runIntro();
    void startIdleLoops();
    // The more-apps panel of the cross-promotion: the one place it is made.
    std::shared_ptr<eng::Layer> createMoreAppsPanel();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);
    void openPublisherPage();
    void leaveForMap();

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    eng::Node* root = nullptr;
    std::shared_ptr<eng::Timeline> mainTimeline;
    eng::Node* moreFun = nullptr;
    std::shared_ptr<eng::Timeline> moreFunTimeline;
    eng::Node* title = nullptr;
    std::shared_ptr<eng::Timeline> titleTimeline;
    eng::Node* playButton = nullptr;
    std::shared_ptr<eng::Timeline> playTimeline;
    eng::ParticleSystem* playStar = nullptr;
    eng::Node* character1 = nullptr;
    std::shared_ptr<eng::Timeline> character1Breathing;
    std::shared_ptr<eng::Timeline> character1Action;
    eng::Node* character2 = nullptr;
    std::shared_ptr<eng::Timeline> character2Breathing;
    std::shared_ptr<eng::Timeline> character2Action;
    eng::ParticleSystem* fingerParticle = nullptr;
    eng::ParticleSystem* starsParticle = nullptr;
    eng::Layer* moreAppsPanel = nullptr;  // none until the panel exists
};
