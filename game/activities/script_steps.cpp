/*
 * Flattens each step into a delay and its effect, all in one sequence action.
 */
#include "activities/script_steps.h"

#include "engine/core/node.h"

eng::ActionPtr stepsAction(Steps steps) {
    std::vector<eng::ActionPtr> actions;
    actions.reserve(steps.size() * 2);
    for (Step& step : steps) {
        // Added even when the delay is 0; an empty effect adds nothing after it.
        actions.push_back(eng::act::delay(step.delay));
        if (step.effect) actions.push_back(eng::act::call(std::move(step.effect)));
    }
    return eng::act::sequence(std::move(actions));
}

eng::Action* runSteps(eng::Node* node, Steps steps) { return node->runAction(stepsAction(std::move(steps))); }
