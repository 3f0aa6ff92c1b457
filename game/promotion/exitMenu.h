// The layer that the level map and every activity lay over themselves: it fits the screen to
// the banner, starts a promotion fetch, holds the screen's touches off for its first 3 s, and
// owns the exit dialog that the back key opens — "Leave the salon?" with yes (the game ends)
// and no (back to play), and, once the feed has delivered the exit picture, two of the maker's
// apps and a rate button, whose links wait for a grown-up at the parental gate.
//
//   auto menu = exitMenu::createExitMenu(nullptr, this);
//   addChild(menu, 30);
//
// It claims no touch while the dialog is closed: the screen below hears every touch then. While
// the dialog is open it claims every touch, so nothing under the dialog answers.
#pragma once

#include <memory>
#include <string>

#include "base/load_ad.h"
#include "promotion/exit_dialog.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Menu;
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
    int shownRow() const { return dialog.shownRow(); }
    bool hasDialog() const { return dialog.isBuilt(); }
    bool showsApps() const { return dialog.showsApps(); }

private:
    void listenForBackKey();
    void openDialog();
    // Closes the dialog; a store link, when given, is handed on first (through the parental
    // gate), before the wait that gives the screen its touches back.
    void closeDialog(const std::string& storeLink = "");
    void fitScreenForBanner();

    std::shared_ptr<eng::EventListenerTouchOneByOne> touchListener;
    std::shared_ptr<eng::EventListenerKeyboard> keyboardListener;
    eng::Layer* screenLayer = nullptr;
    eng::Menu* screenMenu = nullptr;
    bool open = false;
    bool overlayOpen = false;
    bool exitPictureReady = false;
    bool busy = true;
    bool answered = false;  // the exit feed's answer has come
    float globalZBelowDialog = 0.f;  // the layer's own, while the dialog is closed
    ExitDialog dialog;
};
