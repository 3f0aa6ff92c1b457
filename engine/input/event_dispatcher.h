// Input events and their dispatcher.
//
// Touch listeners are one-by-one: a listener whose onTouchBegan answers true claims the touch,
// and only the claimer gets its moved, ended and cancelled events. A swallowing claimer keeps
// the touch from every listener after it. Order: fixed priorities below 0 first (lowest first),
// then scene-graph listeners in draw order, topmost first, then fixed priorities of 0 and above.
// A scene-graph listener is paused while its node is off the stage and removed with the node.
// Listeners may be added or removed (all of them, even) from inside a callback.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/math.h"

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 location;          // design space, origin bottom left
    Vec2 previousLocation;
    Vec2 startLocation;
    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    Vec2 getDelta() const { return location - previousLocation; }
    // In frame pixels, origin top left (what the platform reported).
    Vec2 getLocationInView() const;
};

enum class KeyCode { Back, Menu, Other };

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class Event {
public:
    enum class Type { Touch, Keyboard, Acceleration, Custom };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* n) { currentTarget_ = n; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventListener {
public:
    enum class Type { TouchOneByOne, Keyboard, Acceleration, Custom };
    explicit EventListener(Type t) : type_(t) {}
    virtual ~EventListener() = default;
    Type getType() const { return type_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    // A listener of something that lies outside the game's screens (the desktop stand-in for
    // the host's own views, which on a phone take their touches before the game sees them):
    // removeAllEventListeners, which every leaving screen calls, leaves it in place.
    void setKeptByRemoveAll(bool kept) { keptByRemoveAll_ = kept; }
    bool isKeptByRemoveAll() const { return keptByRemoveAll_; }
    // For Custom listeners: what they listen for ("physics_contact", ...).
    const std::string& getCustomName() const { return customName_; }

protected:
    std::string customName_;

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool keptByRemoveAll_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static std::shared_ptr<EventListenerTouchOneByOne> create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static std::shared_ptr<EventListenerKeyboard> create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventListenerAcceleration : public EventListener {
public:
    static std::shared_ptr<EventListenerAcceleration> create(
        std::function<void(Acceleration*, Event*)> callback);
    EventListenerAcceleration() : EventListener(Type::Acceleration) {}
    std::function<void(Acceleration*, Event*)> onAcceleration;
};

// Base for listeners of other modules (physics contacts); they find their listeners with
// EventDispatcher::listenersFor(name).
class EventListenerCustom : public EventListener {
public:
    explicit EventListenerCustom(std::string name) : EventListener(Type::Custom) { customName_ = std::move(name); }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* node);
    void addEventListenerWithFixedPriority(std::shared_ptr<EventListener> listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    // Every listener but those kept (setKeptByRemoveAll), and every touch in progress.
    void removeAllEventListeners();
    // Every listener, kept ones too: a new start of the whole stage.
    void clear();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    size_t listenerCount() const;

    // Entry points for the platform and the script driver.
    void dispatchTouch(TouchPhase phase, int id, Vec2 designLocation, Vec2 frameLocation);
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchAcceleration(const Acceleration& acceleration);
    // Live, enabled, unpaused listeners of a custom name in dispatch order.
    std::vector<std::shared_ptr<EventListener>> listenersFor(const std::string& customName) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
};

}  // namespace eng
