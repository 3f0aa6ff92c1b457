/*
 * Checks how a written target is turned into a node or a point on the screen. A small tree with
 * several nodes of the same name makes the search order visible, since only one of them can be the
 * right answer. The tests go from the bare path search, through the choice of which root to
 * search, to the conversion of a node into design coordinates. The director is one shared object,
 * so the fixture resets it on both sides of each test.
 */
#include "engine/automation/target.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace eng {
namespace {

std::shared_ptr<Node> named(const std::string& name, Vec2 at = {}, Size size = {}) {
    auto node = Node::create();
    node->setName(name);
    node->setPosition(at);
    node->setContentSize(size);
    return node;
}

class TargetTest : public ::testing::Test {
protected:
    // S ─┬ A (hidden) ── x ── deep
    //    ├ C ── x
    //    └ x
    void SetUp() override {
        // Clears any running scene or notification node left in the shared director, which would
        // otherwise be searched too.
        Director::getInstance()->reset();
        scene = Scene::create();
        scene->setName("S");
        Node* a = scene->addChild(named("A"));
        a->setVisible(false);
        // These raw pointers are used only for comparison and navigation. The tree under scene
        // owns the nodes, so they hold while the scene does.
        firstX = a->addChild(named("x"));
        firstX->addChild(named("deep"));
        Node* c = scene->addChild(named("C"));
        cX = c->addChild(named("x"));
        lastX = scene->addChild(named("x"));
    }
    void TearDown() override { Director::getInstance()->reset(); }

    std::shared_ptr<Scene> scene;
    Node *firstX = nullptr, *cX = nullptr, *lastX = nullptr;
};

TEST_F(TargetTest, PathsFollowAPreOrderWalkInOrderOfArrival) {
    struct Case { std::vector<std::string> path; Node* expected; };
    // A path part may match at any depth below the previous one: "A", "deep" succeeds although an
    // "x" lies between them. "C", "deep" fails because "deep" is under the other branch. An empty
    // path finds nothing, not the root.
    const Case cases[] = {
        {{"S"}, scene.get()},
        {{"x"}, firstX},  // inside a hidden parent: hidden nodes count
        {{"C", "x"}, cX},
        {{"S", "C", "x"}, cX},
        {{"A", "deep"}, firstX->getChildren()[0].get()},
        {{"x", "deep"}, firstX->getChildren()[0].get()},
        {{"C", "deep"}, nullptr},
        {{"C", "C"}, nullptr},  // below it, never the node itself
        {{"nobody"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(findPath(scene.get(), c.path), c.expected) << c.path.size();
}

TEST_F(TargetTest, ResolvesOnTheRunningSceneThenTheNotificationNode) {
    std::string error;
    Target t;
    ASSERT_TRUE(parseTarget("@x", t));
    // The scene exists but has not been handed to the director, so there is nothing to search yet.
    EXPECT_EQ(resolveNode(t, error), nullptr);
    EXPECT_NE(error.find("no scene is running"), std::string::npos) << error;

    Director::getInstance()->runWithScene(scene);
    EXPECT_EQ(resolveNode(t, error), firstX);

    auto overlay = named("overlay");
    Node* close = overlay->addChild(named("close"));
    // This second "x" is a decoy for the lookup further down, which must still find the one in the
    // scene.
    overlay->addChild(named("x"));
    Director::getInstance()->setNotificationNode(overlay);
    ASSERT_TRUE(parseTarget("@overlay/close", t));
    EXPECT_EQ(resolveNode(t, error), close);
    ASSERT_TRUE(parseTarget("@x", t));
    EXPECT_EQ(resolveNode(t, error), firstX);  // the scene comes first

    ASSERT_TRUE(parseTarget("@C/nobody", t));
    EXPECT_EQ(resolveNode(t, error), nullptr);
    // The message repeats the target as it was written, so a failing script line can be traced.
    EXPECT_NE(error.find("@C/nobody"), std::string::npos) << error;
}

TEST_F(TargetTest, DuringAFadeTheIncomingSceneIsSearched) {
    Director::getInstance()->runWithScene(scene);
    auto next = Scene::create();
    next->setName("Next");
    Node* nextX = next->addChild(named("x"));
    Director::getInstance()->replaceSceneWithFade(next, 0.5f, Color3B::black());
    // Without this check the test could pass after the fade was over and prove nothing. Both
    // scenes hold an "x", so the result shows which one was searched.
    ASSERT_TRUE(Director::getInstance()->isInTransition());
    Target t;
    std::string error;
    ASSERT_TRUE(parseTarget("@x", t));
    EXPECT_EQ(resolveNode(t, error), nextX);
}

TEST_F(TargetTest, APointIsTheBoxCentreInDesignSpaceOrThePositionWithoutASize) {
    Node* parent = scene->addChild(named("parent", {10, 20}));
    parent->setScale(2.f);
    Node* sized = parent->addChild(named("sized", {100, 100}, {40, 20}));
    sized->setAnchorPoint({0.5f, 0.5f});
    Node* bare = parent->addChild(named("bare", {5, 5}));
    Node* turned = parent->addChild(named("turned", {0, 0}, {40, 20}));
    turned->setRotation(180.f);

    auto near = [](Vec2 got, Vec2 want) { return got.distance(want) < 1e-3f; };
    // The parent maps a local point p to (10,20) + 2p. The centre of "sized" is its position
    // (100,100), which gives (210,220), and "bare" at (5,5) gives (20,30).
    EXPECT_TRUE(near(nodePoint(*sized), {210, 220}));
    EXPECT_TRUE(near(nodePoint(*bare), {20, 30}));
    // The centre of "turned" is (20,10) from its corner. Half a turn makes that (-20,-10), the
    // scale doubles it to (-40,-20), and adding (10,20) gives (-30,0).
    EXPECT_TRUE(near(nodePoint(*turned), {10 - 40, 20 - 20}));

    Director::getInstance()->runWithScene(scene);
    Target t;
    Vec2 at;
    std::string error;
    ASSERT_TRUE(parseTarget("@parent/sized", t));
    ASSERT_TRUE(resolvePoint(t, at, error)) << error;
    EXPECT_TRUE(near(at, {210, 220}));
    ASSERT_TRUE(parseTarget("12.5,-3", t));
    ASSERT_TRUE(resolvePoint(t, at, error));
    // A written point is passed through unchanged, negative values included, so it can be compared
    // exactly.
    EXPECT_EQ(at, Vec2(12.5f, -3.f));
    ASSERT_TRUE(parseTarget("@parent/nobody", t));
    EXPECT_FALSE(resolvePoint(t, at, error));
}

}  // namespace
}  // namespace eng
