// The frame statistics' accounting; how long the frames take is never asserted.
#include "engine/app/frame_stats.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace eng {
namespace {

// The name matters: the statistics are grouped by it, and the test finds each screen's part of the
// JSON through it.
std::shared_ptr<Scene> named(const std::string& name) {
    auto scene = Scene::create();
    scene->setName(name);
    return scene;
}

TEST(FrameStats, FramesGoToTheScreenShownAndABuildToTheScreenItBuilt) {
    Director* director = Director::getInstance();
    director->reset();
    FrameStats stats;
    stats.beginFrame();
    director->runWithScene(named("Menu"));
    stats.endFrame(nullptr);
    Renderer::FrameCost cost{1000.0, 4};
    for (int i = 0; i < 3; ++i) {
        stats.beginFrame();
        director->step(1.f / 30);
        stats.endFrame(&cost);
    }
    // A tap between frames builds the map: its handling is the next frame's work.
    stats.beginFrame();
    director->replaceScene(named("Map"));
    stats.beginFrame();
    director->step(1.f / 30);
    stats.endFrame(&cost);

    std::string json = stats.toJson();
    auto screen = [&](const std::string& name) { return json.substr(json.find("\"screen\": \"" + name + "\"")); };
    std::string menu = screen("Menu"), map = screen("Map");
    EXPECT_EQ(menu.find("\"frames\": 4,"), menu.find("\"frames\""));
    EXPECT_EQ(menu.find("\"drawn_frames\": 3,"), menu.find("\"drawn_frames\""));
    EXPECT_EQ(menu.find("\"pixels_per_frame\": 1000,"), menu.find("\"pixels_per_frame\""));
    EXPECT_EQ(menu.find("\"draw_calls_per_frame\": 4,"), menu.find("\"draw_calls_per_frame\""));
    auto builds = [](const std::string& part) {
        std::string list = part.substr(part.find("\"build_ms\": [") + 13);
        list = list.substr(0, list.find(']'));
        return list.empty() ? 0 : 1 + std::count(list.begin(), list.end(), ',');
    };
    EXPECT_EQ(builds(menu), 1);
    EXPECT_EQ(builds(map), 1);
    EXPECT_NE(json.find("\"overall\": {\"frames\": 5,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"peak_private_mib\": "), std::string::npos);
    // The whole process's CPU per wall second, from the end of one frame to the end of the next.
    EXPECT_NE(menu.find("\"cpu_per_wall_s\": "), std::string::npos);
    // Each screen's own peak memory, in its entry.
    EXPECT_LT(map.find("\"peak_private_mib\": "), map.find("\"build_ms\""));
    director->reset();
}

}  // namespace
}  // namespace eng
