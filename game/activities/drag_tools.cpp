/*
 * Tracks the dragging of a list of nodes through one current index plus a held flag on the tool
 * itself. A touch runs through firstPickable and hold, then follow as it moves. It ends in finish,
 * putBackAtOnce or putBack, which share releaseHeld and so change nothing when no tool is held.
 */
#include "activities/drag_tools.h"

#include "engine/core/action.h"
#include "engine/core/node.h"

bool boxHolds(const eng::Node* node, eng::Vec2 point) {
    return node && node->getBoundingBox().containsPoint(point);
}

bool boxesMeet(const eng::Node* a, const eng::Node* b) {
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// A new tool starts disabled, so canPick refuses it until enabled is set through operator[].
// Growing the vector can move the tools, so a pointer from held() must not be kept across this
// call.
void DragTools::add(eng::Node* node, eng::Vec2 home) { tools_.push_back(DragTool{node, home, false, false}); }

bool DragTools::canPick(size_t i, eng::Vec2 point) const {
    return i < tools_.size() && tools_[i].enabled && boxHolds(tools_[i].node, point);
}

int DragTools::firstPickable(eng::Vec2 point) const {
    for (size_t i = 0; i < tools_.size(); ++i)
        if (canPick(i, point)) return static_cast<int>(i);
    return -1;
}

void DragTools::hold(size_t i) {
    if (i >= tools_.size()) return;
    current_ = static_cast<int>(i);
    tools_[i].held = true;
}

DragTool* DragTools::held() {
    if (current_ < 0 || current_ >= static_cast<int>(tools_.size())) return nullptr;
    DragTool& tool = tools_[current_];
    // The flag decides, since current_ is already 0 before anything has been picked up.
    return tool.held ? &tool : nullptr;
}

void DragTools::follow(eng::Vec2 point) {
    if (DragTool* tool = held()) tool->node->setPosition(point);
}

int DragTools::releaseHeld() {
    DragTool* tool = held();
    if (!tool) return -1;
    tool->held = false;
    // current_ is kept, so current() still names the tool just let go.
    return current_;
}

int DragTools::finish() {
    int index = releaseHeld();
    if (index >= 0) tools_[index].enabled = false;
    return index;
}

int DragTools::putBackAtOnce() {
    int index = releaseHeld();
    if (index >= 0) tools_[index].node->setPosition(tools_[index].home);
    return index;
}

int DragTools::putBack(float seconds) {
    int index = releaseHeld();
    if (index >= 0) tools_[index].node->runAction(eng::act::moveTo(seconds, tools_[index].home));
    return index;
}
