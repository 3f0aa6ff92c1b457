#include "screens/Policy.h"

#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/texture.h"
#include "screens/Splash.h"

namespace act = eng::act;

namespace {
constexpr float kHandOverDelay = 0.1f;
}

std::shared_ptr<eng::Scene> Policy::createScene() {
    return sceneHolding(create(), "Policy");
}

std::shared_ptr<Policy> Policy::create() {
    auto layer = std::make_shared<Policy>();
    return layer->init() ? layer : nullptr;
}

bool Policy::init() {
    setName("Policy");
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();

    // What every run starts from, in this order: no banner yet and none allowed until the main
    // menu, music and touches on, the interstitial's default timing.
    stored::scaleY.set(false);
    stored::adData.set(0);
    stored::soundState.set(true);
    stored::effectState.set(true);
    stored::firstStart.set(true);
    stored::touchState.set(true);
    stored::bannerAllowed.set(false);
    stored::useCase.set(2);
    stored::load.set(5);
    stored::show.set(1);
    return true;
}

void Policy::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    auto handOver = act::call([] { runScene(Splash::createScene()); });
    runAction(act::sequence({act::delay(kHandOverDelay), handOver}));
}
