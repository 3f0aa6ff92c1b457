/*
 * Keeps a Box2D body and its scene node in agreement, converting points to metres and clockwise
 * degrees to counter-clockwise radians. Around a step, pullFromNode() brings node changes into the
 * body, and pushToNode() afterwards writes a dynamic body's result back and remembers it, so that
 * the next pull can tell a move by the game from the world's own.
 */
#include "physics_body.h"

#include <box2d/box2d.h>

#include <numbers>

#include "../core/node.h"

namespace eng {

namespace {

// About 57.3, so a node rotation of 90 becomes a body angle of about -1.571.
constexpr float kDegreesPerRadian = 180.f / std::numbers::pi_v<float>;

Vec2 worldPositionOf(const Node& node) {
    const Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

// Node rotation turns clockwise in degrees; Box2D turns counter-clockwise in radians.
float bodyAngleOf(const Node& node) { return -node.getRotation() / kDegreesPerRadian; }

}  // namespace

PhysicsBody::PhysicsBody(b2Body* body, std::weak_ptr<Node> node, Kind kind)
    : body_(body), node_(std::move(node)), kind_(kind) {}

// The lock ends on return, so the pointer does not keep the node alive; getNodeHandle() does.
Node* PhysicsBody::getNode() const { return node_.lock().get(); }

bool PhysicsBody::isLive() const { return !removed_ && !node_.expired(); }

Vec2 PhysicsBody::getVelocity() const {
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * kPointsPerMetre, v.y * kPointsPerMetre};
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    body_->SetLinearVelocity(b2Vec2(velocity.x / kPointsPerMetre, velocity.y / kPointsPerMetre));
}

Vec2 PhysicsBody::getPosition() const {
    b2Vec2 p = body_->GetPosition();
    return {p.x * kPointsPerMetre, p.y * kPointsPerMetre};
}

void PhysicsBody::pullFromNode() {
    auto node = node_.lock();
    if (!node) return;
    // Exact comparison works because the remembered values were read back from the node. Before
    // the first push written_ is false, so a new body always takes its node's place.
    bool movedByGame = !written_ || node->getPosition() != writtenPosition_ ||
                       node->getRotation() != writtenRotation_;
    if (kind_ == Kind::Dynamic && !movedByGame) return;

    Vec2 p = worldPositionOf(*node);
    b2Vec2 target(p.x / kPointsPerMetre, p.y / kPointsPerMetre);
    float angle = bodyAngleOf(*node);
    if (body_->GetPosition() == target && body_->GetAngle() == angle) return;
    body_->SetTransform(target, angle);
    // SetTransform does not wake a sleeping body, which would otherwise stay hanging where the
    // game put it.
    if (kind_ == Kind::Dynamic) body_->SetAwake(true);
}

void PhysicsBody::pushToNode() {
    auto node = node_.lock();
    if (!node || kind_ != Kind::Dynamic) return;
    b2Vec2 p = body_->GetPosition();
    Vec2 world(p.x * kPointsPerMetre, p.y * kPointsPerMetre);
    const Node* parent = node->getParent();
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    node->setRotation(-body_->GetAngle() * kDegreesPerRadian);
    writtenPosition_ = node->getPosition();
    writtenRotation_ = node->getRotation();
    written_ = true;
}

}  // namespace eng
