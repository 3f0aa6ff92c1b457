// The first screen of every launch. It shows nothing of its own: building it resets the stored
// settings each run starts from, and a moment after it is on the stage it hands over to the
// splash screen. It answers no touch.
#pragma once

#include <memory>

#include "base/load_ad.h"

namespace eng {
class Scene;
}

class Policy : public loadAd {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<Policy> create();

    void onEnterTransitionDidFinish() override;

private:
    bool init();
};
