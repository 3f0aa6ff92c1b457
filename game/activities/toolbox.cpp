/*
 * Runs the tools of a scene through a touch: touchBegan uses a Tap tool on the spot or takes up
 * another one, touchMoved carries it to a target or rubs with it, and touchEnded lets go of one
 * that is still held. finish ends a successful use and disables the tool, while release sends an
 * unused one home and leaves it enabled. held_ and the tool's own held flag change together, and
 * they decide whether moves and hints do anything. Tool addresses are kept in held_ and in delayed
 * steps, so tools must stay in place in memory meanwhile.
 */
#include "activities/toolbox.h"

#include "activities/activity_scene.h"
#include "base/screen_parts.h"
#include "engine/core/action.h"
#include "engine/core/node.h"
#include "engine/render/particle_system.h"
#include "engine/scene/timeline.h"

// A node's own flag isn't enough, because a hidden ancestor hides it too. A null node counts as
// shown.
bool shownOnScreen(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

eng::Rect worldBox(const eng::Node* node) {
    eng::Size size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(eng::Rect(0.f, 0.f, size.width, size.height));
}

Tool& Toolbox::add(Tool tool) {
    tools_.push_back(std::move(tool));
    return tools_.back();
}

// Compares addresses, not contents, so a copy of a tool gives -1.
int Toolbox::indexOf(const Tool& tool) const {
    for (size_t i = 0; i < tools_.size(); ++i)
        if (&tools_[i] == &tool) return static_cast<int>(i);
    return -1;
}

Tool* Toolbox::held() { return held_ && held_->held ? held_ : nullptr; }

// The first fitting tool in the order of adding wins; while one is held, none is due.
Tool* Toolbox::due() {
    if (!hints_ || held()) return nullptr;
    for (Tool& tool : tools_)
        if (tool.enabled && tool.hint && shownOnScreen(tool.node)) return &tool;
    return nullptr;
}

// --- taking --------------------------------------------------------------------------------------

bool Toolbox::touchBegan(eng::Vec2 point) {
    eng::Vec2 world = scene_.convertToWorldSpace(point);
    for (Tool& tool : tools_) {
        if (!tool.enabled || !touchesBox(tool.node, world)) continue;
        if (tool.mustBeVisible && !shownOnScreen(tool.node)) continue;
        if (tool.grip != Grip::Tap) {
            take(tool);
            return true;
        }
        use(tool);
        // With keepTesting the same touch goes on to later tools, and may still take one up. If
        // none of them ends the search, the result is false although this tool was used.
        if (!tool.keepTesting) return true;
    }
    return false;
}

void Toolbox::use(Tool& tool) {
    if (tool.pickSound) scene_.playEffect(tool.pickSound, false);
    if (tool.timeline && tool.frame >= 0) {
        tool.timeline->pause();
        tool.timeline->gotoFrameAndPause(tool.frame);
    }
    if (tool.heldZ) tool.node->setLocalZOrder(*tool.heldZ);
    // Disabled before the callback, so that taken may enable the tool again.
    if (!tool.stayEnabled) tool.enabled = false;
    if (tool.taken) tool.taken();
    if (tool.steps) runSteps(&scene_, tool.steps());
}

void Toolbox::take(Tool& tool) {
    if (tool.pickSound) scene_.playEffect(tool.pickSound, false);
    if (tool.timeline && tool.frame >= 0) {
        tool.timeline->pause();
        tool.timeline->gotoFrameAndPause(tool.frame);
    }
    if (tool.heldScale > 0.f) tool.node->setScale(tool.heldScale);
    if (tool.heldZ) tool.node->setLocalZOrder(*tool.heldZ);
    if (tool.trail && toolTrail_) {
        // The tool's position is in its parent's space and passes through world space into the
        // scene's. It is set before the reset, so that the trail starts at the tool and not where
        // it last stood.
        toolTrail_->setPosition(scene_.convertToNodeSpace(tool.node->getParent()->convertToWorldSpace(
            tool.node->getPosition())));
        toolTrail_->resetSystem();
    }
    if (tool.pointer) tool.pointer->setVisible(true);
    tool.held = true;
    // Set before taken runs, so the callback already finds this tool through held.
    held_ = &tool;
    if (tool.taken) tool.taken();
}

// --- carrying ------------------------------------------------------------------------------------

void Toolbox::touchMoved(eng::Vec2 point) {
    Tool* tool = held();
    if (!tool) return;
    // The tool moves first, because targetHit may compare the tool's box at its new place.
    follow(*tool, point);
    if (tool->grip == Grip::Drag) {
        // A dragged tool is used as soon as it reaches a target, without waiting for the finger to
        // lift. Index 0 is a valid target; -1 means none.
        if (int target = targetHit(*tool, point); target >= 0) drop(*tool, target);
    } else {
        rubMove(*tool, point);
    }
}

void Toolbox::follow(Tool& tool, eng::Vec2 point) {
    eng::Vec2 world = scene_.convertToWorldSpace(point);
    eng::Vec2 local = tool.node->getParent()->convertToNodeSpace(world);
    if (tool.companion) {
        eng::Node* parent = tool.companion->getParent();
        // Keeps the distance the two have at home: with homes (100, 100) and (130, 90), a finger
        // at (200, 300) puts the companion at (230, 290).
        tool.companion->setPosition(parent->convertToNodeSpace(world) + (tool.companionHome - tool.home));
    }
    tool.node->setPosition(local);
    if (tool.trail && toolTrail_) toolTrail_->setPosition(point);
}

int Toolbox::targetHit(const Tool& tool, eng::Vec2 point) const {
    eng::Vec2 world = scene_.convertToWorldSpace(point);
    // Where targets overlap, the first in the list wins.
    for (size_t i = 0; i < tool.targets.size(); ++i) {
        const eng::Node* target = tool.targets[i];
        bool hit = tool.hit == Hit::PointInTarget ? touchesBox(target, world)
                                                  : worldBox(tool.node).intersectsRect(worldBox(target));
        if (hit) return static_cast<int>(i);
    }
    return -1;
}

void Toolbox::drop(Tool& tool, int target) {
    hidePointer(tool);
    finish(tool, target);
}

// --- rubbing ---------------------------------------------------------------------------------------

void Toolbox::rubMove(Tool& tool, eng::Vec2 point) {
    if (!tool.rub) return;
    RubRule& rule = *tool.rub;
    if (rule.measure == RubRule::Measure::FirstLayer) {
        if (targetHit(tool, point) < 0) return;
        hidePointer(tool);
        // The goal is tested before the change, so the move that reaches it doesn't finish the
        // rub; the next one on the target does. The rule needs at least one layer.
        if (!reachedGoal(rule.layers.front())) {
            for (RubLayer& layer : rule.layers) {
                // Only the first layer goes through countMove, so one touch move counts once
                // however many layers fade.
                if (&layer == &rule.layers.front()) countMove(tool, layer);
                else stepOpacity(layer);
            }
            return;
        }
        // Stopped before finish, so that sounds started by used or by the steps aren't cut off.
        scene_.stopAllEffect();
        rule.counter().moves = 0;
        for (RubLayer& layer : rule.layers) layer.node->setOpacity(layer.finalOpacity);
        finish(tool, 0);
        return;
    }

    eng::Vec2 world = scene_.convertToWorldSpace(point);
    bool counted = false;
    // Each layer under the finger counts for itself: over two unfinished overlapping layers, one
    // touch move adds 2 to the counter.
    for (RubLayer& layer : rule.layers) {
        if (!touchesBox(layer.node, world)) continue;
        counted = true;
        if (!countMove(tool, layer)) continue;
        // A layer already at its goal counts as done again, every time the finger passes.
        layer.node->setOpacity(layer.finalOpacity);
        scene_.stopAllEffect();
        rule.counter().moves = 0;
        layer.done = true;
    }
    if (counted) hidePointer(tool);
    if (rule.allDone()) finish(tool, 0);
}

// True means the layer was at its goal before this move, which then adds nothing to the counter.
bool Toolbox::countMove(Tool& tool, RubLayer& layer) {
    if (reachedGoal(layer)) return true;
    RubRule& rule = *tool.rub;
    int moves = ++rule.counter().moves;
    // With soundEvery at 40 it sounds on moves 40, 80 and so on. The test for more than 0 also
    // keeps the remainder from dividing by zero.
    if (rule.sound && rule.soundEvery > 0 && moves % rule.soundEvery == 0) scene_.playEffect(rule.sound, false);
    stepOpacity(layer);
    return false;
}

// --- done with it, or let go -------------------------------------------------------------------------

void Toolbox::finish(Tool& tool, int target) {
    // The tool is let go, disabled and placed before used runs, so the callback may enable or move
    // it again, and finds no tool held.
    tool.held = false;
    tool.enabled = false;
    held_ = nullptr;
    placeAfterUse(tool);
    if (tool.used) tool.used(target);
    if (tool.steps) runSteps(&scene_, tool.steps());
}

void Toolbox::placeAfterUse(Tool& tool) {
    switch (tool.afterUse) {
    case AfterUse::Stay: break;
    case AfterUse::Hide: tool.node->setVisible(false); break;
    case AfterUse::PutBack:
        tool.node->setPosition(tool.home);
        if (tool.restScale > 0.f) tool.node->setScale(tool.restScale);
        break;
    }
}

void Toolbox::touchEnded(eng::Vec2) {
    // Comes before the held test, since a tool used up during the drag is no longer held but its
    // trail still runs.
    if (toolTrail_) toolTrail_->stopSystem();
    if (Tool* tool = held()) release(*tool);
}

void Toolbox::release(Tool& tool) {
    tool.held = false;
    held_ = nullptr;
    hidePointer(tool);
    if (tool.restScale > 0.f) tool.node->setScale(tool.restScale);
    if (tool.companion) tool.companion->setPosition(tool.companionHome);
    if (tool.glide > 0.f) tool.node->runAction(eng::act::moveTo(tool.glide, tool.home));
    else tool.node->setPosition(tool.home);
    if (tool.letGo) tool.letGo();

    Steps after;
    // Read after letGo, so a change the callback makes to these settings counts for this release.
    float blocked = tool.blockAfterRelease;
    bool idles = static_cast<bool>(tool.idle);
    if (blocked > 0.f) scene_.setTouchBlocked(true);
    Tool* again = &tool;
    // Taken up again, or used up, in the meantime: the idle loop would fight the finger or cut
    // the tool's own animation short, so it waits for the next return.
    auto restartIdle = [again] {
        if (!again->held && again->enabled) again->idle();
    };
    auto unblock = [this] { scene_.setTouchBlocked(false); };
    // Equal times share one step, because steps wait one after the other.
    if (blocked > 0.f && idles && blocked == tool.idleDelay) {
        after.push_back({blocked, [unblock, restartIdle] { unblock(); restartIdle(); }});
    } else if (blocked > 0.f && idles) {
        bool blockFirst = blocked < tool.idleDelay;
        float first = blockFirst ? blocked : tool.idleDelay;
        // The second delay counts from the end of the first: blocked 0.5 and idleDelay 2 unblock
        // after 0.5 s and idle 1.5 s later.
        float second = (blockFirst ? tool.idleDelay : blocked) - first;
        after.push_back({first, blockFirst ? std::function<void()>(unblock) : restartIdle});
        after.push_back({second, blockFirst ? std::function<void()>(restartIdle) : unblock});
    } else if (blocked > 0.f) {
        after.push_back({blocked, unblock});
    } else if (idles) {
        after.push_back({tool.idleDelay, restartIdle});
    }
    // The unblocking is one of these steps, so the scene's actions must keep running until it is
    // done.
    if (!after.empty()) runSteps(&scene_, std::move(after));
}

void Toolbox::hidePointer(Tool& tool) {
    if (tool.pointer) tool.pointer->setVisible(false);
}
