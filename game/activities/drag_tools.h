// The way every activity carries its tools. A tool rests at its home position; it can be picked
// up while enabled, when its bounding box (in its parent's space) holds the touch point; held,
// it follows the finger with its anchor under it; it is tested against its target while it
// moves; let go anywhere else, it goes back home. Each scene says which tools it has, in which
// order they are tried, how a hit is tested and how a wrong drop returns.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Node;
}

struct DragTool {
    eng::Node* node = nullptr;
    eng::Vec2 home;
    bool enabled = false;
    bool held = false;
};

// Points are in the scene layer's space, boxes in each node's parent's space: the panels that
// hold tools sit at the layer's origin, unscaled, so the two agree.
bool boxHolds(const eng::Node* node, eng::Vec2 point);
bool boxesMeet(const eng::Node* a, const eng::Node* b);

class DragTools {
public:
    void add(eng::Node* node, eng::Vec2 home);
    DragTool& operator[](size_t i) { return tools_[i]; }
    const DragTool& operator[](size_t i) const { return tools_[i]; }
    size_t size() const { return tools_.size(); }

    bool canPick(size_t i, eng::Vec2 point) const;
    // The first tool, in order, that can be picked up at the point; -1 when none can.
    int firstPickable(eng::Vec2 point) const;
    // Tool i is in the finger and becomes the current tool.
    void hold(size_t i);
    int current() const { return current_; }
    // The current tool while it is held, else null.
    DragTool* held();

    // The held tool's anchor goes under the finger.
    void follow(eng::Vec2 point);
    // A hit: the held tool is done with, neither held nor enabled. Answers its index, -1 if
    // nothing was held.
    int finish();
    // A wrong drop: the held tool is let go and set at its home at once. Answers its index, -1 if
    // nothing was held.
    int putBackAtOnce();
    // As putBackAtOnce, but it glides home in `seconds`.
    int putBack(float seconds);

private:
    int releaseHeld();

    std::vector<DragTool> tools_;
    int current_ = 0;
};
