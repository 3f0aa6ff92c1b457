// Hands Box2D's contact callbacks to the "physics_contact" listeners of the scene in which the
// contact happens. Internal to the physics module.
#pragma once

#include <box2d/box2d.h>

#include <unordered_set>

namespace eng {

class PhysicsContactRouter : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    // Box2D re-enables every contact at each step, so a contact refused when it began is kept
    // off here until its bodies separate.
    std::unordered_set<b2Contact*> refused_;
};

}  // namespace eng
