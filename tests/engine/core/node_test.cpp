/*
 * Checks the node tree: how transforms, colour and opacity combine from parent to child, the order
 * in which nodes draw and are found, and what happens to a node's callbacks, timers and listeners
 * as it joins or leaves the stage. Tests of pure geometry or tree structure use loose nodes. Those
 * about time or running state add nodes to the fixture's scene and let frames pass.
 */
#include "engine/core/node.h"

#include "engine/core/action.h"
#include "engine/input/event_dispatcher.h"
#include "stage.h"

namespace eng::testing {
namespace {

using NodeTest = Stage;

struct TransformCase {
    const char* what;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation, skewX, skewY;
    // The expected axis-aligned box in the parent's space, as its lowest corner followed by its
    // size.
    Rect box;
};

TEST_F(NodeTest, BoundingBoxFollowsPositionAnchorScaleRotationAndSkew) {
    // The anchor is the fixed point of scaling and rotation. Scaled case: x starts at 50 - 0.5 *
    // 10 * 2 = 40 and y at 50 - 0.5 * 10 * 3 = 35. Quarter turn: the corner (20, 0) goes to (0,
    // -20) and (0, 10) to (10, 0), so the box spans 0 to 10 in x and -20 to 0 in y. A skew of 45
    // degrees moves the far edge by 10 * tan 45 = 10, which doubles that side.
    const TransformCase cases[] = {
        {"anchor centred", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, 0, 0, {90, 45, 20, 10}},
        {"scaled about the anchor", {50, 50}, {0.5f, 0.5f}, {10, 10}, 2, 3, 0, 0, 0, {40, 35, 20, 30}},
        {"a quarter turn clockwise", {0, 0}, {0, 0}, {20, 10}, 1, 1, 90, 0, 0, {0, -20, 10, 20}},
        {"half a turn about the centre", {10, 10}, {0.5f, 0.5f}, {20, 10}, 1, 1, 180, 0, 0, {0, 5, 20, 10}},
        {"skewed along x", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 45, 0, {0, 0, 20, 10}},
        {"skewed along y", {0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 0, 45, {0, 0, 10, 20}},
        {"mirrored", {0, 0}, {0, 0}, {10, 10}, -1, 1, 0, 0, 0, {-10, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Node::create();
        node->setContentSize(c.size);
        node->setAnchorPoint(c.anchor);
        node->setPosition(c.position);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        node->setSkewX(c.skewX);
        node->setSkewY(c.skewY);
        expectNear(node->getBoundingBox(), c.box);
    }
}

TEST_F(NodeTest, RotationTurnsClockwiseAfterScaling) {
    auto node = Node::create();
    node->setScale(2.f, 1.f);
    node->setRotation(90.f);
    node->setPosition(5.f, 5.f);
    // (1, 0) stretched to (2, 0), turned clockwise to (0, -2), then placed.
    expectNear(node->convertToWorldSpace({1, 0}), {5, 3});
    // Scaling along x leaves (0, 1) alone; the clockwise turn takes it to (1, 0), and the position
    // moves it to (6, 5).
    expectNear(node->convertToWorldSpace({0, 1}), {6, 5});
}

TEST_F(NodeTest, PointsSurviveTheTripToWorldSpaceAndBack) {
    auto parent = Node::create();
    parent->setPosition(200, 300);
    parent->setRotation(30);
    // Uneven scaling above a rotated child shears the child's space, so the way back needs a true
    // matrix inverse and not just the opposite angle and scale.
    parent->setScale(1.5f, 0.5f);
    parent->setContentSize({100, 100});
    parent->setAnchorPoint({0.5f, 0.5f});
    auto child = Node::create();
    child->setPosition(10, -20);
    child->setSkewX(15);
    child->setRotation(-70);
    parent->addChild(child);
    scene->addChild(parent);

    for (Vec2 p : {Vec2(0, 0), Vec2(12.5f, -3), Vec2(-40, 90)}) {
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
    }
    // Touches arrive in design space and land in node space like any other world point.
    Touch touch;
    touch.location = {320, 480};
    expectNear(child->convertTouchToNodeSpace(touch), child->convertToNodeSpace({320, 480}));
}

TEST_F(NodeTest, OpacityAndColourCascadeToDescendants) {
    auto parent = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    // Set after the tree is built, so the values have to reach descendants that are already
    // attached.
    parent->setOpacity(128);
    child->setOpacity(128);
    parent->setColor({255, 128, 0});
    child->setColor({128, 255, 255});

    // 128 * 128 / 255 is 64.25, stored as 64. The grandchild keeps its own full opacity and so
    // shows the same value.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    // Channels multiply separately: red 255 * 128 / 255 = 128, green 128 * 255 / 255 = 128, and
    // blue stays 0.
    EXPECT_EQ(grandchild->getDisplayedColor(), (Color3B{128, 128, 0}));
    EXPECT_EQ(parent->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ChildrenDrawByZOrderThenArrivalWithNegativesBeforeTheParent) {
    std::vector<std::string> journal;
    auto parent = std::make_shared<RecordingNode>("parent", journal);
    // Equal z values test the tie-break: b and e share -1, a and d share 1, and within each pair
    // the one added first draws first.
    const std::pair<const char*, int> children[] = {{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", -1}};
    for (auto [name, z] : children) parent->addChild(std::make_shared<RecordingNode>(name, journal), z);
    // An invisible child leaves no draw entry, although its z would put it last.
    parent->addChild(std::make_shared<RecordingNode>("hidden", journal), 2)->setVisible(false);

    RenderQueue queue;
    parent->visit(queue, AffineTransform::identity(), DrawState{});
    EXPECT_EQ(journal, (std::vector<std::string>{"b:draw", "e:draw", "parent:draw", "c:draw", "a:draw", "d:draw"}));

    journal.clear();
    // Moving b from -1 to 5 takes it from before the parent to the very end, so the order must be
    // worked out again after an earlier visit.
    parent->reorderChild(parent->getChildByName("b"), 5);
    parent->visit(queue, AffineTransform::identity(), DrawState{});
    EXPECT_EQ(journal, (std::vector<std::string>{"e:draw", "parent:draw", "c:draw", "a:draw", "d:draw", "b:draw"}));
}

TEST_F(NodeTest, FindDescendantWalksPreOrderInArrivalOrder) {
    auto root = Node::create();
    auto first = Node::create();
    auto deep = Node::create();
    auto second = Node::create();
    first->setName("first");
    deep->setName("target");
    deep->setTag(1);
    second->setName("target");
    first->addChild(deep);
    // The z values are the reverse of the order of adding, so a search that followed draw order
    // would reach second before first.
    root->addChild(first, 5);
    root->addChild(second, -5);

    // The search goes down into first's subtree before it looks at second, so it finds the deeper
    // node. getChildByName looks at direct children and finds second.
    EXPECT_EQ(root->findDescendant("target"), deep.get());
    EXPECT_EQ(root->getChildByName("target"), second.get());
    EXPECT_EQ(root->findDescendant("nobody"), nullptr);
    EXPECT_EQ(deep->getScene(), nullptr);
}

TEST_F(NodeTest, AddingToARunningParentEntersAndRemovingWithCleanupStopsEverything) {
    std::vector<std::string> journal;
    auto node = std::make_shared<RecordingNode>("n", journal);
    int calls = 0;
    // The action, the timer and the touch listener are all attached while the node is off stage,
    // so removal has one of each kind to clean up.
    node->runAction(act::sequence({act::delay(0.1f), act::call([&] { ++calls; })}));
    node->schedule([&](float) { ++calls; }, 0.f, "tick");
    auto listener = EventListenerTouchOneByOne::create();
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node.get());

    scene->addChild(node);
    EXPECT_TRUE(node->isRunning());
    EXPECT_EQ(node->getScene(), scene.get());
    EXPECT_EQ(journal, (std::vector<std::string>{"n:enter", "n:entered"}));

    journal.clear();
    node->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"n:leaving", "n:exit"}));
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(listener->isRegistered());
    // Ten frames are well over the 0.1 s delay, and the timer would fire on each of them, so any
    // survivor would raise the count.
    frames(10);
    EXPECT_EQ(calls, 0);
}

class Ticking : public Node {
public:
    // Adds up the time it is given, so the total divided by the frame length tells how many
    // updates ran.
    void update(float dt) override { seconds += dt; }
    float seconds = 0.f;
};

TEST_F(NodeTest, UpdateRunsEveryFrameWhileOnStage) {
    auto node = std::make_shared<Ticking>();
    node->scheduleUpdate();
    // Off stage the scheduled update waits; these three frames add nothing.
    frames(3);
    scene->addChild(node);
    frames(3);
    // Without cleanup the update stays scheduled but stops running while the node is off stage.
    node->removeFromParent(false);
    frames(3);
    EXPECT_NEAR(node->seconds, 3 * kFrame, 1e-6f);
    scene->addChild(node);
    // Back on stage the update would run again, so the unchanged total below shows that
    // unscheduling works.
    node->unscheduleUpdate();
    frames(3);
    EXPECT_NEAR(node->seconds, 3 * kFrame, 1e-6f);
}

TEST_F(NodeTest, AChildOutlivesItsParentWithoutADanglingLink) {
    auto child = Node::create();
    {
        // The parent dies at the end of this block while the test still holds the child, so the
        // parent must clear the child's link to it on the way out.
        auto parent = Node::create();
        parent->addChild(child);
    }
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, RefusesToAdoptANodeTwiceOrItsOwnAncestor) {
    auto a = Node::create();
    auto b = Node::create();
    a->addChild(b);
    // b is already a's child, so accepting this would close a cycle in the tree.
    b->addChild(a);
    auto other = Node::create();
    other->addChild(b);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), a.get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // One error for each refused call, which needs the count to start at zero for the test.
    EXPECT_EQ(log::errorCount(), 2u);
}

}  // namespace
}  // namespace eng::testing
