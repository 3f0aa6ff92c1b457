// The idle hint: while a tool is due and the child has not touched the screen for a while, a
// hand of its own points at that tool, bobbing beside it (never over it), until the next touch.
// It only shows the way: it changes no step and no timing of the level.
#pragma once

#include <functional>

#include "engine/core/node.h"

class Toolbox;

class HintHand : public eng::Node {
public:
    static constexpr float kIdleSeconds = 6.f;

    // Added to the scene layer, above the stage and below the popup and the cover.
    static HintHand* addTo(eng::Node* layer, Toolbox& toolbox, std::function<bool()> ready);

    // ready: whether the child could use a tool now (touch on, not blocked).
    HintHand(Toolbox& toolbox, std::function<bool()> ready);

    // Any touch on the screen: the hand goes and the waiting starts again.
    void touched();
    void update(float dt) override;

private:
    void pointAt(const eng::Node* tool);
    void hide();

    Toolbox& toolbox_;
    std::function<bool()> ready_;
    float idle_ = 0.f;
    const eng::Node* pointingAt_ = nullptr;
    eng::Node* hand_ = nullptr;
};
