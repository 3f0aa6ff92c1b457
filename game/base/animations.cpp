/*
 * Keeps the scene-touch flag, changes scenes with a fade and puts ready-made effects on nodes. An
 * effect builds its actions, hands them to the node and returns, so it plays out after the call.
 * The looping ones run until the node's actions are stopped, which reSetNode, removeNodeFromScreen
 * and iMover do before their own work. The flag is a single stored value, not a member of each
 * object.
 */
#include "base/animations.h"

#include "base/stored_settings.h"
#include "engine/core/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"

namespace act = eng::act;

// Building any object of this class turns touches on for the layers already showing too, so a
// caller that wants them off must call disableSceneTouch afterwards.
Animations::Animations() { stored::touchState.set(true); }

Animations::~Animations() = default;

void Animations::enableSceneTouch() { stored::touchState.set(true); }

void Animations::disableSceneTouch() { stored::touchState.set(false); }

bool Animations::isSceneTouchEnable() { return stored::touchState.get(); }

void Animations::scaleUpDown(eng::Node* node, float t, float scale1, float scale2) {
    // The ease wraps the whole sequence, so it bends the waits along with the scalings. A cycle
    // lasts 4t: 2 s for t = 0.5.
    node->runAction(act::repeatForever(act::ease(
        eng::Ease::BounceInOut,
        act::sequence({act::delay(t), act::scaleTo(t, scale1), act::delay(t), act::scaleTo(t, scale2)}))));
}

void Animations::eyeBlink(eng::Node* node, float hold) {
    node->runAction(act::repeatForever(
        act::sequence({act::fadeIn(0.05f), act::delay(hold), act::fadeOut(0.05f), act::delay(5.f)})));
}

void Animations::shakeNodeEase(eng::Node* node, float dx, float dy, float d) {
    // The two moves are relative and cancel out, so the node does not drift from cycle to cycle;
    // stopping it halfway leaves it off its spot.
    node->runAction(act::repeatForever(
        act::ease(eng::Ease::ExpoInOut,
                  act::sequence({act::moveBy(d, eng::Vec2(dx, dy)), act::moveBy(d, eng::Vec2(-dx, -dy))}))));
}

void Animations::runScene(std::shared_ptr<eng::Scene> scene) {
    if (!scene) return;
    eng::Director::getInstance()->replaceSceneWithFade(std::move(scene), 0.5f, eng::Color3B::black());
}

void Animations::runWithInterScene(std::shared_ptr<eng::Scene> scene) { runScene(std::move(scene)); }

void Animations::shakeNode(eng::Node* node, float dx, float dy, float d) {
    node->runAction(act::repeatForever(
        act::sequence({act::moveBy(d, eng::Vec2(dx, dy)), act::moveBy(d, eng::Vec2(-dx, -dy))})));
}

void Animations::shakeNodeRandom(eng::Node* node, float dx, float dy, float d) {
    node->runAction(act::repeatForever(act::sequence(
        {act::moveBy(d, eng::Vec2(dx, dy)), act::moveBy(d, eng::Vec2(-dx, -dy)), act::delay(3.f)})));
}

// Position and opacity are not restored: a node stopped during a shake or a blink keeps the offset
// or fade it had.
void Animations::reSetNode(eng::Node* node) {
    node->stopAllActions();
    node->setColor(eng::Color3B::white());
    node->setScale(1.f);
}

void Animations::removeNodeFromScreen(eng::Node* node, float delay) {
    // A looping effect left running would go on moving or fading the node during its exit.
    node->stopAllActions();
    // The slide and the fade share the same 0.5 s, so with a delay of 1 the node is parked off to
    // the left after 1.5 s. It stays a child of its parent.
    node->runAction(act::sequence({act::delay(delay),
                                   act::spawn({act::moveBy(0.5f, eng::Vec2(500.f, 0.f)), act::fadeOut(0.5f)}),
                                   act::place(eng::Vec2(-1000.f, 960.f))}));
}

bool Animations::checkCollosion(eng::Sprite* a, eng::Sprite* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Tells where q lies from p: 1 for greater x and y, 2 for smaller x and greater y, 3 for both
// smaller, 4 for greater x and smaller y. From (100, 100), the point (50, 200) gives 2. Equal x or
// equal y gives 0.
int Animations::getQuardent(eng::Vec2 p, eng::Vec2 q) {
    if (p.x < q.x && p.y < q.y) return 1;
    if (p.x > q.x) {
        if (p.y < q.y) return 2;
        if (p.y > q.y) return 3;
    }
    if (p.x < q.x && p.y > q.y) return 4;
    return 0;
}

void Animations::iMover(float factor, eng::Node* node, eng::Vec2 base, eng::Vec2 point) {
    node->stopAllActions();
    eng::Vec2 w = node->convertToWorldSpace(node->getPosition());
    int quadrant = getQuardent(w, point);
    if (quadrant == 0) {
        node->setPosition(w);
    } else {
        // A node standing on the frame's right or top edge would divide by zero: it stays put there.
        auto share = [factor](float to, float from, float edge) {
            return edge == from ? 0.f : factor * (to - from) / (edge - from);
        };
        // The offset from base reaches factor when point is at the edge. With factor 20, w.x = 320
        // and point.x = 480 it is 20 * 160 / 320 = 10.
        node->setPosition(base.x + share(point.x, w.x, 640.f), base.y + share(point.y, w.y, 960.f));
    }
    eng::log::debug("Animations", "quadrant %d", quadrant);
}

void Animations::changeTexture(eng::Sprite* sprite, const std::string& file) { sprite->setTexture(file); }

eng::Rect Animations::getChildRect(eng::Node* parent, eng::Node* child) {
    eng::Rect box = child->getBoundingBox();
    box.origin = parent->getNodeToParentTransform().apply(box.origin);
    return box;
}

void Animations::playAnimation(eng::Node* node, int count, const std::string& prefix, float secondsPerFrame,
                               unsigned loops, bool reverse) {
    // Also keeps a negative count from turning into a huge size in the reserve below.
    if (count <= 0) return;
    std::vector<std::string> frames;
    frames.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        frames.push_back(prefix + std::to_string(reverse ? count - 1 - i : i) + ".png");
    node->runAction(act::animate(std::move(frames), secondsPerFrame, loops, true));
}
