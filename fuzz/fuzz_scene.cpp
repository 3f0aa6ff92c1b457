// A scene file as the game reads it: the node tree (instances of itself and of the real scene
// files included), its timeline, and a few frames of every animation on the tree.
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/texture.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"
#include "engine/scene/timeline_data.h"
#include "fuzz_stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpStage();
    fuzz::writeInput("fuzz.csb", data, size);
    eng::SceneReader::purgeCache();
    auto root = eng::SceneReader::createNode("fuzz.csb");
    auto timeline = eng::SceneReader::createTimeline("fuzz.csb");
    eng::Director::getInstance()->getRunningScene()->addChild(root);
    root->runAction(timeline);
    for (int i = 0; i < 3; ++i) {
        timeline->gotoFrameAndPlay(i * 7, i * 7 + 20, i == 1);
        for (int frame = 0; frame < 5; ++frame) eng::Director::getInstance()->step(1.f / 30.f);
    }
    root->removeFromParent();
    return 0;
}
