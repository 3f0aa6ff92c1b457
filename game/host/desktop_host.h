// The desktop stand-in for the host application: on a phone the host shows the banner and the
// full-screen advertisements and answers the bridge; here this node does, speaking only the
// bridge's JSON text through eng::HostChannel. It is the Director's notification node, so it
// draws above every scene (and shows in shots), and it is timed by actions on itself.
//
//   the game sends            the desktop host
//   "loadAdMobBanner"         after the banner delay answers "returnFromBanner" {"bundleid": "H"}
//   "showAd" / "hideAd"       shows / hides the house banner over the top H device pixels
//   "requestAdMobInterstitial" prepares (nothing to see)
//   "loadAdMobInterstitial"   shows the house advertisement, which takes every touch; its close
//                             button, its "Play now" or the advert time closes it and answers
//                             "onCloseReturn"
//
// Modes: normal; silent (the host is gone: answers nothing, shows nothing); no-ads (a parent's
// choice: shows nothing, answers at once, with a banner of height 0 that takes no room).
#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "host/host_settings.h"

namespace eng {
class EventListenerTouchOneByOne;
class Sprite;
}  // namespace eng

class DesktopHost : public eng::Node {
public:
    // Makes the host, sets it as the notification node and as the host channel's sink.
    static std::shared_ptr<DesktopHost> install(const HostSettings& settings);

    explicit DesktopHost(const HostSettings& settings);

    // One message of the game (the host channel's sink).
    void receiveFromGame(const std::string& text);

    bool isBannerShown() const;
    bool isAdvertShown() const;
    // The close button's centre in design space, where a tap closes the advertisement (as a
    // tap on its "Play now" does).
    eng::Vec2 closeButtonPosition() const;

private:
    void build();
    void listenForTouches();
    void answer(const std::string& method, const std::string& bundleid);
    void answerLater(float seconds, const std::string& method, const std::string& bundleid);
    void showBanner();
    void hideBanner();
    void showAdvert();
    void closeAdvert(bool stopTimer);
    bool touchesBanner(eng::Vec2 location) const;
    // The close button or the advert's own "Play now".
    bool touchesCloser(eng::Vec2 location) const;

    HostSettings settings_;
    eng::Sprite* banner_ = nullptr;
    eng::Node* advert_ = nullptr;
    eng::Sprite* picture_ = nullptr;  // while the advert shows
    eng::Sprite* close_ = nullptr;
    bool pressOnClose_ = false;
    std::shared_ptr<eng::EventListenerTouchOneByOne> listener_;
};
