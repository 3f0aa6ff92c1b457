/*
 * Puts one layer with the file's node tree on a new scene and runs the file's timeline on that
 * tree. The timeline rests at frame 0 unless an animation name is given, which then loops.
 */
#include "viewer.h"

#include "../core/scene.h"
#include "scene_reader.h"
#include "timeline.h"

namespace eng {

std::shared_ptr<Scene> createViewerScene(const std::string& file, const std::string& animation) {
    auto scene = Scene::create();
    scene->setName("Viewer");
    auto layer = Layer::create();
    scene->addChild(layer);

    auto node = SceneReader::createNode(file);
    node->setPosition(320.f, 480.f);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->addChild(node);

    auto timeline = SceneReader::createTimeline(file);
    node->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    if (!animation.empty()) timeline->play(animation, true);  // an unknown name is logged there
    return scene;
}

}  // namespace eng
