// The tools of an activity, as data. Each tool is one entry: what it is, how it is gripped, where
// it rests, how it looks while held, what it must reach and how a hit counts, how it goes back
// when let go elsewhere, and what using it does. The toolbox does the rest the same way for every
// level: tries the tools in the order they were added, picks one up, carries it under the finger,
// tests it against its targets, counts rubbing moves, sends a tool home and restarts its idle
// animation, and tells the idle hint which tool is due.
//
//   toolbox.add({.node = spade, .timeline = gardenTimeline.get(), .frame = 110, .keepTesting = true,
//                .taken = [this] { gardenTimeline->play("Working0", false); },
//                .steps = [this] { return diggingSteps(); }});
//
// (Designated initialisers follow the order of the fields below.)
//
// Points are in the scene layer's space (the touch prologue's point); every box test carries the
// point into the box's own parent space, so panels may sit anywhere.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "activities/rub_rule.h"
#include "activities/script_steps.h"
#include "engine/core/math.h"

class ActivityScene;

namespace eng {
class Node;
class ParticleSystem;
class Timeline;
}  // namespace eng

enum class Grip {
    Tap,   // used at once when touched
    Drag,  // carried to a target; used when it reaches one
    Rub,   // carried over a target; each counted move fades layers (its rub rule)
};

enum class Hit {
    PointInTarget,  // the finger is inside the target's box
    BoxesMeet,      // the tool's box meets the target's box
};

// Where a tool goes once it has been used by a drop or a finished rub.
enum class AfterUse { Stay, PutBack, Hide };

struct Tool {
    eng::Node* node = nullptr;
    Grip grip = Grip::Tap;
    eng::Vec2 home{};                 // where it rests and goes back to
    const char* pickSound = "sounds/selection.mp3";  // played when it is taken; none when null

    // The timeline frame shown when it is taken: the timeline is stopped there and paused.
    eng::Timeline* timeline = nullptr;
    int frame = -1;
    float heldScale = 0.f, restScale = 0.f;  // 0: the scale is left as it is
    std::optional<int> heldZ{};       // brought forward when it is taken (a tap tool: used)
    eng::Node* companion = nullptr; // carried along with it, and put back to its own home
    eng::Vec2 companionHome{};
    bool trail = false;             // the scene's tool trail starts at it and follows it
    eng::Node* pointer = nullptr;   // a pointing hand shown while it is held, hidden once it works

    std::vector<eng::Node*> targets{};  // drag and rub: the first one hit counts
    Hit hit = Hit::PointInTarget;
    std::optional<RubRule> rub{};      // Grip::Rub
    AfterUse afterUse = AfterUse::Stay;

    // Let go away from its target.
    float glide = 0.f;              // 0: home at once; else it glides home over this time
    float blockAfterRelease = 0.f;  // touches are blocked for this long after the release
    std::function<void()> letGo{};    // at once when it is let go away from its target
    std::function<void()> idle{};     // its idle animation, restarted after idleDelay
    float idleDelay = 0.5f;

    bool keepTesting = false;   // a tap tool: the tools after it are still tried in this touch
    bool stayEnabled = false;   // a tap tool that may be used again and again (a choice)
    bool mustBeVisible = false; // only taken while it (and every parent) is shown
    bool hint = true;           // the idle hint may point at it while it is due

    std::function<void()> taken{};          // at once when it is taken (a tap tool: used)
    std::function<void(int target)> used{}; // drag: dropped on targets[target]; rub: finished
    std::function<Steps()> steps{};         // run on the scene layer once it has been used

    bool enabled = false;
    bool held = false;
};

// Whether the node and all of its parents are shown.
bool shownOnScreen(const eng::Node* node);
// The node's box in world space (the box of its transformed corners).
eng::Rect worldBox(const eng::Node* node);

class Toolbox {
public:
    explicit Toolbox(ActivityScene& scene) : scene_(scene) {}

    // Tools are tried in the order they are added; the reference stays valid.
    Tool& add(Tool tool);
    Tool& operator[](size_t i) { return tools_[i]; }
    size_t size() const { return tools_.size(); }
    int indexOf(const Tool& tool) const;

    void setToolTrail(eng::ParticleSystem* trail) { toolTrail_ = trail; }
    eng::ParticleSystem* toolTrail() const { return toolTrail_; }
    void setHints(bool on) { hints_ = on; }

    // Tries the tools at the point; true when one ended the testing of this touch.
    bool touchBegan(eng::Vec2 point);
    void touchMoved(eng::Vec2 point);
    // The tool trail stops; a tool still held goes back.
    void touchEnded(eng::Vec2 point);

    Tool* held();
    // The first enabled tool the idle hint may point at, when none is held; null otherwise.
    Tool* due();

private:
    void use(Tool& tool);
    void take(Tool& tool);
    void follow(Tool& tool, eng::Vec2 point);
    int targetHit(const Tool& tool, eng::Vec2 point) const;
    void drop(Tool& tool, int target);
    void rubMove(Tool& tool, eng::Vec2 point);
    bool countMove(Tool& tool, RubLayer& layer);  // true when the layer had reached its goal
    void finish(Tool& tool, int target);
    void release(Tool& tool);
    void placeAfterUse(Tool& tool);
    void hidePointer(Tool& tool);

    ActivityScene& scene_;
    std::deque<Tool> tools_;
    Tool* held_ = nullptr;
    eng::ParticleSystem* toolTrail_ = nullptr;
    bool hints_ = true;
};
