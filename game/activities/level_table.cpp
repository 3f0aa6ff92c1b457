/*
 * Holds one constant row of settings per level and looks a row up by level number. The named
 * particle files, positions and bursts above the table are shared building blocks for its rows.
 * Lookup is by position, not by search, so the rows must stay in level order without gaps.
 */
#include "activities/level_table.h"

#include <iterator>

#include "activities/GamePlayScene1st.h"
#include "activities/GamePlaySceneHairStyling.h"
#include "activities/GamePlaySceneHairWash.h"
#include "activities/GamePlaySceneShopping.h"
#include "activities/GamePlaySceneSpa.h"

namespace {

constexpr const char* kEnd = "particles/endScene.plist";
constexpr const char* kDressUpEnd = "particles/DressUpEnd.plist";
// Levels 8 and 9 list this file twice, once as a spare and once for the item flight, so a system
// has to be told apart by its role or place, not by its file.
constexpr const char* kMove = "particles/moveParticle.plist";
// Its role changes with the row: finger trail in levels 1, 4 and 7, tool trail in 2 and 3, item
// flight in 10.
constexpr const char* kMove1 = "particles/moveParticle1.plist";
constexpr const char* kTiny = "particles/tinyExp.plist";
// Appears just as the spare system, in levels 1, 4, 5, 6 and 7.
constexpr const char* kDress = "particles/dressExp.plist";

constexpr eng::Vec2 kCentre{320.f, 480.f};
// Where the third system starts in every row except levels 8 and 9, which use kDressUpThird.
constexpr eng::Vec2 kLowRight{510.f, 50.f};
constexpr eng::Vec2 kDressUpThird{480.f, 320.f};

using eng::Vec2;
using R = ParticleRole;
// Fills the camera column of the levels that have no camera button: 1, 2, 3, 4, 6 and 7.
constexpr std::nullopt_t none = std::nullopt;
constexpr ParticleSpot kEndBurst{kEnd, kCentre, R::EndBurst};
// Takes the place of kEndBurst in levels 8 and 9, the two rows whose endEffect is false.
constexpr ParticleSpot kDressUpBurst{kDressUpEnd, kCentre, R::EndBurst};

// level, class, factory, start sound, camera, next, home, sound button, particles (z 5, 6, 6),
// end effect, exit menu z, home stores the level, camera takes a photo, next level
const ActivityRow kRows[] = {
    {1, "GamePlayScene1st", &GamePlayScene1st::createScene, "sounds/istscestart.mp3", none, {180, 870},
     {40, 870}, {110, 870}, {kEndBurst, {kMove1, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     true, 100, true, false, 2},
    {2, "GamePlaySceneShopping", &GamePlaySceneShopping::createScene, "sounds/Shoppingstart.mp3", none,
     {600, 870}, {40, 870}, {110, 870}, {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kMove1, kLowRight, R::ToolTrail}},
     true, 100, true, false, 3},
    {3, "GamePlaySceneSpa", &GamePlaySceneSpa::createScene, "sounds/spastart.mp3", none, {580, 870},
     {40, 870}, {110, 870},
     {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kMove1, kLowRight, R::ToolTrail}},
     true, 100, true, false, 4},
    {4, "GamePlaySceneHairWash", &GamePlaySceneHairWash::createScene, "sounds/hairwasstart.mp3", none, {110, 870}, {40, 870},
     {40, 790}, {kEndBurst, {kMove1, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     true, 100, true, false, 5},
    {5, "GamePlaySceneHairStyling", &GamePlaySceneHairStyling::createScene, "sounds/Hairstylingstart.mp3", Vec2{170, 870}, {570, 870},
     {40, 870}, {40, 790}, {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     true, 100, true, true, 6},
    {6, "GamePlaySceneHandColouring", nullptr, "sounds/HairColouringstart.mp3", none, {210, 870},
     {60, 870}, {580, 870}, {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     true, 100, true, false, 7},
    {7, "GamePlaySceneHandSpa", nullptr, "sounds/handspastart.mp3", none, {110, 870}, {40, 870},
     {40, 800}, {kEndBurst, {kMove1, kCentre, R::FingerTrail}, {kDress, kLowRight, R::Spare}},
     true, 100, true, false, 8},
    {8, "GamePlayScenceMakeUp", nullptr, "sounds/MakeUpStarr.mp3", Vec2{180, 880}, {250, 880}, {40, 880},
     {40, 800}, {kDressUpBurst, {kMove, kCentre, R::Spare}, {kMove, kDressUpThird, R::ItemFlight}},
     false, 1, true, true, 9},
    {9, "GamePlayScenceDressUp", nullptr, "sounds/dressUpstart.mp3", Vec2{110, 880}, {180, 880}, {40, 880},
     {40, 800}, {kDressUpBurst, {kMove, kCentre, R::Spare}, {kMove, kDressUpThird, R::ItemFlight}},
     false, 1, true, true, 10},
    {10, "GamePlaySceneLast", nullptr, "sounds/partyScnestart.mp3", Vec2{110, 870}, {210, 870}, {40, 870},
     {40, 790}, {kEndBurst, {kTiny, kCentre, R::FingerTrail}, {kMove1, kLowRight, R::ItemFlight}},
     true, 100, false, false, 10},
};
// Stops the build when a row is added or removed without changing kLevelCount, which activityRow
// uses as its bound. It checks the count, not the order of the rows.
static_assert(std::size(kRows) == kLevelCount);

}  // namespace

// Levels 0 and 11 answer null. A row that is found may still have a null createScene, as levels 6
// to 10 do, so callers must test both before making a scene.
const ActivityRow* activityRow(int level) {
    if (level < 1 || level > kLevelCount) return nullptr;
    // Levels count from 1 and the array from 0, so level 10 is kRows[9].
    return &kRows[level - 1];
}
