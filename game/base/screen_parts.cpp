/*
 * Builds small screen pieces and hangs them on a node the caller supplies. The tree and particle
 * helpers return plain pointers to nodes their parent holds, while the scene and timeline helpers
 * return shared ones.
 */
#include "base/screen_parts.h"

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/timeline.h"

std::shared_ptr<eng::Scene> sceneHolding(std::shared_ptr<eng::Node> layer, const char* name,
                                         std::shared_ptr<eng::Scene> (*makeScene)()) {
    if (!layer) return nullptr;
    auto scene = makeScene ? makeScene() : eng::Scene::create();
    scene->setName(name);
    scene->addChild(std::move(layer));
    return scene;
}

void addBannerCover(eng::Node* parent) {
    auto cover = eng::Sprite::create("black.png");
    // Anchored at its lower left corner, the sprite rests its bottom edge on y 960, the frame's
    // top, so scaling grows it only upwards and to the right.
    cover->setName("cover");
    cover->setAnchorPoint(eng::Vec2(0.f, 0.f));
    cover->setScale(9.8f, 10.f);
    cover->setPosition(eng::Vec2(0.f, 960.f));
    parent->addChild(cover, 20);
}

eng::Node* addCentredTree(eng::Node* parent, const std::string& file, int z) {
    auto tree = eng::SceneReader::createNode(file);
    tree->setPosition(eng::Vec2(320.f, 480.f));
    tree->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return parent->addChild(tree, z);
}

bool touchesBox(const eng::Node* node, eng::Vec2 world) {
    const eng::Node* parent = node->getParent();
    // Without a parent the box is compared with the world point as it stands.
    eng::Vec2 local = parent ? parent->convertToNodeSpace(world) : world;
    return node->getBoundingBox().containsPoint(local);
}

std::shared_ptr<eng::Timeline> runPausedTimeline(eng::Node* node, const std::string& file) {
    auto timeline = eng::SceneReader::createTimeline(file);
    node->runAction(timeline);
    timeline->gotoFrameAndPause(0);
    return timeline;
}

eng::ParticleSystem* addStoppedParticle(eng::Node* parent, const char* name, const char* file, eng::Vec2 at,
                                        int z) {
    auto particle = eng::ParticleSystem::create(file);
    particle->setName(name);
    particle->setPosition(at);
    // Stopped before it joins the parent, so it is not added while still emitting.
    particle->stopSystem();
    // The cast is unchecked; it holds because addChild hands back the node just created as a
    // ParticleSystem.
    return static_cast<eng::ParticleSystem*>(parent->addChild(particle, z));
}
