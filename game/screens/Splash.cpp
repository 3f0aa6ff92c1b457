/*
 * Shows the logo while the promotion fetch runs, then changes to the main menu. Building the layer
 * clears the stored promotion values, starts the fetch and puts a timer on the logo node; when
 * that timer ends, the HTTP client is destroyed and a second, shorter wait leads to the change of
 * scene. The logo's animation, sound and particles run beside this and start when the entry
 * transition has finished. The leaving flag keeps the change from being scheduled twice.
 */
#include "screens/Splash.h"

#include "base/screen_parts.h"
#include "base/stored_settings.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/texture.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/http_client.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "promotion/Promotion.h"
#include "screens/MainMenu.h"

namespace act = eng::act;

namespace {

constexpr float kFetchSeconds = 5.f;   // how long the promotion fetch may take
constexpr float kLeaveDelay = 1.f;     // from the end of the fetch to the change of screen
constexpr float kSoundDelay = 1.f;     // from the end of the entry fade to the logo's sound
constexpr float kSoundLength = 1.66f;  // "allPubSounds/vexa.mp3"

}  // namespace

std::shared_ptr<eng::Scene> Splash::createScene() {
    return sceneHolding(create(), "Splash");
}

std::shared_ptr<Splash> Splash::create() {
    auto layer = std::make_shared<Splash>();
    return layer->init() ? layer : nullptr;
}

bool Splash::init() {
    setName("Splash");
    eng::Director::getInstance()->getTextureCache()->removeAllTextures();
    // Has to come before startPromotionFetch: run after it, this could overwrite fetched values
    // with "NULL" and false.
    resetPromotionState();

    podiumParticle = addStoppedParticle(this, "podiumParticle", "particles/onPodium.plist", {320.f, 430.f});
    candyParticle = addStoppedParticle(this, "candyParticle", "particles/candy_0.plist", {320.f, 420.f});

    logo = addCentredTree(this, "splashPortVEXA.csb", 0);
    logo->setName("logo");
    logoTimeline = eng::SceneReader::createTimeline("splashPortVEXA.csb");
    // Held at frame 0 until onEnterTransitionDidFinish plays it, so the animation does not run
    // during the transition.
    logoTimeline->gotoFrameAndPause(0);
    logo->runAction(logoTimeline);

    startPromotionFetch();

    auto endFetch = act::call([this] {
        if (leaving) return;
        // Requests still pending are dropped and never answer; the feed keeps what it stored.
        eng::HttpClient::destroyInstance();
        goToMainMenu();
    });
    logo->runAction(act::sequence({act::delay(kFetchSeconds), endFetch}));
    return true;
}

void Splash::resetPromotionState() {
    stored::rulesMetaResponce.set("NULL");
    stored::rulesExitMetaResponce.set("NULL");
    stored::exitImagePath.set("NULL");
    stored::adImagePath.set("NULL");
    stored::newImagePath.set("NULL");
    stored::laodingImages.set(true);
    stored::downloadAdImageComplete.set(false);
    stored::downloadExitImageComplete.set(false);
    stored::downloadThumbImageComplete.set(false);
}

void Splash::startPromotionFetch() { Promotion::instance()->callForLinks(); }

void Splash::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    auto playLogo = act::call([this] { logoTimeline->play("timeLineSN", false); });
    auto burst = act::call([this] {
        podiumParticle->resetSystem();
        playEffect("allPubSounds/vexa.mp3", false);
    });
    runAction(act::sequence({playLogo, act::delay(kSoundDelay), burst, act::delay(kSoundLength)}));
}

void Splash::goToMainMenu() {
    if (leaving) return;
    eng::log::debug("Splash", "load next scene crash");
    // Set before the delay starts, so a further call during that second returns at the check above
    // instead of queueing another change.
    leaving = true;
    auto change = act::call([] {
        // Comes before MainMenu::createScene, since clearing afterwards would also remove any
        // listener registered while the menu is being built.
        eng::Director::getInstance()->getEventDispatcher()->removeAllEventListeners();
        runScene(MainMenu::createScene());
    });
    runAction(act::sequence({act::delay(kLeaveDelay), change}));
}
