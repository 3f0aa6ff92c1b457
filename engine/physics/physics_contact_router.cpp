#include "physics_contact_router.h"

#include <functional>
#include <optional>

#include "../core/director.h"
#include "../core/node.h"
#include "physics_body.h"
#include "physics_world.h"

namespace eng {

namespace {

PhysicsBody* bodyOf(b2Fixture* fixture) {
    return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

// Holds both nodes for as long as the callbacks run, since a callback may take either node,
// or both, out of the tree.
struct ContactParties {
    PhysicsBody* bodyA;
    PhysicsBody* bodyB;
    std::shared_ptr<Node> nodeA;
    std::shared_ptr<Node> nodeB;

    bool live() const { return bodyA->isLive() && bodyB->isLive(); }
};

std::optional<ContactParties> partiesOf(b2Contact* contact) {
    PhysicsBody* a = bodyOf(contact->GetFixtureA());
    PhysicsBody* b = bodyOf(contact->GetFixtureB());
    if (!a || !b || !a->isLive() || !b->isLive()) return std::nullopt;
    ContactParties parties{a, b, a->getNodeHandle(), b->getNodeHandle()};
    if (!parties.nodeA || !parties.nodeB) return std::nullopt;
    return parties;
}

// Calls `call` for each contact listener that hears this contact: those bound to a running
// node of the contact's own scene (two scenes with worlds run side by side during a fade), and
// those of fixed priority. Stops when a callback has removed one of the bodies.
template <class Call>
void forEachListener(const ContactParties& parties, Call call) {
    Scene* scene = parties.nodeA->getScene();
    auto listeners = Director::getInstance()->getEventDispatcher()->listenersFor("physics_contact");
    for (auto& base : listeners) {
        auto* listener = dynamic_cast<EventListenerPhysicsContact*>(base.get());
        if (!listener || !listener->isRegistered() || !listener->isEnabled()) continue;
        Node* owner = listener->getSceneGraphNode();
        if (owner && (!owner->isRunning() || owner->getScene() != scene)) continue;
        call(*listener);
        if (!parties.live()) return;
    }
}

PhysicsContact contactOf(const ContactParties& parties) {
    return {parties.nodeA.get(), parties.nodeB.get()};
}

using ContactQuestion = std::function<bool(PhysicsContact&)> EventListenerPhysicsContact::*;

// Asks every listener that hears the contact; false when any of them refused it.
bool everyListenerAccepts(const ContactParties& parties, ContactQuestion question) {
    bool accepted = true;
    forEachListener(parties, [&](EventListenerPhysicsContact& listener) {
        auto ask = listener.*question;  // a copy: the callback may replace itself
        PhysicsContact c = contactOf(parties);
        if (ask && !ask(c)) accepted = false;
    });
    return accepted;
}

}  // namespace

void PhysicsContactRouter::BeginContact(b2Contact* contact) {
    auto parties = partiesOf(contact);
    if (!parties) return;
    if (!everyListenerAccepts(*parties, &EventListenerPhysicsContact::onContactBegin)) {
        refused_.insert(contact);
        contact->SetEnabled(false);
    }
}

void PhysicsContactRouter::EndContact(b2Contact* contact) { refused_.erase(contact); }

void PhysicsContactRouter::PreSolve(b2Contact* contact, const b2Manifold*) {
    if (refused_.count(contact)) {
        contact->SetEnabled(false);
        return;
    }
    auto parties = partiesOf(contact);
    if (!parties) return;
    if (!everyListenerAccepts(*parties, &EventListenerPhysicsContact::onContactPreSolve))
        contact->SetEnabled(false);
}

void PhysicsContactRouter::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    auto parties = partiesOf(contact);
    if (!parties) return;
    forEachListener(*parties, [&](EventListenerPhysicsContact& listener) {
        auto onPostSolve = listener.onContactPostSolve;
        PhysicsContact c = contactOf(*parties);
        if (onPostSolve) onPostSolve(c);
    });
}

}  // namespace eng
