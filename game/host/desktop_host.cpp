#include "host/desktop_host.h"

#include <jansson.h>

#include "bridge/send_message.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"
#include "engine/core/texture.h"
#include "engine/core/view.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/host_channel.h"

namespace act = eng::act;

namespace {

constexpr int kAdvertTimerTag = 7001;
// Above every listener of the game: while the advertisement shows, nothing reaches the game.
constexpr int kTouchPriority = -1000;
constexpr float kDesignWidth = 640.f, kDesignHeight = 960.f;
// Where the house advert's picture draws its "Play now" button, in the advert's design space
// (assets/art/host/house_adverts.py: x 170-470, 794-896 down from the top of 960).
const eng::Rect kPlayNowBox(170.f, 64.f, 300.f, 102.f);
constexpr const char* kAdvertPicture = "host/house_ad.png";

// The device-pixel height of the banner in design units.
float bannerBandHeight(int devicePixels) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    float scaleY = view && view->getScaleY() > 0.f ? view->getScaleY() : 1.f;
    return static_cast<float>(devicePixels) / scaleY;
}

}  // namespace

std::shared_ptr<DesktopHost> DesktopHost::install(const HostSettings& settings) {
    auto host = std::make_shared<DesktopHost>(settings);
    host->build();
    host->listenForTouches();
    eng::Director::getInstance()->setNotificationNode(host);
    std::weak_ptr<DesktopHost> weak = host;
    eng::HostChannel::getInstance()->setHostSink([weak](const std::string& text) {
        if (auto alive = weak.lock()) alive->receiveFromGame(text);
    });
    return host;
}

DesktopHost::DesktopHost(const HostSettings& settings) : settings_(settings) { setName("DesktopHost"); }

void DesktopHost::build() {
    auto banner = eng::Sprite::create("host/house_banner.png");
    banner->setName("hostBanner");
    banner->setAnchorPoint(eng::Vec2(0.f, 1.f));
    banner->setPosition(eng::Vec2(0.f, kDesignHeight));
    banner->setVisible(false);
    banner_ = static_cast<eng::Sprite*>(addChild(banner, 1));

    auto advert = eng::Node::create();
    advert->setName("hostAdvert");
    advert->setContentSize(eng::Size(kDesignWidth, kDesignHeight));
    advert->setVisible(false);
    auto close = eng::Sprite::create("host/house_close.png");
    close->setName("hostClose");
    close->setPosition(eng::Vec2(kDesignWidth - 56.f, kDesignHeight - 56.f));
    close_ = static_cast<eng::Sprite*>(advert->addChild(close, 1));
    advert_ = addChild(advert, 2);
}

void DesktopHost::listenForTouches() {
    listener_ = eng::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // On a phone the host's views take their own touches: a screen that leaves, removing every
    // listener of the game, must not open the banner's or an advert's area to the next screen.
    listener_->setKeptByRemoveAll(true);
    std::weak_ptr<eng::Node> weak = weakHandle();
    listener_->onTouchBegan = [this, weak](eng::Touch* touch, eng::Event*) {
        if (weak.expired()) return false;
        if (isAdvertShown()) {
            pressOnClose_ = touchesCloser(touch->getLocation());
            return true;
        }
        // The banner is the host's own view: a tap on it does nothing, in the game either.
        return isBannerShown() && touchesBanner(touch->getLocation());
    };
    listener_->onTouchEnded = [this, weak](eng::Touch* touch, eng::Event*) {
        if (weak.expired()) return;
        if (isAdvertShown() && pressOnClose_ && touchesCloser(touch->getLocation())) closeAdvert(true);
        pressOnClose_ = false;
    };
    listener_->onTouchCancelled = [this, weak](eng::Touch*, eng::Event*) {
        if (!weak.expired()) pressOnClose_ = false;
    };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_,
                                                                                          kTouchPriority);
}

void DesktopHost::receiveFromGame(const std::string& text) {
    if (settings_.mode == HostSettings::Mode::Silent) return;
    json_error_t error;
    json_t* message = json_loadb(text.data(), text.size(), 0, &error);
    const char* name = json_string_value(json_object_get(message, "calling_method_name"));
    std::string method = name ? name : "";
    json_decref(message);

    bool noAds = settings_.mode == HostSettings::Mode::NoAds;
    if (method == "loadAdMobBanner") {
        // Never answered inside the send: the game registers its listener right after sending.
        if (noAds)
            answerLater(0.f, "returnFromBanner", "0");
        else
            answerLater(settings_.bannerDelay, "returnFromBanner", std::to_string(settings_.bannerHeight));
    } else if (method == "showAd") {
        if (!noAds) showBanner();
    } else if (method == "hideAd") {
        hideBanner();
    } else if (method == "loadAdMobInterstitial") {
        if (noAds)
            answerLater(0.f, "onCloseReturn", "");
        else
            showAdvert();
    }
    // "requestAdMobInterstitial": the advertisement is prepared; nothing to see.
}

void DesktopHost::answer(const std::string& method, const std::string& bundleid) {
    // The host's answers have the very shape of the game's messages.
    eng::Value params = bundleIdParams(bundleid);
    eng::HostChannel::getInstance()->receiveFromHost(
        bridgeMessageText(method, bundleid.empty() ? nullptr : &params));
}

void DesktopHost::answerLater(float seconds, const std::string& method, const std::string& bundleid) {
    runAction(act::sequence(
        {act::delay(seconds), act::call([this, method, bundleid] { answer(method, bundleid); })}));
}

bool DesktopHost::isBannerShown() const { return banner_->isVisible(); }

bool DesktopHost::isAdvertShown() const { return advert_->isVisible(); }

eng::Vec2 DesktopHost::closeButtonPosition() const { return close_->getPosition(); }

void DesktopHost::showBanner() {
    eng::Size size = banner_->getContentSize();
    float band = bannerBandHeight(settings_.bannerHeight);
    if (size.width > 0.f && size.height > 0.f)
        banner_->setScale(kDesignWidth / size.width, band / size.height);
    banner_->setVisible(true);
}

void DesktopHost::hideBanner() { banner_->setVisible(false); }

void DesktopHost::showAdvert() {
    if (isAdvertShown()) return;
    // The full-screen picture is decoded for each showing and given back when it closes: kept,
    // it would hold a frame's worth of pixels through a whole game that may never show it.
    auto picture = eng::Sprite::create(kAdvertPicture);
    picture->setAnchorPoint(eng::Vec2(0.f, 0.f));
    eng::Size size = picture->getContentSize();
    if (size.width > 0.f && size.height > 0.f)
        picture->setScale(kDesignWidth / size.width, kDesignHeight / size.height);
    picture_ = static_cast<eng::Sprite*>(advert_->addChild(picture, 0));
    advert_->setVisible(true);
    pressOnClose_ = false;
    runAction(act::sequence({act::delay(settings_.advertSeconds), act::call([this] { closeAdvert(false); })}))
        ->setTag(kAdvertTimerTag);
}

void DesktopHost::closeAdvert(bool stopTimer) {
    if (!isAdvertShown()) return;
    advert_->setVisible(false);
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    eng::Director::getInstance()->getTextureCache()->removeTextureForKey(kAdvertPicture);
    if (stopTimer) stopAllActionsByTag(kAdvertTimerTag);
    answer("onCloseReturn", "");
}

bool DesktopHost::touchesBanner(eng::Vec2 location) const {
    return location.y >= kDesignHeight - bannerBandHeight(settings_.bannerHeight);
}

bool DesktopHost::touchesCloser(eng::Vec2 location) const {
    // "Play now" on an advert for the game being played can only mean: back to it.
    eng::Vec2 local = advert_->convertToNodeSpace(location);
    return close_->getBoundingBox().containsPoint(local) || kPlayNowBox.containsPoint(local);
}
