#include "activities/hint_hand.h"

#include <algorithm>

#include "activities/toolbox.h"
#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "engine/core/trace.h"

namespace act = eng::act;

namespace {

constexpr int kHintZ = 15;             // over the stage and its particles, under the cover (20)
constexpr float kGap = 6.f;            // between the fingertip and the tool's box
constexpr float kBob = 14.f;
constexpr float kTopRoom = 860.f;      // above this the buttons stand
constexpr float kSideMargin = 48.f;

// The game's one pointing hand, drawn pointing straight down with the fingertip at the bottom
// middle of the picture.
constexpr const char* kHandPicture = "hintHand.png";
constexpr eng::Vec2 kFingertip{0.5f, 0.f};
constexpr float kHandScale = 1.25f;  // a little larger than the buttons' hands: it must be noticed

}  // namespace

HintHand* HintHand::addTo(eng::Node* layer, Toolbox& toolbox, std::function<bool()> ready) {
    auto hint = std::make_shared<HintHand>(toolbox, std::move(ready));
    HintHand* raw = hint.get();
    layer->addChild(std::move(hint), kHintZ);
    raw->scheduleUpdate();
    return raw;
}

HintHand::HintHand(Toolbox& toolbox, std::function<bool()> ready)
    : toolbox_(toolbox), ready_(std::move(ready)) {
    setName("hintHand");
}

void HintHand::touched() {
    idle_ = 0.f;
    hide();
}

void HintHand::update(float dt) {
    const Tool* due = toolbox_.due();
    if (!due || (ready_ && !ready_())) {
        idle_ = 0.f;
        hide();
        return;
    }
    if (pointingAt_) {
        if (pointingAt_ != due->node) hide();
        return;
    }
    idle_ += dt;
    if (idle_ >= kIdleSeconds) pointAt(due->node);
}

void HintHand::pointAt(const eng::Node* tool) {
    pointingAt_ = tool;
    if (!hand_) {
        // Made when first needed: most levels are played without ever seeing it.
        auto hand = eng::Sprite::create(kHandPicture);
        hand->setAnchorPoint(kFingertip);
        hand->setScale(kHandScale);
        hand_ = addChild(std::move(hand));
    }
    eng::Node* layer = getParent();
    eng::Rect box = worldBox(tool);
    eng::Vec2 top = layer->convertToNodeSpace(eng::Vec2(box.getMidX(), box.getMaxY()));
    eng::Vec2 bottom = layer->convertToNodeSpace(eng::Vec2(box.getMidX(), box.getMinY()));
    float handHeight = hand_->getContentSize().height * kHandScale;
    // Above the tool, pointing down; below it, pointing up, where the buttons leave no room above.
    bool above = top.y + kGap + handHeight <= kTopRoom;
    eng::Vec2 tip = above ? top + eng::Vec2(0.f, kGap) : bottom - eng::Vec2(0.f, kGap);
    tip.x = std::clamp(tip.x, kSideMargin, 640.f - kSideMargin);
    hand_->setRotation(above ? 0.f : 180.f);  // turned about the fingertip to point up
    hand_->setPosition(tip);
    hand_->setVisible(true);
    eng::Vec2 away(0.f, above ? kBob : -kBob);
    hand_->runAction(act::repeatForever(act::sequence({
        act::ease(eng::Ease::SineInOut, act::moveBy(0.45f, away)),
        act::ease(eng::Ease::SineInOut, act::moveBy(0.45f, eng::Vec2(0.f, 0.f) - away)),
    })));
    eng::trace::emit("hint", {{"node", tool->getName()}});
}

void HintHand::hide() {
    if (!pointingAt_) return;
    pointingAt_ = nullptr;
    if (!hand_) return;
    hand_->stopAllActions();
    hand_->setVisible(false);
}
