// Script targets: a point in design coordinates ("320,480") or a node path ("@LevelUp/home").
// A path's first name is looked up in a pre-order walk of the running scene (the incoming one
// during a fade, the scene node itself included), each further name in a pre-order walk below
// the node found before; hidden nodes count. When the running scene has no such path, the
// notification node above every scene is searched the same way.
#pragma once

#include <string>
#include <vector>

#include "../core/math.h"

namespace eng {

class Node;

struct Target {
    bool isPoint = true;
    Vec2 point;
    std::vector<std::string> path;

    std::string describe() const;  // as written in a script
};

// False when the text is neither form.
bool parseTarget(const std::string& text, Target& out);

// The node a path names below (and including) root, or null.
Node* findPath(Node* root, const std::vector<std::string>& path);

// The node a path target names on the Director's stage, or null with a reason.
Node* resolveNode(const Target& target, std::string& error);

// The point a node stands for: the centre of its bounding box in design space, or its design
// position when it has no content size.
Vec2 nodePoint(const Node& node);

// The width and height of a node's bounding box in design space, as drawn.
Vec2 nodeSize(const Node& node);

// The design point of a target, false with a reason when its node does not exist.
bool resolvePoint(const Target& target, Vec2& out, std::string& error);

}  // namespace eng
