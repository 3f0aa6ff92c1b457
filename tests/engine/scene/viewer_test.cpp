/*
 * Writes a small layout with a ten-frame timeline, opens it through createViewerScene and steps
 * the running scene by counted frames. The x of the Dot child then tells which timeline frame is
 * on show. One test expects the picture to stand still at frame 0, the other expects a named
 * animation to loop and an unknown name to log one error.
 */
#include "engine/scene/viewer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "scene_fixture.h"

namespace eng::testing {
namespace {

class ViewerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        write("shown.csb", R"({ "root": { "name": "Shown", "size": [200, 100], "children": [ { "name": "Dot" } ] },
          "timeline": { "fps": 60, "duration": 10, "animations": [ { "name": "hop", "start": 0, "end": 10 } ],
            "tracks": [ { "node": "Dot", "property": "position",
                          "keyframes": [ { "frame": 0, "value": [5, 0] }, { "frame": 10, "value": [15, 0] } ] } ] } })");
    }

    Node* shownNode(Scene& viewer) {
        if (viewer.getChildrenCount() != 1) return nullptr;
        Node* layer = viewer.getChildren()[0].get();
        return layer->getChildByName("Shown");
    }
};

TEST_F(ViewerTest, ShowsTheFileCentredAndPausedAtTheFirstFrame) {
    auto viewer = createViewerScene("shown.csb", "");
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getName(), "Viewer");
    Node* shown = shownNode(*viewer);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPosition(), Vec2(320, 480));
    EXPECT_EQ(shown->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(shown->getContentSize(), Size(200, 100));
    Director::getInstance()->runWithScene(viewer);
    frames(5);
    EXPECT_EQ(shown->getChildByName("Dot")->getPositionX(), 5.f);
}

TEST_F(ViewerTest, PlaysTheNamedAnimationLooped) {
    auto viewer = createViewerScene("shown.csb", "hop");
    Director::getInstance()->runWithScene(viewer);
    Node* dot = shownNode(*viewer)->getChildByName("Dot");
    frames(4);
    // Dot goes from x 5 to x 15 in 10 frames, so frame 4 puts it at 5 + 10 * 4 / 10 = 9.
    EXPECT_NEAR(dot->getPositionX(), 9, 1e-3);
    // Frames 0 to 10 make a loop of 11, so 4 + 11 = 15 steps show frame 4.
    frames(11);  // round the loop once: frame 4 again
    EXPECT_NEAR(dot->getPositionX(), 9, 1e-3);
    EXPECT_EQ(log::errorCount(), 0u);

    createViewerScene("shown.csb", "jump");
    EXPECT_EQ(log::errorCount(), 1u);
}

}  // namespace
}  // namespace eng::testing
