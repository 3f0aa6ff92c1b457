// The layer that the level map and every activity lay over themselves: it fits the screen to
// the banner, starts a promotion fetch, holds the screen's touches off for its first 3 s, and
// owns the exit dialog that the back key opens — "Leave the salon?" with yes (the game ends)
// and no (back to play), and, once the feed has delivered the exit picture, two of the maker's
// apps and a rate button.
//
//   auto menu = exitMenu::createExitMenu(nullptr, this);
//   addChild(menu, 30);
//
// It never claims a touch: the screen below hears every touch too, and ignores it while the
// dialog is open because the dialog turns scene touch off.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/load_ad.h"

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

class exitMenu : public loadAd {
public:
    static std::shared_ptr<exitMenu> createExitMenu(eng::Menu* menu, eng::Layer* layer);
    static std::shared_ptr<exitMenu> create(eng::Menu* menu, eng::Layer* layer);
    ~exitMenu() override;

    virtual bool init(eng::Menu* menu, eng::Layer* layer);

    void onEnter() override;
    // The exit menu lies inside a screen's scene and is never a scene of its own.
    void onEnterTransitionDidFinish() override {}

    void loadDefault();
    void onHttpRequestCompleted(const eng::HttpResponse* response);
    void onKeyReleased(eng::KeyCode key, eng::Event* event);
    bool onTouchBegan(eng::Touch* touch, eng::Event* event);

    bool isOpen() const { return open; }
    bool isBusy() const { return busy; }
    int shownRow() const { return row; }
    bool hasDialog() const { return dialogRoot != nullptr; }
    bool showsApps() const { return appIcon0 != nullptr; }

private:
    void buildDialog(const char* file);
    void listenForBackKey();
    void openDialog();
    // Closes the dialog; a store link, when given, is opened first, before the wait that
    // gives the screen its touches back.
    void closeDialog(const std::string& storeLink = "");
    void fitScreenForBanner();

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    std::shared_ptr<eng::EventListenerKeyboard> keyboardListener;
    eng::Layer* screenLayer = nullptr;
    eng::Menu* screenMenu = nullptr;
    eng::Node* dialogRoot = nullptr;
    std::shared_ptr<eng::Timeline> dialogTimeline;
    eng::Node* panel = nullptr;
    eng::Node* yesButton = nullptr;
    eng::Node* noButton = nullptr;
    eng::Node* rateButton = nullptr;
    eng::Sprite* appIcon0 = nullptr;
    eng::Sprite* appIcon1 = nullptr;
    bool open = false;
    bool overlayOpen = false;
    bool exitPictureReady = false;
    bool busy = true;
    int row = 0;
    std::array<std::string, 4> appIds;
};

// The store page of an app id.
std::string storeLink(const std::string& appId);
