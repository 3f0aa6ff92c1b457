/*
 * Builds level 9 on WardrobeScene: a table of scene files and bone paths goes to the base
 * constructor, and two overrides add what the table does not cover. loadCompanions looks up the
 * skirt, the second earring and the reaction player, and arrived uses all three, so the lookup has
 * to run first.
 */
#include "activities/GamePlayScenceDressUp.h"

#include <string>

#include "base/screen_parts.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/scene/timeline.h"

namespace {

// These values index the rows of kDressUp and the entries of kReactions, so all three must keep
// one order.
enum Category { Gown, Bag, Sash, Earrings, ArmItem };

const WardrobeTable kDressUp{
    "DressUp.csb", "DressUpBack.csb", "DressUpGirl.csb", false, "sounds/dressUpexp/", 5,
    {{
        {"MainBone", "BodyBone", "UpperDressBone", "DressUpitem0"},
        {"MainBone", "BodyBone", "leftArmBone1", "leftArmBone2", "leftArmBone3", "BagBone", "DressUpitem1"},
        {"MainBone", "BodyBone", "UpperDressBone", "DressUpitem2"},
        {"MainBone", "BodyBone", "faceBone", "EarBone", "DressUpitem3"},
        {"MainBone", "BodyBone", "leftArmBone1", "leftArmBone2", "DressUpitem4"},
    }},
};

// The arm item shows itself off with the bag's reaction: both are held up on the left arm.
constexpr const char* kReactions[] = {"DressUpAni0", "DressUpAni1", "DressUpAni2", "DressUpAni3", "DressUpAni1"};

// Items count from 0 and pictures from 1: item 0 in "DressUp/Appleditem4/" gives
// "DressUp/Appleditem4/1.png".
std::string numbered(const char* folder, int item) { return folder + std::to_string(item + 1) + ".png"; }

}  // namespace

std::shared_ptr<eng::Scene> GamePlayScenceDressUp::createScene() { return createActivityScene<GamePlayScenceDressUp>(); }

std::shared_ptr<GamePlayScenceDressUp> GamePlayScenceDressUp::create(eng::PhysicsWorld* world) {
    return createActivityLayer<GamePlayScenceDressUp>(world);
}

GamePlayScenceDressUp::GamePlayScenceDressUp() : WardrobeScene(9, kDressUp) {}

void GamePlayScenceDressUp::loadCompanions() {
    girlReactions = runPausedTimeline(girl, "DressUpGirl.csb");
    secondEarring = girlSprite({"MainBone", "BodyBone", "faceBone", "EarBone", "DressUpitem3_0"});
    lowerDress = girlSprite({"MainBone", "DownDressBone", "DressDown"});
}

void GamePlayScenceDressUp::arrived(int category, int item) {
    // The category goes straight in as an index, so it must be 0 to 4.
    girlReactions->play(kReactions[category], false);
    if (category == Gown) lowerDress->setTexture(numbered("DressUp/Appleditem1/Dresslower/", item));
    if (category == Earrings) {
        secondEarring->setTexture(numbered("DressUp/Appleditem4/", item));
        secondEarring->setVisible(true);
    }
}
