// Rubbing: a tool moved over its target changes the opacity of one or more layers by one step per
// counted move (a touch-move event, whatever the distance), until a goal is reached. The moves
// are counted on a counter that may be the tool's own or shared by several tools; it carries over
// between drags and tools and goes back to 0 only when a rub completes.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {
class Node;
}

struct RubCounter {
    int moves = 0;
};

struct RubLayer {
    eng::Node* node = nullptr;
    int step = 1;              // +1 fades it in, -1 fades it out, per counted move
    int goal = 240;            // reached at this opacity or beyond (above for +1, below for -1)
    uint8_t finalOpacity = 255;
    bool done = false;         // each-layer rubs: this layer has reached its goal
};

struct RubRule {
    enum class Measure {
        FirstLayer,  // every layer changes on a counted move; the first one says when it is done
        EachLayer,   // each layer is rubbed where the finger is over it, and done on its own
    };
    std::vector<RubLayer> layers;
    Measure measure = Measure::FirstLayer;
    const char* sound = nullptr;  // played on every soundEvery-th counted move; none when null
    int soundEvery = 40;
    RubCounter* shared = nullptr;  // the group's counter; the rule's own when null
    RubCounter own{};

    RubCounter& counter() { return shared ? *shared : own; }
    bool allDone() const;
};

// One layer's goal is reached.
bool reachedGoal(const RubLayer& layer);
// One counted move on a layer: its opacity moves one step from its own value.
void stepOpacity(RubLayer& layer);
