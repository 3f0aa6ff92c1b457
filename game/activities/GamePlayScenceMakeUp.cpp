/*
 * Describes level 8 to WardrobeScene through a table of scene files and bone paths, and adds one
 * companion picture, the closed lips. loadCompanions finds that sprite and arrived changes its
 * picture, so the lookup has to come first.
 */
#include "activities/GamePlayScenceMakeUp.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"

namespace {

// Index of the row in kMakeUp whose path runs through lipBone; if the rows move, this moves too.
constexpr int kLips = 1;

const WardrobeTable kMakeUp{
    "MakeUp.csb", "MakeUpBack.csb", "MakeUpGirl.csb", true, "sounds/MakeUpApply/", 4,
    {{
        {"MainBone", "BodyBone", "faceBone", "MakeUpitem0"},
        {"MainBone", "BodyBone", "faceBone", "lipBone", "MakeUpitem1"},
        {"MainBone", "BodyBone", "faceBone", "MakeUpitem2"},
        {"MainBone", "BodyBone", "faceBone", "MakeUpitem3"},
        {"MainBone", "BodyBone", "faceBone", "MakeUpitem4"},
    }},
};

}  // namespace

std::shared_ptr<eng::Scene> GamePlayScenceMakeUp::createScene() { return createActivityScene<GamePlayScenceMakeUp>(); }

std::shared_ptr<GamePlayScenceMakeUp> GamePlayScenceMakeUp::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlayScenceMakeUp>(world);
}

GamePlayScenceMakeUp::GamePlayScenceMakeUp() : WardrobeScene(8, kMakeUp) {}

void GamePlayScenceMakeUp::loadCompanions() {
    closedLips = girlSprite({"MainBone", "BodyBone", "faceBone", "lipBone", "lip2"});
}

void GamePlayScenceMakeUp::arrived(int category, int item) {
    if (category == kLips) closedLips->setTexture("makeUp/closelips/" + std::to_string(item + 1) + ".png");
}
