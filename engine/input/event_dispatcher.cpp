// Listener order, for every kind of event: fixed priorities below 0 (lowest first), then the
// scene-graph listeners from the topmost node down, then fixed priorities of 0 and above. Ties
// keep the order of registration.
//
// Callbacks may add or remove listeners (all of them) and destroy nodes: each dispatch walks a
// snapshot and asks before every call whether the listener is still registered.
#include "event_dispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "../core/director.h"
#include "../core/node.h"
#include "../core/scene.h"
#include "../core/view.h"

namespace eng {

Vec2 Touch::getLocationInView() const {
    if (auto* view = Director::getInstance()->getOpenGLView()) return view->convertDesignToFrame(location);
    return location;
}

std::shared_ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return std::make_shared<EventListenerTouchOneByOne>();
}

std::shared_ptr<EventListenerKeyboard> EventListenerKeyboard::create() {
    return std::make_shared<EventListenerKeyboard>();
}

std::shared_ptr<EventListenerAcceleration> EventListenerAcceleration::create(
    std::function<void(Acceleration*, Event*)> callback) {
    auto l = std::make_shared<EventListenerAcceleration>();
    l->onAcceleration = std::move(callback);
    return l;
}

using ListenerPtr = std::shared_ptr<EventListener>;

struct EventDispatcher::Impl {
    std::vector<ListenerPtr> listeners;  // in order of registration
    std::unordered_map<const Node*, size_t> perNode;
    std::unordered_set<const Node*> pausedNodes;
    std::map<int, Touch> touches;
    // Per touch id, the listeners that claimed it, in the order they were offered it.
    std::map<int, std::vector<std::weak_ptr<EventListener>>> claims;

    // Where each listening node comes in the walk of the stage, kept while neither the trees,
    // the scenes shown nor the set of listeners change: physics asks for every contact.
    struct WalkKey {
        uint64_t tree = 0, listeners = 0;
        const Node* scene = nullptr;
        const Node* notification = nullptr;
        bool operator==(const WalkKey&) const = default;
    };
    mutable WalkKey walkKey;
    mutable bool walkKnown = false;
    mutable std::unordered_map<const Node*, size_t> walkOrder;
    uint64_t listenersRevision = 0;

    bool isPaused(const EventListener& l) const {
        Node* node = l.getSceneGraphNode();
        return node && (!node->isRunning() || pausedNodes.count(node));
    }

    bool isLive(const EventListener& l) const { return l.isRegistered() && l.isEnabled() && !isPaused(l); }

    void unregister(EventListener& l) {
        l.registered_ = false;
        ++listenersRevision;
        if (Node* node = l.node_) {
            auto it = perNode.find(node);
            if (it != perNode.end() && --it->second == 0) perNode.erase(it);
        }
    }

    void removeAll(bool spareKept) {
        std::vector<ListenerPtr> dropped;
        removeIf([spareKept](const EventListener& l) { return !(spareKept && l.isKeptByRemoveAll()); }, dropped);
        claims.clear();
        touches.clear();
        pausedNodes.clear();
    }

    // Removes the listeners that match; they are destroyed by the caller's `dropped` only after
    // the list is whole again (a destroyed callback may release a node, which calls back in).
    template <class Pred>
    void removeIf(Pred pred, std::vector<ListenerPtr>& dropped) {
        std::vector<ListenerPtr> kept;
        kept.reserve(listeners.size());
        for (auto& l : listeners) {
            if (pred(*l)) {
                unregister(*l);
                dropped.push_back(std::move(l));
            } else {
                kept.push_back(std::move(l));
            }
        }
        listeners.swap(kept);
    }

    // Scene-graph listeners ranked by draw order: the running scene, then the notification node
    // above it; within a tree children below z 0, the node, then the rest; global z over all.
    std::vector<ListenerPtr> ordered(EventListener::Type type, const std::string* customName) const {
        std::vector<ListenerPtr> before, graph, after;
        for (auto& l : listeners) {
            if (l->getType() != type) continue;
            if (customName && l->getCustomName() != *customName) continue;
            if (l->getSceneGraphNode()) graph.push_back(l);
            else if (l->getFixedPriority() < 0) before.push_back(l);
            else after.push_back(l);
        }
        auto byPriority = [](const ListenerPtr& a, const ListenerPtr& b) {
            return a->getFixedPriority() < b->getFixedPriority();
        };
        std::stable_sort(before.begin(), before.end(), byPriority);
        std::stable_sort(after.begin(), after.end(), byPriority);
        if (!graph.empty()) rankByDrawOrder(graph);

        std::vector<ListenerPtr> all = std::move(before);
        all.insert(all.end(), graph.begin(), graph.end());
        all.insert(all.end(), after.begin(), after.end());
        return all;
    }

    const std::unordered_map<const Node*, size_t>& stageWalk() const {
        auto* director = Director::getInstance();
        WalkKey key{Node::treeRevision(), listenersRevision, director->getRunningScene(), director->getNotificationNode()};
        if (walkKnown && key == walkKey) return walkOrder;
        walkOrder.clear();
        size_t visit = 0;
        auto walk = [&](auto&& self, const Node* n) -> void {
            const auto& kids = n->sortedChildren();
            size_t i = 0;
            for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) self(self, kids[i]);
            if (perNode.count(n)) walkOrder.emplace(n, visit);
            ++visit;
            for (; i < kids.size(); ++i) self(self, kids[i]);
        };
        if (key.scene) walk(walk, key.scene);
        if (key.notification) walk(walk, key.notification);
        walkKey = key;
        walkKnown = true;
        return walkOrder;
    }

    // Topmost first: the reverse of drawing order (global z, then the order of the walk).
    // Listeners whose node is not on the stage are left out: they are paused anyway.
    void rankByDrawOrder(std::vector<ListenerPtr>& graph) const {
        struct Rank {
            float globalZ;
            size_t visit;
        };
        const auto& order = stageWalk();
        std::vector<std::pair<Rank, ListenerPtr>> ranked;
        ranked.reserve(graph.size());
        for (auto& l : graph) {
            const Node* node = l->getSceneGraphNode();
            if (auto it = order.find(node); it != order.end())
                ranked.emplace_back(Rank{node->getGlobalZOrder(), it->second}, l);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return a.first.globalZ != b.first.globalZ ? a.first.globalZ > b.first.globalZ
                                                      : a.first.visit > b.first.visit;
        });
        graph.clear();
        for (auto& r : ranked) graph.push_back(std::move(r.second));
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListenerWithSceneGraphPriority(std::shared_ptr<EventListener> listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    ++impl_->perNode[node];
    ++impl_->listenersRevision;
    impl_->listeners.push_back(std::move(listener));
}

void EventDispatcher::addEventListenerWithFixedPriority(std::shared_ptr<EventListener> listener, int priority) {
    if (!listener || listener->registered_) return;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    impl_->listeners.push_back(std::move(listener));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    std::vector<ListenerPtr> dropped;
    impl_->removeIf([listener](const EventListener& l) { return &l == listener; }, dropped);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    impl_->pausedNodes.erase(node);
    if (impl_->perNode.count(node)) {
        std::vector<ListenerPtr> dropped;
        impl_->removeIf([node](const EventListener& l) { return l.getSceneGraphNode() == node; }, dropped);
    }
    if (recursive) {
        auto children = node->getChildren();
        for (auto& c : children) removeEventListenersForTarget(c.get(), true);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<ListenerPtr> dropped;
    impl_->removeIf([type](const EventListener& l) { return l.getType() == type; }, dropped);
}

void EventDispatcher::removeAllEventListeners() { impl_->removeAll(true); }

void EventDispatcher::clear() { impl_->removeAll(false); }

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    impl_->pausedNodes.insert(node);
    if (recursive)
        for (auto& c : node->getChildren()) pauseEventListenersForTarget(c.get(), true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    impl_->pausedNodes.erase(node);
    if (recursive)
        for (auto& c : node->getChildren()) resumeEventListenersForTarget(c.get(), true);
}

size_t EventDispatcher::listenerCount() const { return impl_->listeners.size(); }

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 designLocation, Vec2 /*frameLocation*/) {
    if (!enabled_) return;
    // Nothing may be started while one scene hands over to the next.
    if (Director::getInstance()->isInTransition()) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            impl_->touches.erase(id);
            impl_->claims.erase(id);
        }
        return;
    }

    Touch& touch = impl_->touches[id];
    if (phase == TouchPhase::Began) {
        touch = Touch{id, designLocation, designLocation, designLocation};
    } else {
        if (!impl_->claims.count(id)) {  // a touch that nobody claimed, or that began in a fade
            if (phase != TouchPhase::Moved) impl_->touches.erase(id);
            return;
        }
        touch.previousLocation = touch.location;
        touch.location = designLocation;
    }
    Touch current = touch;  // callbacks may dispatch other touches and move the map around

    Event event(Event::Type::Touch);
    if (phase == TouchPhase::Began) {
        impl_->claims.erase(id);  // a stale claim of an id that never ended
        auto order = impl_->ordered(EventListener::Type::TouchOneByOne, nullptr);
        std::vector<std::weak_ptr<EventListener>> claimers;
        for (auto& l : order) {
            if (!impl_->isLive(*l)) continue;
            auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l.get());
            if (!touchListener->onTouchBegan) continue;
            event.setCurrentTarget(l->getSceneGraphNode());
            auto began = touchListener->onTouchBegan;
            bool claimed = began(&current, &event);
            if (claimed && l->isRegistered()) {
                claimers.push_back(l);
                impl_->claims[id] = claimers;
                if (touchListener->isSwallowTouches()) break;
            }
            if (event.isStopped()) break;
        }
        if (claimers.empty()) impl_->touches.erase(id);
        return;
    }

    auto claimers = impl_->claims[id];
    bool finished = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    if (finished) {
        impl_->claims.erase(id);
        impl_->touches.erase(id);
    }
    for (auto& weak : claimers) {
        ListenerPtr l = weak.lock();
        if (!l || !impl_->isLive(*l)) continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l.get());
        event.setCurrentTarget(l->getSceneGraphNode());
        std::function<void(Touch*, Event*)> fn = phase == TouchPhase::Moved   ? touchListener->onTouchMoved
                                                 : phase == TouchPhase::Ended ? touchListener->onTouchEnded
                                                                              : touchListener->onTouchCancelled;
        if (fn) fn(&current, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    Event event(Event::Type::Keyboard);
    for (auto& l : impl_->ordered(EventListener::Type::Keyboard, nullptr)) {
        if (!impl_->isLive(*l)) continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(l.get());
        auto fn = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        event.setCurrentTarget(l->getSceneGraphNode());
        if (fn) fn(key, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    if (!enabled_) return;
    Event event(Event::Type::Acceleration);
    Acceleration value = acceleration;
    for (auto& l : impl_->ordered(EventListener::Type::Acceleration, nullptr)) {
        if (!impl_->isLive(*l)) continue;
        auto fn = static_cast<EventListenerAcceleration*>(l.get())->onAcceleration;
        event.setCurrentTarget(l->getSceneGraphNode());
        if (fn) fn(&value, &event);
        if (event.isStopped()) break;
    }
}

std::vector<std::shared_ptr<EventListener>> EventDispatcher::listenersFor(const std::string& customName) const {
    auto all = impl_->ordered(EventListener::Type::Custom, &customName);
    std::erase_if(all, [this](const ListenerPtr& l) { return !impl_->isLive(*l); });
    return all;
}

}  // namespace eng
