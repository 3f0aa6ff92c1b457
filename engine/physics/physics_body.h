// A Box2D body tied to a node of the scene graph. Everything here is in design points; the
// world works in metres, kPointsPerMetre to the metre, where Box2D's solver is at its best.
#pragma once

#include <memory>

#include "../core/math.h"

class b2Body;

namespace eng {

class Node;

constexpr float kPointsPerMetre = 32.f;

class PhysicsBody {
public:
    enum class Kind { Static, Dynamic };

    PhysicsBody(b2Body* body, std::weak_ptr<Node> node, Kind kind);

    // Null once the node is gone.
    Node* getNode() const;
    std::shared_ptr<Node> getNodeHandle() const { return node_.lock(); }
    Kind getKind() const { return kind_; }
    // Points per second.
    Vec2 getVelocity() const;
    void setVelocity(Vec2 velocity);
    // The body's origin in the world, in points.
    Vec2 getPosition() const;

    b2Body* box2dBody() const { return body_; }

    // False once the node is gone or removal was asked for: such a body takes no more part.
    bool isLive() const;

private:
    friend class PhysicsWorld;

    // Static bodies follow their node; a dynamic body is carried to its node only when the
    // game has moved the node since the last step.
    void pullFromNode();
    void pushToNode();

    b2Body* body_;
    std::weak_ptr<Node> node_;
    Kind kind_;
    // Set when removal was asked for while the world was stepping; the body goes after the step.
    bool removed_ = false;
    // What the world last wrote to the node: anything else means the game moved the node.
    Vec2 writtenPosition_;
    float writtenRotation_ = 0.f;
    bool written_ = false;
};

}  // namespace eng
