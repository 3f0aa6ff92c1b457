// Finding the named nodes a screen's or an activity's code relies on, one child at a time or
// down a chain of bones ("Ch2" -> "MainBone" -> "BodyBone" -> ...). A scene file that lacks one
// is an asset fault: it is logged as an error (which fails a scripted run) and a bare stand-in
// of the kind the code needs takes its place, so the scene plays on instead of crashing.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"

template <class T = eng::Node>
T* requireChild(eng::Node* parent, const std::string& name) {
    if (auto* found = dynamic_cast<T*>(parent->getChildByName(name))) return found;
    eng::log::error("scene", "\"%s\" has no child \"%s\" of the kind the scene needs",
                    parent->getName().c_str(), name.c_str());
    auto standIn = std::make_shared<T>();
    standIn->setName(name);
    T* raw = standIn.get();
    parent->addChild(std::move(standIn));
    return raw;
}

// Each name a child of the one before; the last is the node wanted.
template <class T = eng::Node>
T* requireChain(eng::Node* from, std::initializer_list<const char*> names) {
    eng::Node* node = from;
    size_t left = names.size();
    for (const char* name : names) {
        if (--left == 0) return requireChild<T>(node, name);
        node = requireChild(node, name);
    }
    return dynamic_cast<T*>(node);
}
