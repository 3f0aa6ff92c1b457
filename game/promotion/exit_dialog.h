// The "Leave the salon?" dialog that the exit menu and the more-apps panel both own: the plain
// one ("exitMenu.csb": the question, leave and stay) or, once the feed has brought the exit
// picture, the one with two of the studio's apps and a rate button ("exitMenuPort.csb"). Frame
// 0 of either file is the closed dialog; "exitIn" and "exitOut" show and hide it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace eng {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Node;
class Sprite;
class Timeline;
enum class KeyCode;
struct Touch;
}  // namespace eng

class ExitDialog {
public:
    // Drawn above every screen and popup (the parental gate above it).
    static constexpr float kGlobalZ = 20.f;

    enum class Button { None, No, Rate, LeftApp, RightApp, Yes };

    // The plain dialog, on `parent`, its question raised by 80 into the room the apps take in
    // the other file.
    void buildPlain(eng::Node* parent);
    // The dialog with apps, showing the stored exit picture with the stored feed's ids; the
    // plain content when no exit picture is stored.
    void buildWithApps(eng::Node* parent);
    bool isBuilt() const { return root != nullptr; }
    // Takes the dialog off its parent, to be built again.
    void remove();
    bool showsApps() const { return appIcon0 != nullptr; }

    // A random row of the exit picture for the two icons (top: ids 0 and 1, bottom: 2 and 3).
    void chooseRow();
    int shownRow() const { return row; }
    void playIn();
    void playOut();

    // The first button under a touch, in the order no, rate, left app, right app, yes.
    Button buttonAt(eng::Vec2 world) const;
    // The store page a rate or app button leads to; "" for the others.
    std::string linkOf(Button button) const;

private:
    void build(eng::Node* parent, const char* file);
    void showRow();

    eng::Node* root = nullptr;
    std::shared_ptr<eng::Timeline> timeline;
    eng::Node* panel = nullptr;
    eng::Node* yesButton = nullptr;
    eng::Node* noButton = nullptr;
    eng::Node* rateButton = nullptr;
    eng::Sprite* appIcon0 = nullptr;
    eng::Sprite* appIcon1 = nullptr;
    int row = 0;
    std::array<std::string, 4> appIds;
};

// The store page of an app id; none ("") for an empty id, which the feed may leave in any of its
// places (a text with fewer ids than apps) and which names no page: such a button opens nothing.
std::string storeLink(const std::string& appId);

// The listeners of a layer that owns the dialog: touches that begin (swallowing, with the layer's
// scene-graph priority; the layer answers whether it claims them), and released keys at the
// dialog's fixed priority 3, which stay registered until stopListening.
std::shared_ptr<eng::EventListenerTouchOneByOne> listenForTouches(
    eng::Node* layer, std::function<bool(eng::Touch*, eng::Event*)> began);
std::shared_ptr<eng::EventListenerKeyboard> listenForKeys(std::function<void(eng::KeyCode, eng::Event*)> released);
void stopListening(const std::shared_ptr<eng::EventListenerKeyboard>& keys);
