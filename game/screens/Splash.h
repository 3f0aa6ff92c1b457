// The studio's animated logo with its sound and a burst of particles, shown for six seconds
// after the policy screen. Building it resets the cross-promotion state and starts the
// promotion fetch in the background; 5 s later the HTTP client is shut down (whatever has not
// answered by then is dropped) and a second after that the main menu opens.
#pragma once

#include <memory>

#include "base/load_ad.h"

namespace eng {
class ParticleSystem;
class Scene;
class Timeline;
}  // namespace eng

class Splash : public loadAd {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<Splash> create();

    void onEnterTransitionDidFinish() override;

private:
    bool init();
    void resetPromotionState();
    void startPromotionFetch();
    void goToMainMenu();

    eng::Node* logo = nullptr;
    std::shared_ptr<eng::Timeline> logoTimeline;
    eng::ParticleSystem* podiumParticle = nullptr;
    eng::ParticleSystem* candyParticle = nullptr;
    bool leaving = false;
};
