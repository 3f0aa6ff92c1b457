#include "scene.h"

#include "director.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() { setContentSize(Director::getInstance()->getWinSize()); }

void Scene::addExtension(std::shared_ptr<SceneExtension> extension) {
    if (extension) extensions_.push_back(std::move(extension));
}

void Scene::stepExtensions(float dt) {
    // An extension's step may add another (a contact that builds a body): walk a copy.
    auto current = extensions_;
    for (auto& e : current) e->step(dt);
}

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() {
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2(0.f, 0.f));
}

}  // namespace eng
