/*
 * Drives a physics world through falls, throws, removals and refusals, and checks where the nodes
 * end up and which contacts the listeners hear. The fixture builds a scene with physics, puts an
 * edge box on its layer and makes the scene the running one; tests then add boxes and listeners
 * and step the world by hand at 60 frames a second. The scene owns the layer and the layer owns
 * the nodes, so the raw pointers used here are good until the scene is torn down or the node is
 * removed.
 */
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/physics/physics_body.h"

namespace {

using namespace eng;

// With this centre and size the box spans x from 0 to 640 and y from 0 to 480. The border lies
// inside that span, so a box of side 40 rests with its centre at 3 + 20 = 23.
constexpr Vec2 kBoxCentre{320.f, 240.f};
constexpr Size kBoxSize{640.f, 480.f};
constexpr float kBorder = 3.f;
constexpr float kSide = 40.f;
constexpr float kFrame = 1.f / 60.f;
// Long enough for a box dropped from the top to stop bouncing (restitution 0.5).
constexpr float kSettle = 5.f;

// Which of the two nodes is reported as A is not something the tests rely on, so both orders
// match.
bool between(const PhysicsContact& contact, const Node* a, const Node* b) {
    return (contact.nodeA == a && contact.nodeB == b) || (contact.nodeA == b && contact.nodeB == a);
}

// Two falling boxes in a running scene held by an edge box of 640 x 480 centred at (320, 240).
class PhysicsWorldTest : public ::testing::Test {
protected:
    // Some tests call this again after TearDown to get a fresh world, so it must reassign the
    // scene, world, layer and edge. Pointers taken from an earlier round must not be used
    // afterwards.
    void SetUp() override {
        scene = createSceneWithPhysics();
        world = physicsWorldOf(scene.get());
        ASSERT_NE(world, nullptr);
        layer = Layer::create();
        scene->addChild(layer);
        auto edgeNode = Node::create();
        edgeNode->setPosition(kBoxCentre);
        layer->addChild(edgeNode);
        edge = edgeNode.get();
        ASSERT_NE(world->addEdgeBox(edge, kBoxSize, PhysicsMaterial{}, kBorder), nullptr);
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // The anchor is set to the middle so that the node's position is the centre of the box, which
    // the height checks depend on. The layer keeps the node alive after the local pointer goes.
    // Each call overwrites lastBody, so a test that needs the body must use it before adding
    // another box.
    Node* addBox(Vec2 at, PhysicsMaterial material = {}) {
        auto node = Node::create();
        node->setContentSize({kSide, kSide});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(at);
        layer->addChild(node);
        lastBody = world->addDynamicBox(node.get(), material);
        EXPECT_NE(lastBody, nullptr);
        return node.get();
    }
    // The listener is tied to the owner node, and the owner's place in the scene decides whether
    // it hears anything. Callbacks are filled in afterwards through the returned pointer.
    std::shared_ptr<EventListenerPhysicsContact> listen(Node* owner) {
        auto listener = EventListenerPhysicsContact::create();
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
        return listener;
    }
    // Steps in fixed frames and drops a partial one, so 5 seconds makes about 300 steps.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) world->step(kFrame);
    }

    std::shared_ptr<Scene> scene;
    PhysicsWorld* world = nullptr;
    std::shared_ptr<Layer> layer;
    Node* edge = nullptr;
    PhysicsBody* lastBody = nullptr;
};

TEST_F(PhysicsWorldTest, FallingBoxesCollideAndEveryCallbackHearsIt) {
    Node* lower = addBox({320.f, 100.f});
    Node* upper = addBox({320.f, 300.f});
    int begins = 0, preSolves = 0, postSolves = 0, withEdge = 0;
    auto listener = listen(layer.get());
    listener->onContactBegin = [&](PhysicsContact& c) {
        begins += between(c, lower, upper);
        withEdge += c.nodeA == edge || c.nodeB == edge;
        return true;
    };
    // The comma operator counts the contact first and then returns true, which accepts it.
    listener->onContactPreSolve = [&](PhysicsContact& c) { return preSolves += between(c, lower, upper), true; };
    listener->onContactPostSolve = [&](PhysicsContact& c) { postSolves += between(c, lower, upper); };

    run(kSettle);
    EXPECT_GE(begins, 1);
    EXPECT_GT(preSolves, 0);
    EXPECT_GT(postSolves, 0);
    EXPECT_GE(withEdge, 1);
    // Both rest on the floor of the edge box, one on the other, without turning.
    EXPECT_NEAR(lower->getPositionY(), kBorder + kSide / 2, 1.5f);
    // Centres of two stacked boxes are one side apart, 40 units, with 1.5 units of slack for the
    // solver.
    EXPECT_NEAR(upper->getPositionY() - lower->getPositionY(), kSide, 1.5f);
    EXPECT_NEAR(upper->getPositionX(), 320.f, 0.5f);
    EXPECT_NEAR(upper->getRotation(), 0.f, 0.5f);
}

TEST_F(PhysicsWorldTest, AnswersOfBeginAndPreSolveDecideWhetherBoxesMeet) {
    struct Case {
        const char* what;
        bool beginAnswer;
        bool preSolveAnswer;
        bool passThrough;
    };
    // A refused pair falls through each other and both land on the floor, so their centres end at
    // the same height and the gap is 0. An accepted pair stacks with a gap of 40.
    const Case cases[] = {
        {"both accept", true, true, false},
        {"pre-solve refuses", true, false, true},
        {"begin refuses for the whole contact", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already set up one scene, so it is torn down before each case builds
        // its own. Boxes and listeners from the previous case would otherwise disturb this one.
        TearDown();
        SetUp();
        Node* lower = addBox({320.f, 100.f});
        Node* upper = addBox({320.f, 300.f});
        // Only contacts between the two boxes are refused: the edge box still holds both.
        auto listener = listen(layer.get());
        // Contacts that are not between the two boxes get true whatever the case says. Refusing
        // those too would let the boxes drop through the floor.
        listener->onContactBegin = [&](PhysicsContact& k) { return !between(k, lower, upper) || c.beginAnswer; };
        listener->onContactPreSolve = [&](PhysicsContact& k) { return !between(k, lower, upper) || c.preSolveAnswer; };
        run(kSettle);
        float gap = upper->getPositionY() - lower->getPositionY();
        if (c.passThrough)
            EXPECT_NEAR(gap, 0.f, 1.5f);
        else
            EXPECT_NEAR(gap, kSide, 1.5f);
    }
}

TEST_F(PhysicsWorldTest, ThrownBoxStaysInsideTheEdgeBox) {
    // At 3000 units a second a box covers 3000 / 60 = 50 units in one frame, more than its own
    // side of 40 and far more than the border of 3. Checking for overlap only at the end of a
    // frame could miss the wall altogether.
    const Vec2 throws[] = {{3000.f, 0.f}, {-3000.f, 2000.f}, {0.f, 4000.f}, {2500.f, -2500.f}};
    for (Vec2 velocity : throws) {
        TearDown();
        SetUp();
        Node* box = addBox(kBoxCentre, PhysicsMaterial{0.1f, 0.9f, 0.f});
        lastBody->setVelocity(velocity);
        // The position is checked after every one of the 300 steps, since a box that left and came
        // back would pass a check made only at the end. It is the centre that must stay inside,
        // not the corners.
        for (int i = 0; i < 300; ++i) {
            world->step(kFrame);
            Vec2 p = box->getPosition();
            ASSERT_TRUE(p.x > 0.f && p.x < kBoxSize.width && p.y > 0.f && p.y < kBoxSize.height)
                << "thrown at (" << velocity.x << ", " << velocity.y << "), out at (" << p.x << ", " << p.y << ")";
        }
    }
}

TEST_F(PhysicsWorldTest, BodiesFollowTheirNodes) {
    Node* box = addBox({100.f, 100.f});
    run(2.f);
    // The game carries the box; it falls from where it was put.
    box->setPosition(500.f, 400.f);
    // One step is enough to show that the body took over the node's new place. The box must have
    // dropped a little from 400, but by less than 5 units, so it neither hangs there nor snaps
    // back.
    world->step(kFrame);
    EXPECT_NEAR(box->getPositionX(), 500.f, 0.1f);
    EXPECT_LT(box->getPositionY(), 400.f);
    EXPECT_GT(box->getPositionY(), 395.f);

    // The edge box follows its node: moved up while the box is high, the floor rises with it.
    edge->setPosition(kBoxCentre + Vec2(0.f, 100.f));
    // The lower edge moves from 0 to 100, still below the box, so the box comes to rest at 100 + 3
    // + 20 = 123.
    run(kSettle);
    EXPECT_NEAR(box->getPositionY(), 100.f + kBorder + kSide / 2, 1.5f);
}

TEST_F(PhysicsWorldTest, RemovedNodesLoseTheirBodies) {
    Node* kept = addBox({200.f, 100.f});
    Node* released = addBox({320.f, 100.f});
    Node* unlisted = addBox({440.f, 100.f});
    // Three boxes and the edge box.
    EXPECT_EQ(world->bodyCount(), 4u);

    // Two ways to lose a body: taking the node out of the tree, or dropping its bodies while the
    // node stays. Both must show in the count at once, before the next step.
    released->removeFromParent();
    world->removeBodiesOf(unlisted);
    EXPECT_EQ(world->bodyCount(), 2u);
    run(1.f);
    EXPECT_EQ(world->bodyCount(), 2u);
    EXPECT_LT(kept->getPositionY(), 100.f);
    // The comparison is exact because a node without a body is no longer moved by the world.
    EXPECT_EQ(unlisted->getPositionY(), 100.f);
}

TEST_F(PhysicsWorldTest, ACallbackMayRemoveANodeInContact) {
    Node* lower = addBox({320.f, 100.f});
    Node* upper = addBox({320.f, 300.f});
    int callsAfterRemoval = 0;
    bool removed = false;
    auto listener = listen(layer.get());
    listener->onContactBegin = [&](PhysicsContact& c) {
        // This check comes before the removal, so the contact that triggers the removal is not
        // counted as a late one. Afterwards upper serves only as an address to compare and must
        // not be dereferenced.
        if (removed) callsAfterRemoval += c.nodeA == upper || c.nodeB == upper;
        if (!removed && between(c, lower, upper)) {
            // Both the body and the node go while the world is in the middle of a step and still
            // reporting this very contact.
            world->removeBodiesOf(upper);
            upper->removeFromParent();
            removed = true;
        }
        return true;
    };
    listener->onContactPreSolve = [&](PhysicsContact& c) {
        callsAfterRemoval += removed && (c.nodeA == upper || c.nodeB == upper);
        return true;
    };
    run(kSettle);
    EXPECT_TRUE(removed);
    EXPECT_EQ(callsAfterRemoval, 0);
    // What remains is the edge box and the lower box.
    EXPECT_EQ(world->bodyCount(), 2u);
}

TEST_F(PhysicsWorldTest, ListenersOffTheStageHearNothing) {
    addBox({320.f, 100.f});
    // This node is never added to the scene, so its listener must stay silent although the box has
    // time to hit the floor.
    auto offStage = Node::create();
    int heard = 0;
    listen(offStage.get())->onContactBegin = [&](PhysicsContact&) { return ++heard, true; };
    run(2.f);
    EXPECT_EQ(heard, 0);
}

// During a fade both scenes' worlds step, but each scene hears only its own contacts.
TEST_F(PhysicsWorldTest, ContactsInAnotherScenesWorldAreNotHeardHere) {
    auto outgoing = createSceneWithPhysics();
    auto outgoingLayer = Layer::create();
    outgoing->addChild(outgoingLayer);
    auto outgoingEdge = Node::create();
    outgoingEdge->setPosition(kBoxCentre);
    outgoingLayer->addChild(outgoingEdge);
    auto outgoingBox = Node::create();
    outgoingBox->setContentSize({kSide, kSide});
    outgoingBox->setPosition(kBoxCentre);
    outgoingLayer->addChild(outgoingBox);
    PhysicsWorld* outgoingWorld = physicsWorldOf(outgoing.get());
    outgoingWorld->addEdgeBox(outgoingEdge.get(), kBoxSize, {}, kBorder);
    outgoingWorld->addDynamicBox(outgoingBox.get(), {});
    // The Director is running the fixture's scene, so this one is entered by hand and has to be
    // left by hand at the end.
    outgoing->onEnter();

    Node* box = addBox({320.f, 100.f});
    int heardOwn = 0, heardOther = 0;
    // The second counter would rise if contacts from the other world reached this scene's
    // listener.
    listen(layer.get())->onContactBegin = [&](PhysicsContact& c) {
        heardOwn += c.nodeA == box || c.nodeB == box;
        heardOther += c.nodeA == outgoingBox.get() || c.nodeB == outgoingBox.get();
        return true;
    };
    for (int i = 0; i < 120; ++i) {
        world->step(kFrame);
        outgoingWorld->step(kFrame);
    }
    EXPECT_GE(heardOwn, 1);
    EXPECT_EQ(heardOther, 0);
    // Shows that the other world really moved: its box fell from 240 to below 140. Without this, a
    // world that stood still would also give no foreign contacts.
    EXPECT_LT(outgoingBox->getPositionY(), kBoxCentre.y - 100.f);
    outgoing->onExit();
}

TEST_F(PhysicsWorldTest, TheFrameStepsTheRunningScenesWorld) {
    Node* box = addBox({320.f, 300.f});
    // Goes through the Director instead of stepping the world directly, so the fall proves that a
    // frame drives the running scene's physics.
    for (int i = 0; i < 30; ++i) Director::getInstance()->step(kFrame);
    EXPECT_LT(box->getPositionY(), 300.f - 30.f);
}

TEST_F(PhysicsWorldTest, BodiesThatCannotBeMadeAreRefused) {
    auto empty = Node::create();
    layer->addChild(empty);
    EXPECT_EQ(world->addDynamicBox(nullptr, {}), nullptr);
    // This node was given no content size, so there is nothing to make a box from.
    EXPECT_EQ(world->addDynamicBox(empty.get(), {}), nullptr);
    EXPECT_EQ(world->addEdgeBox(nullptr, kBoxSize, {}, kBorder), nullptr);
    EXPECT_EQ(world->addEdgeBox(empty.get(), {0.f, 100.f}, {}, kBorder), nullptr);
    // A border of 50 on both sides of a 100 wide box leaves 100 - 2 * 50 = 0 units inside.
    EXPECT_EQ(world->addEdgeBox(empty.get(), {100.f, 100.f}, {}, 50.f), nullptr);  // all border
    // The one body is the fixture's edge box, so a refused call leaves nothing behind.
    EXPECT_EQ(world->bodyCount(), 1u);
}

TEST(PhysicsScene, OnlyScenesMadeWithPhysicsHaveAWorld) {
    // The temporary scene dies at the end of the statement, so the pointer is good for nothing
    // beyond this comparison with null.
    EXPECT_NE(physicsWorldOf(createSceneWithPhysics().get()), nullptr);
    EXPECT_EQ(physicsWorldOf(Scene::create().get()), nullptr);
    EXPECT_EQ(physicsWorldOf(nullptr), nullptr);
}

}  // namespace
