// Every running action, keyed by its node, stepped in the order the nodes first ran one.
//
// Callbacks run from inside update() may add, stop or destroy anything, this manager's own
// bookkeeping included. So: during a frame nothing is erased, only emptied and marked; the node
// being stepped is kept alive for its step; what is dropped is moved out and destroyed only once
// the bookkeeping is whole again (destroying a callback may destroy a node, which calls back in).
#include <unordered_map>

#include "action.h"
#include "node.h"

namespace eng {

struct ActionManager::Impl {
    uint64_t stepsRun = 0;
    struct Entry {
        ActionPtr action;
        uint64_t addedInFrame = 0;
    };
    struct Element {
        Node* target = nullptr;
        std::weak_ptr<Node> handle;
        bool owned = false;  // known to live in a shared_ptr
        bool paused = false;
        bool removed = false;
        std::vector<Entry> entries;
        size_t emptySlots = 0;
    };
    using ElementPtr = std::shared_ptr<Element>;

    std::vector<ElementPtr> order;
    std::unordered_map<const Node*, ElementPtr> byNode;
    size_t removedElements = 0;
    uint64_t frame = 0;
    bool updating = false;

    Element* find(const Node* target) const {
        auto it = byNode.find(target);
        return it == byNode.end() ? nullptr : it->second.get();
    }

    // Empties a slot; the action goes to `dropped` to be destroyed by the caller.
    void clearSlot(Element& el, size_t i, std::vector<ActionPtr>& dropped) {
        if (!el.entries[i].action) return;
        dropped.push_back(std::move(el.entries[i].action));
        el.entries[i].action = nullptr;
        ++el.emptySlots;
    }

    void removeElement(const Node* target, std::vector<ActionPtr>& dropped) {
        auto it = byNode.find(target);
        if (it == byNode.end()) return;
        ElementPtr el = it->second;
        byNode.erase(it);
        el->removed = true;
        ++removedElements;
        for (size_t i = 0; i < el->entries.size(); ++i) {
            if (el->entries[i].action) el->entries[i].action->stop();
            clearSlot(*el, i, dropped);
        }
    }

    // Stops the actions of that tag on the target: the first one only, or all of them.
    void stopTagged(Node* target, int tag, bool all, std::vector<ActionPtr>& dropped) {
        Element* el = find(target);
        if (!el) return;
        for (size_t i = 0; i < el->entries.size(); ++i) {
            auto& a = el->entries[i].action;
            if (!a || a->getTag() != tag) continue;
            a->stop();
            clearSlot(*el, i, dropped);
            if (!all) break;
        }
        tidy(*el);
    }

    // Drops the emptied slots of one element, and the element once it has no actions (the next
    // action of its node makes a new one). Never during a frame: see the top of the file.
    void compact(Element& el) {
        if (el.emptySlots) {
            std::erase_if(el.entries, [](const Entry& e) { return !e.action; });
            el.emptySlots = 0;
        }
        if (el.entries.empty()) {
            el.removed = true;
            ++removedElements;
            byNode.erase(el.target);
        }
    }

    void tidy(Element& el) {
        if (updating || el.removed) return;
        compact(el);
        tidyOrder();
    }

    // The order list is swept only when much of it is gone, so that removing many nodes one
    // by one stays linear.
    void tidyOrder(bool always = false) {
        if (updating || removedElements == 0) return;
        if (!always && (removedElements < 64 || removedElements * 2 < order.size())) return;
        std::erase_if(order, [](const ElementPtr& el) { return el->removed; });
        removedElements = 0;
    }

    void tidyAll() {
        if (updating) return;
        for (auto& el : order)
            if (!el->removed) compact(*el);
        tidyOrder(true);
    }

    // Whether the node can be stepped; `keep` holds it alive meanwhile when it is shared.
    static bool hold(Element& el, std::shared_ptr<Node>& keep) {
        if (!el.owned) {
            keep = el.target->weakHandle().lock();
            if (keep) {
                el.handle = keep;
                el.owned = true;
            }
            return true;  // a node outside any shared_ptr: its owner keeps it
        }
        keep = el.handle.lock();
        return keep != nullptr;  // expired: it is being destroyed
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}
ActionManager::~ActionManager() = default;

void ActionManager::addAction(ActionPtr action, Node* target, bool paused) {
    if (!action || !target) return;
    auto& slot = impl_->byNode[target];
    if (!slot) {
        slot = std::make_shared<Impl::Element>();
        slot->target = target;
        slot->paused = paused;
        impl_->order.push_back(slot);
    }
    Impl::ElementPtr el = slot;
    // Added during a frame: first stepped on the next one.
    el->entries.push_back({action, impl_->updating ? impl_->frame : 0});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    std::vector<ActionPtr> dropped;
    auto tryElement = [&](Impl::Element& el) {
        for (size_t i = 0; i < el.entries.size(); ++i) {
            if (el.entries[i].action.get() != action) continue;
            action->stop();
            impl_->clearSlot(el, i, dropped);
            return true;
        }
        return false;
    };
    Impl::ElementPtr owner;
    if (auto* el = impl_->find(action->getTarget()); el && tryElement(*el)) owner = impl_->byNode[el->target];
    for (size_t i = 0; !owner && i < impl_->order.size(); ++i)
        if (!impl_->order[i]->removed && tryElement(*impl_->order[i])) owner = impl_->order[i];
    if (owner) impl_->tidy(*owner);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    std::vector<ActionPtr> dropped;
    impl_->stopTagged(target, tag, false, dropped);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    std::vector<ActionPtr> dropped;
    impl_->stopTagged(target, tag, true, dropped);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    std::vector<ActionPtr> dropped;
    impl_->removeElement(target, dropped);
    impl_->tidyOrder();
}

void ActionManager::removeAllActions() {
    std::vector<ActionPtr> dropped;
    std::vector<const Node*> targets;
    for (auto& [node, el] : impl_->byNode) targets.push_back(node);
    for (auto* node : targets) impl_->removeElement(node, dropped);
    impl_->tidyOrder(true);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (auto* el = impl_->find(target))
        for (auto& e : el->entries)
            if (e.action && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto* el = impl_->find(target);
    return el ? el->entries.size() - el->emptySlots : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& [node, el] : impl_->byNode)
        if (!el->paused) n += el->entries.size() - el->emptySlots;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (auto* el = impl_->find(target)) el->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (auto* el = impl_->find(target)) el->paused = false;
}

uint64_t ActionManager::stepsRun() const { return impl_->stepsRun; }

void ActionManager::update(float dt) {
    if (impl_->updating) return;  // a frame never steps inside another
    impl_->updating = true;
    uint64_t frame = ++impl_->frame;
    std::vector<ActionPtr> dropped;
    size_t count = impl_->order.size();
    for (size_t i = 0; i < count; ++i) {
        Impl::ElementPtr el = impl_->order[i];
        if (el->removed || el->paused) continue;
        std::shared_ptr<Node> keep;
        if (!Impl::hold(*el, keep)) continue;
        size_t actions = el->entries.size();
        for (size_t j = 0; j < actions && !el->removed && !el->paused; ++j) {
            ActionPtr a = el->entries[j].action;
            if (!a || el->entries[j].addedInFrame == frame) continue;
            a->step(dt);
            ++impl_->stepsRun;
            if (el->removed) break;
            if (a->isDone() && el->entries[j].action == a) impl_->clearSlot(*el, j, dropped);
        }
    }
    impl_->updating = false;
    impl_->tidyAll();
}

}  // namespace eng
