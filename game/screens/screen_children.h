// Looking up the named children a screen's code relies on. A scene file that lacks one is an
// asset fault: it is logged as an error (which fails a scripted run) and a bare stand-in of
// the expected kind takes its place, so the screen keeps working instead of crashing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"

template <class T>
T* requireChild(eng::Node* parent, const std::string& name) {
    if (auto* found = dynamic_cast<T*>(parent->getChildByName(name))) return found;
    eng::log::error("screens", "\"%s\" has no child \"%s\" of the kind the game needs",
                    parent->getName().c_str(), name.c_str());
    auto standIn = std::make_shared<T>();
    standIn->setName(name);
    T* raw = standIn.get();
    parent->addChild(std::move(standIn));
    return raw;
}
