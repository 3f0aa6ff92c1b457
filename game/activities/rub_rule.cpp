/*
 * Rub arithmetic in which the sign of a layer's step decides the side of its goal that counts.
 */
#include "activities/rub_rule.h"

#include <algorithm>

#include "engine/core/node.h"

bool RubRule::allDone() const {
    return std::all_of(layers.begin(), layers.end(), [](const RubLayer& l) { return l.done; });
}

bool reachedGoal(const RubLayer& layer) {
    int opacity = layer.node->getOpacity();
    return layer.step > 0 ? opacity >= layer.goal : opacity <= layer.goal;
}

void stepOpacity(RubLayer& layer) {
    // Clamped as an int, so 0 - 1 stays 0 rather than wrapping to 255.
    int opacity = std::clamp(layer.node->getOpacity() + layer.step, 0, 255);
    layer.node->setOpacity(static_cast<uint8_t>(opacity));
}
