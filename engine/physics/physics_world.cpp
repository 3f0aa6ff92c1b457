#include "physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../core/log.h"
#include "physics_body.h"
#include "physics_contact_router.h"

namespace eng {

namespace {

// The frame is cut into equal substeps no longer than this, so a slow frame does not let
// bodies tunnel; a stall longer than kMaxSubsteps substeps is simulated in coarser steps.
constexpr float kLongestSubstep = 1.f / 60.f;
constexpr int kMaxSubsteps = 8;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kEarthGravity = 9.8f;  // metres per second squared

b2Vec2 toMetres(Vec2 points) { return {points.x / kPointsPerMetre, points.y / kPointsPerMetre}; }

b2FixtureDef fixtureOf(const PhysicsMaterial& material, const b2Shape* shape) {
    b2FixtureDef def;
    def.shape = shape;
    def.density = material.density;
    def.restitution = material.restitution;
    def.friction = material.friction;
    return def;
}

}  // namespace

std::shared_ptr<EventListenerPhysicsContact> EventListenerPhysicsContact::create() {
    return std::make_shared<EventListenerPhysicsContact>();
}

struct PhysicsWorld::Impl {
    // The router outlives the world that calls it.
    PhysicsContactRouter router;
    b2World world{b2Vec2(0.f, -kEarthGravity)};
    std::vector<std::unique_ptr<PhysicsBody>> bodies;

    Impl() { world.SetContactListener(&router); }

    PhysicsBody* adopt(b2Body* body, Node* node, PhysicsBody::Kind kind) {
        bodies.push_back(std::make_unique<PhysicsBody>(body, node->weakHandle(), kind));
        PhysicsBody* added = bodies.back().get();
        body->GetUserData().pointer = reinterpret_cast<uintptr_t>(added);
        added->pullFromNode();
        return added;
    }

    // Bodies whose node has gone, or whose removal was asked for during a step.
    void sweep() {
        std::erase_if(bodies, [this](const std::unique_ptr<PhysicsBody>& body) {
            if (body->isLive()) return false;
            world.DestroyBody(body->box2dBody());
            return true;
        });
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(toMetres(g)); }

void PhysicsWorld::step(float dt) {
    // A contact callback cannot step the world that is calling it.
    if (!(dt > 0.f) || impl_->world.IsLocked()) return;
    impl_->sweep();
    for (auto& body : impl_->bodies) body->pullFromNode();

    int substeps = std::clamp(static_cast<int>(std::ceil(dt / kLongestSubstep)), 1, kMaxSubsteps);
    float h = dt / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        impl_->world.Step(h, kVelocityIterations, kPositionIterations);
        // A contact callback may have removed a node; its body must not collide on.
        impl_->sweep();
    }
    for (auto& body : impl_->bodies) body->pushToNode();
}

PhysicsBody* PhysicsWorld::addEdgeBox(Node* node, Size size, PhysicsMaterial material,
                                      float borderWidth) {
    // The border is the wall's thickness inside the outline, so bodies rest that far in.
    float border = std::max(0.f, borderWidth);
    Size inner(size.width - 2.f * border, size.height - 2.f * border);
    if (!node || node->weakHandle().expired() || !(inner.width > 0.f) || !(inner.height > 0.f)) {
        log::warn("physics", "edge box refused: no shared node, or nothing inside its border");
        return nullptr;
    }
    if (impl_->world.IsLocked()) {
        log::warn("physics", "edge box refused: the world is stepping");
        return nullptr;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    b2Body* body = impl_->world.CreateBody(&def);

    // Clockwise, so that each edge's normal (to the right of its direction) points inward and
    // the one-sided chain holds bodies in rather than out.
    float hw = inner.width / 2.f / kPointsPerMetre;
    float hh = inner.height / 2.f / kPointsPerMetre;
    const b2Vec2 corners[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    b2ChainShape chain;
    chain.CreateLoop(corners, 4);
    b2FixtureDef fixture = fixtureOf(material, &chain);
    body->CreateFixture(&fixture);
    return impl_->adopt(body, node, PhysicsBody::Kind::Static);
}

PhysicsBody* PhysicsWorld::addDynamicBox(Node* node, PhysicsMaterial material) {
    if (!node || node->weakHandle().expired()) {
        log::warn("physics", "dynamic box refused: the node is not shared");
        return nullptr;
    }
    float w = node->getContentSize().width * std::fabs(node->getScaleX()) / kPointsPerMetre;
    float h = node->getContentSize().height * std::fabs(node->getScaleY()) / kPointsPerMetre;
    if (w < b2_linearSlop || h < b2_linearSlop || impl_->world.IsLocked()) {
        log::warn("physics", "dynamic box refused: too small, or the world is stepping");
        return nullptr;
    }
    b2BodyDef def;
    def.type = b2_dynamicBody;
    b2Body* body = impl_->world.CreateBody(&def);

    // The body's origin is the node's position (its anchor); the box covers the content.
    Vec2 anchor = node->getAnchorPoint();
    b2Vec2 centre((0.5f - anchor.x) * w, (0.5f - anchor.y) * h);
    b2PolygonShape box;
    box.SetAsBox(w / 2.f, h / 2.f, centre, 0.f);
    b2FixtureDef fixture = fixtureOf(material, &box);
    body->CreateFixture(&fixture);
    return impl_->adopt(body, node, PhysicsBody::Kind::Dynamic);
}

void PhysicsWorld::removeBodiesOf(Node* node) {
    if (!node) return;
    for (auto& body : impl_->bodies)
        if (body->getNode() == node) body->removed_ = true;
    if (!impl_->world.IsLocked()) impl_->sweep();
}

size_t PhysicsWorld::bodyCount() const {
    return static_cast<size_t>(std::count_if(impl_->bodies.begin(), impl_->bodies.end(),
                                             [](auto& body) { return body->isLive(); }));
}

std::shared_ptr<Scene> createSceneWithPhysics() {
    auto scene = Scene::create();
    scene->addExtension(std::make_shared<PhysicsWorld>());
    return scene;
}

PhysicsWorld* physicsWorldOf(Scene* scene) {
    return scene ? scene->getExtension<PhysicsWorld>() : nullptr;
}

}  // namespace eng
