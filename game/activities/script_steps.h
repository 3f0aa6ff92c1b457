// The steps of an activity's script, written the way its table reads: each step waits its delay,
// then does its effect, and the next step's delay starts after that. They run as one action
// sequence on the node given (the scene layer), so stopping the layer's actions stops them.
//
//   runSteps(this, {
//       {0.5f, [this] { playEffect("sounds/mud-digging.mp3", true); }},
//       {5.5f, [this] { stopAllEffect(); endParticle->resetSystem(); }},
//       {1.f, nothing},
//   });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/action.h"

namespace eng {
class Node;
}

struct Step {
    float delay = 0.f;
    std::function<void()> effect;  // empty: the step only waits
};

using Steps = std::vector<Step>;

// For a row of a table whose effect is "nothing".
inline const std::function<void()> nothing;

eng::ActionPtr stepsAction(Steps steps);
eng::Action* runSteps(eng::Node* node, Steps steps);
