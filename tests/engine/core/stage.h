// A fresh Director with one running scene for each test, and a node that records what
// happens to it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace eng::testing {

constexpr float kFrame = 1.f / 30.f;

class Stage : public ::testing::Test {
protected:
    void SetUp() override {
        log::setQuiet(true);
        // The director is a singleton shared by the tests of a process, so whatever an earlier
        // test left in it is cleared before the new scene runs.
        director()->reset();
        scene = Scene::create();
        scene->setName("Stage");
        director()->runWithScene(scene);
    }
    void TearDown() override {
        // The fixture lets go of its scene first, so its own reference does not keep the scene
        // alive through the reset.
        scene = nullptr;
        director()->reset();
        log::resetErrorCount();
    }

    static Director* director() { return Director::getInstance(); }
    static void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) director()->step(dt);
    }

    std::shared_ptr<Scene> scene;
};

// Writes "<name>:<what>" for its notifications and draws into the shared journal.
class RecordingNode : public Node {
public:
    // The journal is held by reference and has to outlive the node, whose exit notifications write
    // to it too.
    RecordingNode(std::string name, std::vector<std::string>& journal) : journal_(journal) { setName(name); }
    // The note is written before the base class runs, so a node's line precedes whatever its base
    // sets off.
    void onEnter() override { note("enter"); Node::onEnter(); }
    void onEnterTransitionDidFinish() override { note("entered"); Node::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("leaving"); Node::onExitTransitionDidStart(); }
    void onExit() override { note("exit"); Node::onExit(); }
    // Adds nothing to the queue: the journal line is the only trace of the draw.
    void draw(RenderQueue&, const AffineTransform&, const DrawState&) override { note("draw"); }

private:
    void note(const char* what) { journal_.push_back(getName() + ":" + what); }
    std::vector<std::string>& journal_;
};

// Compares by component, so a failure names the coordinate that is off.
inline void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void expectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    expectNear(actual.origin, expected.origin, tolerance);
    EXPECT_NEAR(actual.size.width, expected.size.width, tolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, tolerance);
}

}  // namespace eng::testing
