#include "base/load_ad.h"

#include <algorithm>
#include <functional>

#include "base/stored_settings.h"
#include "bridge/ndk_helper.h"
#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/render/menu.h"
#include "engine/render/progress_bar.h"

namespace act = eng::act;

namespace {

constexpr const char* kTag = "loadAd";
constexpr const char* kOverlayPicture = "Adloading/bg.png";

// The timings come from the promotion server: a negative one would break the sequence and a
// huge one would leave a child looking at a loading bar for ever.
float saneSeconds(int seconds) { return static_cast<float>(std::clamp(seconds, 0, 30)); }

void send(const char* method) { SendMessageWithParams(method, nullptr); }

// The overlay's timed steps run on other nodes than this screen and may come due after it has
// gone. A screen never held by a shared handle cannot be watched and is taken as alive.
std::function<bool()> stillAlive(std::weak_ptr<eng::Node> self) {
    bool tracked = !self.expired();
    return [self, tracked] { return !tracked || !self.expired(); };
}

void sendWithBundle(const char* method) {
    eng::Value params = bundleIdParams("loadADMob");
    SendMessageWithParams(method, &params);
}

}  // namespace

void loadAd::loadInterAd(eng::Layer* layer, eng::Menu* menu) {
    adLayer = layer ? layer->weakHandle() : std::weak_ptr<eng::Node>();
    adMenu = menu ? menu->weakHandle() : std::weak_ptr<eng::Node>();
    showImage();
}

eng::Layer* loadAd::coveredLayer() const { return dynamic_cast<eng::Layer*>(adLayer.lock().get()); }

void loadAd::enableAdMenu(bool enabled) {
    if (auto* menu = dynamic_cast<eng::Menu*>(adMenu.lock().get())) menu->setEnabled(enabled);
}

void loadAd::showImage() {
    eng::Layer* layer = coveredLayer();
    if (!layer) return;

    auto picture = eng::Sprite::create(kOverlayPicture);
    picture->setName("adOverlay");
    picture->setPosition(eng::Vec2(0.f, 0.f));
    picture->setAnchorPoint(eng::Vec2(0.f, 0.f));
    layer->addChild(picture, 9);
    overlay = picture->weakHandle();

    enableAdMenu(false);

    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    stripPosition = eng::Vec2(visible.width * 0.5f, visible.height * 0.5f - visible.height * 34.f / 100.f);

    stored::isOnLoading.set(true);
    send("hideAd");
    layer->setScaleY(1.f);

    auto frame = eng::Sprite::create("Adloading/strip.png");
    frame->setPosition(stripPosition);
    picture->addChild(frame, 3);
    strip = frame->weakHandle();

    auto bar = eng::ProgressTimer::create(eng::Sprite::create("Adloading/bar.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint(eng::Vec2(0.f, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1.f, 0.f));
    bar->setPosition(stripPosition);
    bar->setPercentage(0.f);
    picture->addChild(bar, 2);
    progressBar = bar->weakHandle();

    NDKHelper::RemoveSelectorsInGroup("AdSelectors");
    NDKHelper::AddSelector("AdSelectors", "returnFromAD", ndkSelector(&loadAd::returnFromAD), layer);

    sendWithBundle("requestAdMobInterstitial");

    int useCase = stored::useCase.get();
    float loadSeconds = saneSeconds(stored::load.get());
    float showDelay = saneSeconds(stored::show.get()) + 1.f;
    // Only 3 means "show at once"; any other value from the server gets the usual pattern, so
    // that the overlay always closes by itself.
    if (useCase == 3)
        runShowAtOncePattern();
    else
        runLoadThenShowPattern(loadSeconds, showDelay);
}

void loadAd::showAdvertisement() {
    NDKHelper::RemoveSelectorsInGroup("AdSelectors");
    NDKHelper::AddSelector("AdSelectors", "onCloseReturn", ndkSelector(&loadAd::onCloseReturn),
                           coveredLayer());
    sendWithBundle("loadAdMobInterstitial");
}

// Removes the overlay (with the strip and the bar) if it is still there, and gives the menu back.
void loadAd::closeOverlay() {
    if (std::shared_ptr<eng::Node> picture = overlay.lock()) {
        picture->removeFromParent();
        // A frame's worth of pixels the screen never shows again.
        eng::Director::getInstance()->getTextureCache()->removeTextureForKey(kOverlayPicture);
    }
    enableAdMenu(true);
}

void loadAd::runLoadThenShowPattern(float loadSeconds, float showDelay) {
    std::shared_ptr<eng::Node> bar = progressBar.lock();
    eng::Layer* layer = coveredLayer();
    auto alive = stillAlive(weakHandle());

    bar->runAction(act::sequence({
        act::delay(1.f),
        act::progressFromTo(loadSeconds, 0.f, 100.f),
        act::call([this, alive] {
            if (!alive()) return;
            stored::isOnLoading.set(false);
            showBannerWhenFitted();
            setSceneScale(coveredLayer());
            eng::log::debug(kTag, "i am back form hell");
        }),
        act::delay(0.2f),
        act::call([this, alive] {
            if (alive()) closeOverlay();
        }),
    }));
    layer->runAction(act::sequence({
        act::delay(showDelay),
        act::call([this, alive] {
            if (alive()) showAdvertisement();
        }),
    }));
}

void loadAd::runShowAtOncePattern() {
    auto alive = stillAlive(weakHandle());
    coveredLayer()->runAction(act::sequence({
        act::delay(0.2f),
        act::call([this, alive] {
            if (alive()) showAdvertisement();
        }),
        act::delay(0.2f),
        act::call([this, alive] {
            if (!alive()) return;
            stored::isOnLoading.set(false);
            showBannerWhenFitted();
            setSceneScale(coveredLayer());
            eng::log::debug(kTag, "i am back form another hell");
            closeOverlay();
        }),
    }));
}

void loadAd::onCloseReturn(eng::Node*, const eng::Value*) {
    eng::log::debug(kTag, "i am called onCloseReturn");
    if (std::shared_ptr<eng::Node> bar = progressBar.lock()) bar->stopAllActions();
    setSceneScale(coveredLayer());
    stored::isOnLoading.set(false);
    closeOverlay();
}

void loadAd::returnFromAD(eng::Node*, const eng::Value*) {
    eng::log::debug(kTag, "i am called returnFromAD");
}
