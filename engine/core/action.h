// Actions: timed changes run on a node, stepped only by the Director's clock.
// Build them with the factories in eng::act, for example
//   node->runAction(act::sequence({act::delay(0.5f), act::call([] { ... })}));
// An action runs while its node is on the stage, pauses while it is off, and is dropped when
// the node is destroyed or its actions are stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "color.h"
#include "easing.h"
#include "math.h"

namespace eng {

class Node;

class Action {
public:
    virtual ~Action() = default;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const;
    // Advances by dt seconds of game time.
    virtual void step(float dt);
    // As step(); answers the time left over once the action has finished (0 while it runs).
    // The leftover may be a hair below zero: an action counts as finished within
    // kTimeTolerance of its end, and carrying that remainder keeps long chains exact.
    virtual double advance(double dt);
    // Sets the state at the normalised time t in [0, 1].
    virtual void update(float t);
    virtual std::shared_ptr<Action> clone() const = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Seconds; 0 for instant actions, infinity for actions that never end.
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float getElapsed() const { return float(elapsed_); }

    // A step that reaches the due time within this much counts as reaching it, so that float
    // frame intervals add up to round times (15 frames of 1/30 s make 0.5 s).
    static constexpr double kTimeTolerance = 1e-4;

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
    float duration_ = 0.f;
    double elapsed_ = 0.0;
    bool done_ = false;
};

using ActionPtr = std::shared_ptr<Action>;

// Nodes whose percentage an action can drive (the progress bar).
class PercentageTarget {
public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(float percent) = 0;
    virtual float getPercentage() const = 0;
};

// Nodes that can show one picture after another (sprites).
class FrameTarget {
public:
    virtual ~FrameTarget() = default;
    virtual void showFrame(const std::string& file) = 0;
    virtual std::string currentFrame() const = 0;
};

namespace act {

constexpr float kForever = std::numeric_limits<float>::infinity();

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> fn);
ActionPtr sequence(std::vector<ActionPtr> actions);
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr repeatForever(ActionPtr action);

ActionPtr moveTo(float seconds, Vec2 to);
ActionPtr moveBy(float seconds, Vec2 by);
ActionPtr scaleTo(float seconds, float s);
ActionPtr scaleTo(float seconds, float sx, float sy);
ActionPtr scaleBy(float seconds, float s);
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, uint8_t opacity);
ActionPtr tintTo(float seconds, uint8_t r, uint8_t g, uint8_t b);

ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 at);
ActionPtr removeSelf();

// On a PercentageTarget.
ActionPtr progressTo(float seconds, float percent);
ActionPtr progressFromTo(float seconds, float fromPercent, float toPercent);

// On a FrameTarget: each picture for `secondsPerFrame`, the whole run `loops` times; with
// restoreOriginalFrame the picture shown before comes back at the end.
ActionPtr animate(std::vector<std::string> frames, float secondsPerFrame, unsigned loops,
                  bool restoreOriginalFrame);

// Eases the inner action's normalised time (a repeatForever can ease each whole cycle).
ActionPtr ease(Ease curve, ActionPtr inner);

// Runs the action on another node (for sequences that touch several nodes).
ActionPtr targeted(Node* target, ActionPtr inner);

}  // namespace act

// Holds every running action, keyed by its node. The Director owns it and steps it each frame.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    void addAction(ActionPtr action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Actions of targets that are not paused: whether anything on the stage still moves.
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);
    // How many action steps have run so far: what a frame may have changed.
    uint64_t stepsRun() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
