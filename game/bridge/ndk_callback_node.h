// One entry of the bridge's selector registry: a selector name that incoming host messages
// address, the group it is removed with, and the node it is called on. The entry does not keep
// its target alive; it holds a weak handle, so a screen that has gone is never called.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/value.h"

// A selector: called on the target with (the target, the converted parameters or null).
using NDKSelector = std::function<void(eng::Node* target, const eng::Value* data)>;

// Makes a selector of a member function of a node class. The call happens only when the target
// really is of that class, so a wrong registration is a no-op rather than a bad call.
template <class T>
NDKSelector ndkSelector(void (T::*method)(eng::Node*, const eng::Value*)) {
    return [method](eng::Node* target, const eng::Value* data) {
        if (auto* object = dynamic_cast<T*>(target)) (object->*method)(target, data);
    };
}

class NDKCallbackNode {
public:
    NDKCallbackNode(std::string group, std::string name, NDKSelector selector, eng::Node* target);

    const NDKSelector& getSelector() const { return selector_; }
    const std::string& getName() const { return name_; }
    const std::string& getGroup() const { return group_; }
    // The target while it lives, else null.
    eng::Node* getTarget() const { return target_.lock().get(); }
    std::shared_ptr<eng::Node> lockTarget() const { return target_.lock(); }
    bool isTargetAlive() const { return !target_.expired(); }

private:
    NDKSelector selector_;
    std::string name_;
    std::string group_;
    std::weak_ptr<eng::Node> target_;
};
