/*
 * Implements the scene tree: owned children with a plain pointer back to the parent, cached local
 * transforms, cascading opacity and colour, and the notifications that take a node on and off the
 * stage. running_ ties these together: onEnter() and onExit() set it down the tree and resume or
 * pause actions and schedules, while insertChild(), runAction() and the schedule calls consult it.
 * Actions, timers and listeners live in the Director's services, which know the node by plain
 * pointer, so the destructor has to deregister it. Drawing goes through visit(), which hands
 * transform, opacity and colour from parent to child.
 */
#include "node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../input/event_dispatcher.h"
#include "action.h"
#include "director.h"
#include "log.h"
#include "scene.h"
#include "scheduler.h"
#include "trace.h"

namespace eng {

namespace {
// Ties in z-order keep the order of arrival; one counter for all nodes is enough for that.
unsigned g_arrival = 0;
// Raised by adding, removing and z-order changes; moving, hiding or recolouring a node leaves it
// alone.
uint64_t g_treeRevision = 0;
// The control character keeps this key apart from ordinary names given to schedule(). The hex
// escape ends at the 'u'; a word starting with a to f would be read into it.
const std::string kUpdateKey = "\x01update";

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.f; }

// A child's opacity or colour channel as its parent's lets it show.
uint8_t cascade(uint8_t own, uint8_t parent) { return uint8_t(unsigned(own) * parent / 255u); }

// Each channel is scaled by parent / 255 and rounded down: 200 under 128 gives 25600 / 255 = 100,
// and a parent at 255 changes nothing.
Color3B cascade(Color3B own, Color3B parent) {
    return {cascade(own.r, parent.r), cascade(own.g, parent.g), cascade(own.b, parent.b)};
}
}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

uint64_t Node::treeRevision() { return g_treeRevision; }

Node::Node() = default;

// Whatever refers to this node by plain pointer is told here, so nothing calls into it later.
Node::~Node() {
    auto* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child held elsewhere outlives this node, and its parent_ would otherwise point at freed
    // memory.
    for (auto& child : children_) child->parent_ = nullptr;
}

// --- hierarchy ---------------------------------------------------------------------------------

Node* Node::addChild(std::shared_ptr<Node> child) {
    int z = child ? child->localZ_ : 0;
    return addChild(std::move(child), z);
}

Node* Node::addChild(std::shared_ptr<Node> child, int localZOrder) {
    Node* raw = child.get();
    insertChild(std::move(child), localZOrder);
    return raw;
}

Node* Node::addChild(std::shared_ptr<Node> child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    return addChild(std::move(child), localZOrder);
}

Node* Node::addChild(std::shared_ptr<Node> child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    return addChild(std::move(child), localZOrder);
}

void Node::insertChild(std::shared_ptr<Node> child, int localZOrder) {
    if (!child) {
        log::error("node", "null child added to %s", name_.c_str());
        return;
    }
    if (child->parent_) {
        log::error("node", "child %s already has a parent", child->name_.c_str());
        return;
    }
    // Climbs from this node to the root: adding the node itself or its root below it would close a
    // cycle of owners, on which the loops along parent_ would not end.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child.get()) {
            log::error("node", "child %s would contain itself", child->name_.c_str());
            return;
        }
    }
    Node* raw = child.get();
    raw->parent_ = this;
    raw->localZ_ = localZOrder;
    // A new number at every insertion, so a child taken out and added again comes after its equals
    // in z-order.
    raw->arrival_ = ++g_arrival;
    children_.push_back(std::move(child));
    markChildrenUnsorted();
    ++g_treeRevision;
    if (running_) {
        raw->onEnter();
        // The incoming scene of a fade tells its children when the fade ends.
        auto* director = Director::getInstance();
        // finishFade() sends its notification to the incoming scene only, so children added to the
        // outgoing scene or the notification node are told at once.
        bool fadingIn = director->isInTransition() && getScene() == director->getRunningScene();
        if (!fadingIn && raw->parent_ == this) raw->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(), [child](auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    std::shared_ptr<Node> keep = *it;  // alive until the notifications are over
    // The child keeps its parent_ during these calls, so its handlers can still find their scene.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions and schedules stay paused by onExit(), and go on when the node
    // is added to a running parent again.
    if (cleanup) child->cleanup();
    // The notifications may have moved things around: look again.
    it = std::find(children_.begin(), children_.end(), keep);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    markChildrenUnsorted();
    ++g_treeRevision;
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // A copy, as removeChild() erases from children_. Children that the notifications add
    // meanwhile are not in it and stay.
    auto children = children_;
    for (auto& child : children)
        if (child->parent_ == this) removeChild(child.get(), cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child && child->parent_ == this) child->setLocalZOrder(localZOrder);
}

void Node::setLocalZOrder(int z) {
    // arrival_ is kept: of two children at 0, the first, moved to 5 and back to 0, is again drawn
    // before the second.
    localZ_ = z;
    if (parent_) parent_->markChildrenUnsorted();
    ++g_treeRevision;
}

const std::vector<Node*>& Node::sortedChildren() const {
    // Rebuilt only when asked for after a change. Children with z and arrival (0, 7), (-1, 9) and
    // (0, 2) come out with arrivals 9, 2, 7. The list holds plain pointers and owns nothing.
    if (sortedDirty_) {
        sorted_.clear();
        for (auto& c : children_) sorted_.push_back(c.get());
        std::stable_sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
            return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
        });
        sortedDirty_ = false;
    }
    return sorted_;
}

Node* Node::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Depth first: a match deep inside the first child is found before the second child itself is
// looked at.
Node* Node::findDescendant(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* found = c->findDescendant(name)) return found;
    }
    return nullptr;
}

// --- geometry ----------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
    position_ = p;
    // Only the node's own matrix is cached, and world transforms are multiplied afresh, so
    // descendants need no marking.
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    size_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

// position · rotation · skew · scale · (−anchor): a point of the content is moved off the
// anchor, scaled, skewed, turned (clockwise for positive degrees, y pointing up) and placed.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    float cr = 1.f, sr = 0.f;
    if (rotation_ != 0.f) {
        cr = std::cos(radians(rotation_));
        sr = std::sin(radians(rotation_));
    }
    float kx = skewX_ != 0.f ? std::tan(radians(skewX_)) : 0.f;
    float ky = skewY_ != 0.f ? std::tan(radians(skewY_)) : 0.f;
    // Columns of skew · scale: (sx, ky·sx) and (kx·sy, sy); then the rotation
    // (x, y) -> (x·cos + y·sin, −x·sin + y·cos).
    float m00 = scaleX_, m10 = ky * scaleX_, m01 = kx * scaleY_, m11 = scaleY_;
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0) goes
    // to (0, -1): right turns to down.
    t.a = cr * m00 + sr * m10;
    t.b = -sr * m00 + cr * m10;
    t.c = cr * m01 + sr * m11;
    t.d = -sr * m01 + cr * m11;
    Vec2 anchor = getAnchorPointInPoints();
    // Makes the anchor land on position_. With position (100, 50), anchor (20, 10) and scale 2 the
    // offset is (60, 30), and the anchor maps to (60 + 40, 30 + 20).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each parent is applied after what lies below it. The climb is repeated on every call, so
    // keep the result when converting many points.
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch& touch) const { return convertToNodeSpace(touch.getLocation()); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.f, 0.f, size_.width, size_.height));
}

// --- appearance --------------------------------------------------------------------------------

bool Node::tracesAppearance() const {
    if (!running_ || name_.empty() || !trace::hasListeners()) return false;
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // The screen fading out is leaving: what it still changes is no longer what the player follows.
    Director* director = Director::getInstance();
    return root == director->getRunningScene() || root == director->getNotificationNode();
}

void Node::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (tracesAppearance()) trace::emit("visible", {{"node", name_}, {"value", v}});
}

void Node::setColor(Color3B c) {
    bool changed = color_ != c;
    color_ = c;
    tracedColor_ = c;
    if (changed && tracesAppearance()) trace::emit("colour", {{"node", name_}, {"value", colourText(c)}});
}

// In-between colours (atKey false) are stored silently, and a key reports its colour once. The
// comparison is with tracedColor_ because color_ has already moved through the in-between values:
// from white to black only the 0,0,0 at the key is traced, and later key calls with black add
// nothing.
void Node::tweenColor(Color3B c, bool atKey) {
    color_ = c;
    if (!atKey || tracedColor_ == c) return;
    tracedColor_ = c;
    if (tracesAppearance()) trace::emit("colour", {{"node", name_}, {"value", colourText(c)}});
}

// Multiplies from the node upwards, rounding down each time: 200 under two parents at 128 gives
// 100, then 50. visit() multiplies from the root down, so the two can differ by rounding.
uint8_t Node::getDisplayedOpacity() const {
    uint8_t o = opacity_;
    for (const Node* p = parent_; p; p = p->parent_) o = cascade(o, p->opacity_);
    return o;
}

Color3B Node::getDisplayedColor() const {
    Color3B c = color_;
    for (const Node* p = parent_; p; p = p->parent_) c = cascade(c, p->color_);
    return c;
}

// --- life on the stage -------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are told, so that a child added here by one of their handlers enters
    // through insertChild() and is not missed.
    running_ = true;
    auto* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    // A child added or removed by another child's notification is handled by addChild or
    // removeChild: walk a copy and skip those that have left.
    auto children = children_;
    for (auto& c : children)
        if (c->parent_ == this && running_) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    auto children = children_;
    for (auto& c : children)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    auto children = children_;
    for (auto& c : children)
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    running_ = false;
    auto* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    auto children = children_;
    // A handler may put this node back on the stage; the remaining children must then not be told
    // to leave.
    for (auto& c : children)
        if (c->parent_ == this && !running_) c->onExit();
}

void Node::cleanup() {
    // Removes for good what onExit() only paused, through the whole subtree; onEnter() does not
    // bring it back.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    auto children = children_;
    for (auto& c : children)
        if (c->parent_ == this) c->cleanup();
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Null when the root is not a Scene, as in a detached branch or under a plain notification
    // node.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- actions and schedules -----------------------------------------------------------------------

Action* Node::runAction(std::shared_ptr<Action> action) {
    Action* raw = action.get();
    // A node off the stage gets its action paused, and onEnter() resumes it. The returned pointer
    // owns nothing.
    Director::getInstance()->getActionManager()->addAction(std::move(action), this, !running_);
    return raw;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0.f,
                                                      Scheduler::kRepeatForever, 0.f, !running_, kUpdateKey);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unschedule(kUpdateKey, this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, Scheduler::kRepeatForever,
                                                      0.f, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, 0.f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// --- drawing -----------------------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const AffineTransform& parentToWorld, const DrawState& parentState) {
    if (!visible_) return;
    DrawState state{cascade(opacity_, parentState.opacity), cascade(color_, parentState.color)};
    if (state.opacity == 0) return;  // opacity cascades: nothing below can show either
    AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // order refers to the cached list, so nothing called from here may add, remove or reorder this
    // node's children.
    const auto& order = sortedChildren();
    size_t i = 0;
    // Children below 0 go behind the node's own drawing: with z of -1, 0 and 3 the order is -1,
    // the node, 0, 3.
    for (; i < order.size() && order[i]->localZ_ < 0; ++i) order[i]->visit(queue, toWorld, state);
    draw(queue, toWorld, state);
    for (; i < order.size(); ++i) order[i]->visit(queue, toWorld, state);
}

// A plain node draws nothing itself and serves to group, place and tint its children.
void Node::draw(RenderQueue&, const AffineTransform&, const DrawState&) {}

}  // namespace eng
