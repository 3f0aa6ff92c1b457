#include "app/first_screen.h"

#include "engine/core/scene.h"

// A plain scene stands in for the policy screen until that screen exists.
std::shared_ptr<eng::Scene> createFirstScreen() {
    auto scene = eng::Scene::create();
    scene->setName("FirstScreen");
    return scene;
}
