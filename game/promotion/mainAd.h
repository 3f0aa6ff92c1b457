// The more-apps panel that the main menu lays over itself: from what the promotion feed stored
// it shows a promotion popup (one of the studio's games, with a cross), a thumbnail strip that
// cycles through four games every 0.7 s, and the privacy button with its notice; and it owns the
// main menu's exit dialog on the back key. It holds the menu's touches back while it starts.
// Every link out of it waits for a grown-up at the parental gate.
//
//   auto panel = mainAd::createmainAd(nullptr, this);
//   addChild(panel, 30);
//
// It claims no touch while nothing of it is open: the menu below hears every touch then. While
// the popup, the privacy notice or the exit dialog is up it claims every touch, so nothing
// under them answers.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "base/load_ad.h"
#include "promotion/exit_dialog.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Menu;
class Sprite;
class Timeline;
enum class KeyCode;
struct HttpResponse;
struct Touch;
}  // namespace eng

// The maker's privacy page: the site's "/privacy/", always over https.
std::string privacyPageLink(const std::string& site);

class mainAd : public loadAd {
public:
    static std::shared_ptr<mainAd> createmainAd(eng::Menu* menu, eng::Layer* layer);
    static std::shared_ptr<mainAd> create(eng::Menu* menu, eng::Layer* layer);
    ~mainAd() override;

    virtual bool init(eng::Menu* menu, eng::Layer* layer);

    void onEnter() override;
    // The panel lies inside the menu's scene and is never a scene of its own.
    void onEnterTransitionDidFinish() override {}

    void onHttpRequestCompleted(const eng::HttpResponse* response);
    void animateNewApps();
    void loadDefault2();
    void onHttpRequestCompleted2(const eng::HttpResponse* response);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    bool isLocked() const { return locked; }
    bool isNoticeOpen() const { return noticeOpen; }
    bool isDialogOpen() const { return dialogOpen; }
    int shownThumbnail() const { return thumbIndex; }

private:
    void takeFallback();
    void showThumbnail();
    void listenForBackKey();
    void closePopup(bool openPromotedApp);
    void openNotice();
    void closeNotice();
    void followNoticeLink();
    void openDialog();
    void closeDialogByKey();
    void closeDialogByTouch(ExitDialog::Button button);
    void showNotice();
    void hideNotice();
    // A short wait, then the menu hears touches again (its menu too), and what comes after.
    void touchesBackAfter(float seconds, std::function<void()> then = nullptr);
    void enableScreenMenu(bool enabled);
    // The popup, the notice or the exit dialog is on screen over the menu.
    bool coversMenu() const;

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    std::shared_ptr<eng::EventListenerKeyboard> keyboardListener;
    eng::Layer* screenLayer = nullptr;
    eng::Menu* screenMenu = nullptr;
    eng::Node* panelRoot = nullptr;
    std::shared_ptr<eng::Timeline> panelTimeline;
    eng::Sprite* promoPicture = nullptr;
    eng::Node* promoClose = nullptr;
    eng::Sprite* thumbStrip = nullptr;
    eng::Node* thumbFrame = nullptr;
    eng::Node* privacyButton = nullptr;
    eng::Node* noticeClose = nullptr;
    eng::Node* noticeLink = nullptr;
    eng::Node* noticeOk = nullptr;
    bool onMain = false;
    bool exitPictureReady = false;
    bool promoPictureReady = false;
    bool thumbReady = false;
    bool overlayOpen = false;
    bool switchA = false;
    bool switchB = true;
    std::array<std::string, 4> stripAppIds;
    std::string promotedAppId;
    int thumbIndex = 0;
    int cellSize = 120;
    bool locked = true;
    bool noticeOpen = true;
    bool dialogOpen = false;
    bool firstBackClose = false;
    bool secondBackClose = true;
    bool noticeShown = false;  // the notice is on screen (its in-animation played last)
    bool textAnswered = false;
    bool feedAnswered = false;  // the exit feed's answer has come
    ExitDialog dialog;
};
