// A Box2D world per scene that asks for one, stepped with the frame as a scene extension.
// Bodies are attached to nodes; contact listeners are event listeners bound to a node
// (EventDispatcher, custom name "physics_contact").
#pragma once

#include <functional>
#include <memory>

#include "../core/math.h"
#include "../core/scene.h"
#include "../input/event_dispatcher.h"

namespace eng {

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

class PhysicsBody;

struct PhysicsContact {
    Node* nodeA = nullptr;
    Node* nodeB = nullptr;
};

class EventListenerPhysicsContact : public EventListenerCustom {
public:
    static std::shared_ptr<EventListenerPhysicsContact> create();
    EventListenerPhysicsContact() : EventListenerCustom("physics_contact") {}
    std::function<bool(PhysicsContact&)> onContactBegin;
    // Answer false to let the bodies pass through each other this step.
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;
};

class PhysicsWorld : public SceneExtension {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    void step(float dt) override;
    void setGravity(Vec2 g);

    // A static edge box of the given size centred on the node, wound so that it holds bodies in.
    // The border is the wall's thickness inside the outline. Bodies leave the world with their
    // node; the returned pointers are valid until then (or until removeBodiesOf).
    PhysicsBody* addEdgeBox(Node* node, Size size, PhysicsMaterial material, float borderWidth);
    // A dynamic box body the size of the node's content (tests and simple props).
    PhysicsBody* addDynamicBox(Node* node, PhysicsMaterial material);
    void removeBodiesOf(Node* node);
    size_t bodyCount() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A scene with a physics world.
std::shared_ptr<Scene> createSceneWithPhysics();
PhysicsWorld* physicsWorldOf(Scene* scene);

}  // namespace eng
