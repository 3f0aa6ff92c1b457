/*
 * Keeps the fixed settings of the levels in one constant array and hands out a row by level
 * number. The particle files, positions and end bursts that several rows share are named once
 * above the array, so changing one of them changes each row that uses it. activityRow finds a row
 * by its place, not by searching its level field, so the rows have to stand in level order without
 * gaps. The field initializers must also keep the order in which ActivityRow declares them, as C++
 * demands.
 */
#include "activities/level_table.h"

#include <iterator>

#include "activities/GamePlayScene1st.h"
#include "activities/GamePlaySceneHairStyling.h"
#include "activities/GamePlaySceneHandColouring.h"
#include "activities/GamePlaySceneHairWash.h"
#include "activities/GamePlaySceneHandSpa.h"
#include "activities/GamePlaySceneLast.h"
#include "activities/GamePlaySceneShopping.h"
#include "activities/GamePlaySceneSpa.h"
#include "activities/GamePlayScenceDressUp.h"
#include "activities/GamePlayScenceMakeUp.h"

namespace {

// Reaches the rows through kEndBurst: levels 1 to 7 and level 10.
constexpr const char* kEnd = "particles/endScene.plist";
// Reaches the rows through kDressUpBurst: levels 8 and 9.
constexpr const char* kDressUpEnd = "particles/DressUpEnd.plist";
// Stands twice in the rows of levels 8 and 9, once as Spare and once as ItemFlight, so the file
// name alone can't tell the two systems apart; the role or the place in the row does.
constexpr const char* kMove = "particles/moveParticle.plist";
// Its role changes with the level: FingerTrail in 1, 4 and 7, ToolTrail in 2 and 3, ItemFlight in
// 10. A change to this path touches all three uses.
constexpr const char* kMove1 = "particles/moveParticle1.plist";
// The FingerTrail of levels 2, 3, 5, 6 and 10.
constexpr const char* kTiny = "particles/tinyExp.plist";
// Appears in levels 1, 4, 5, 6 and 7, each time as Spare.
constexpr const char* kDress = "particles/dressExp.plist";

// The middle of a 640 by 960 frame: half of each side gives 320 and 480.
constexpr eng::Vec2 kCentre{320.f, 480.f};
// Position of the third particle system in levels 1 to 7 and 10.
constexpr eng::Vec2 kLowRight{510.f, 50.f};
// Position of the third system in levels 8 and 9. It has the numbers of kCentre with x and y
// exchanged, so the two are easily confused.
constexpr eng::Vec2 kDressUpThird{480.f, 320.f};

using eng::Vec2;
using R = ParticleRole;
// Leaves a row's camera empty, so code that reads camera must test it first. Levels 5, 8, 9 and 10
// give a position instead.
constexpr std::nullopt_t none = std::nullopt;
// An end burst stands first in each row, the place ActivityRow reserves for it.
constexpr ParticleSpot kEndBurst{kEnd, kCentre, R::EndBurst};
constexpr ParticleSpot kDressUpBurst{kDressUpEnd, kCentre, R::EndBurst};

// One row a level, its fields named as in ActivityRow.
const ActivityRow kRows[] = {
    {.level = 1,
     .className = "GamePlayScene1st",
     .createScene = &GamePlayScene1st::createScene,
     .startSound = "sounds/istscestart.mp3",
     .camera = none,
     .next = {180, 870},
     .home = {40, 870},
     .sound = {110, 870},
     .particles = {kEndBurst, {kMove1, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = false,
     .nextLevel = 2},
    {.level = 2,
     .className = "GamePlaySceneShopping",
     .createScene = &GamePlaySceneShopping::createScene,
     .startSound = "sounds/Shoppingstart.mp3",
     .camera = none,
     .next = {600, 870},
     .home = {40, 870},
     .sound = {110, 870},
     .particles = {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kMove1, kLowRight, R::ToolTrail}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = false,
     .nextLevel = 3},
    {.level = 3,
     .className = "GamePlaySceneSpa",
     .createScene = &GamePlaySceneSpa::createScene,
     .startSound = "sounds/spastart.mp3",
     .camera = none,
     .next = {580, 870},
     .home = {40, 870},
     .sound = {110, 870},
     .particles = {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kMove1, kLowRight, R::ToolTrail}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = false,
     .nextLevel = 4},
    {.level = 4,
     .className = "GamePlaySceneHairWash",
     .createScene = &GamePlaySceneHairWash::createScene,
     .startSound = "sounds/hairwasstart.mp3",
     .camera = none,
     .next = {110, 870},
     .home = {40, 870},
     .sound = {40, 790},
     .particles = {kEndBurst, {kMove1, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = false,
     .nextLevel = 5},
    {.level = 5,
     .className = "GamePlaySceneHairStyling",
     .createScene = &GamePlaySceneHairStyling::createScene,
     .startSound = "sounds/Hairstylingstart.mp3",
     .camera = Vec2{170, 870},
     .next = {570, 870},
     .home = {40, 870},
     .sound = {40, 790},
     .particles = {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = true,
     .nextLevel = 6},
    {.level = 6,
     .className = "GamePlaySceneHandColouring",
     .createScene = &GamePlaySceneHandColouring::createScene,
     .startSound = "sounds/HairColouringstart.mp3",
     .camera = none,
     .next = {210, 870},
     .home = {60, 870},
     .sound = {580, 870},
     .particles = {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = false,
     .nextLevel = 7},
    {.level = 7,
     .className = "GamePlaySceneHandSpa",
     .createScene = &GamePlaySceneHandSpa::createScene,
     .startSound = "sounds/handspastart.mp3",
     .camera = none,
     .next = {110, 870},
     .home = {40, 870},
     .sound = {40, 800},
     .particles = {kEndBurst, {kMove1, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = true,
     .cameraTakesPhoto = false,
     .nextLevel = 8},
    {.level = 8,
     .className = "GamePlayScenceMakeUp",
     .createScene = &GamePlayScenceMakeUp::createScene,
     .startSound = "sounds/MakeUpStarr.mp3",
     .camera = Vec2{180, 880},
     .next = {250, 880},
     .home = {40, 880},
     .sound = {40, 800},
     .particles = {kDressUpBurst, {kMove, kCentre, R::Spare}, {kMove, kDressUpThird, R::ItemFlight}},
     .endEffect = false,
     .exitMenuZ = 1,
     .homeStoresLevel = true,
     .cameraTakesPhoto = true,
     .nextLevel = 9},
    {.level = 9,
     .className = "GamePlayScenceDressUp",
     .createScene = &GamePlayScenceDressUp::createScene,
     .startSound = "sounds/dressUpstart.mp3",
     .camera = Vec2{110, 880},
     .next = {180, 880},
     .home = {40, 880},
     .sound = {40, 800},
     .particles = {kDressUpBurst, {kMove, kCentre, R::Spare}, {kMove, kDressUpThird, R::ItemFlight}},
     .endEffect = false,
     .exitMenuZ = 1,
     .homeStoresLevel = true,
     .cameraTakesPhoto = true,
     .nextLevel = 10},
    {.level = 10,
     .className = "GamePlaySceneLast",
     .createScene = &GamePlaySceneLast::createScene,
     .startSound = "sounds/partyScnestart.mp3",
     .camera = Vec2{110, 870},
     .next = {210, 870},
     .home = {40, 870},
     .sound = {40, 790},
     .particles = {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kMove1, kLowRight, R::ItemFlight}},
     .endEffect = true,
     .exitMenuZ = 100,
     .homeStoresLevel = false,
     .cameraTakesPhoto = false,
     .nextLevel = 10},
};
// A row added or removed without changing kLevelCount stops the build, which keeps the range test
// in activityRow true to the array. Just the number of rows is checked, not their order or their
// level fields.
static_assert(std::size(kRows) == kLevelCount);

}  // namespace

const ActivityRow* activityRow(int level) {
    // Levels 0 and 11 both give null, so a caller with an arbitrary number must test the result.
    // Following nextLevel from a row stays in range, since level 10 names itself.
    if (level < 1 || level > kLevelCount) return nullptr;
    // Level 8 is at index 7. The row lives as long as the program, so callers may keep the pointer
    // and must not free it.
    return &kRows[level - 1];
}
