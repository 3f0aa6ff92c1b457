// A bare screen for the application frame's script tests: one button asks for the banner fit,
// the other opens the interstitial overlay, so a script can drive the host conversation.
#pragma once

#include <memory>

#include "base/load_ad.h"

namespace eng {
class Scene;
}

class TestFrameScreen : public loadAd {
public:
    static std::shared_ptr<eng::Scene> createScene();
    static std::shared_ptr<TestFrameScreen> create();

private:
    bool init();
    eng::Menu* menu_ = nullptr;
};
