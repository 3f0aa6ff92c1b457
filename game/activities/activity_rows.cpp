/*
 * Keeps a constant table of per-level settings and hands out one row by level number. The lookup
 * goes by position and never reads a row's own level field, so the rows must stay in level order
 * from 1 without a gap. The caller gets a pointer into the table itself, which lives as long as
 * the program and must not be freed.
 */
#include "activities/activity_rows.h"

#include <iterator>

namespace {

constexpr const char* kEnd = "particles/endScene.plist";
constexpr const char* kDressUpEnd = "particles/DressUpEnd.plist";
constexpr const char* kMove = "particles/moveParticle.plist";
constexpr const char* kMove1 = "particles/moveParticle1.plist";
constexpr const char* kTiny = "particles/tinyExp.plist";
constexpr const char* kDress = "particles/dressExp.plist";

constexpr eng::Vec2 kCentre{320.f, 480.f};
constexpr eng::Vec2 kLowRight{510.f, 50.f};
// Stands only in the third particle slot of levels 8 and 9; the other eight rows put their third
// particle at kLowRight.
constexpr eng::Vec2 kDressUpThird{480.f, 320.f};

using eng::Vec2;
// Fills the camera column of a level without a camera button, leaving that optional empty; a
// reader must test it before taking the position.
constexpr std::nullopt_t none = std::nullopt;

// level, class, start sound, camera, next, home, sound button, particles 1-3, end effect,
// exit menu z, home stores the level, camera takes a photo, next level
const ActivityRow kRows[] = {
    {1, "GamePlayScene1st", "sounds/istscestart.mp3", none, {180, 870}, {40, 870}, {110, 870},
     {kEnd, kCentre}, {kMove1, kCentre}, {kDress, kLowRight}, true, 100, true, false, 2},
    {2, "GamePlaySceneShopping", "sounds/Shoppingstart.mp3", none, {600, 870}, {40, 870}, {110, 870},
     {kEnd, kCentre}, {kTiny, kCentre}, {kMove1, kLowRight}, true, 100, true, false, 3},
    {3, "GamePlaySceneSpa", "sounds/spastart.mp3", none, {580, 870}, {40, 870}, {110, 870},
     {kEnd, kCentre}, {kTiny, kCentre}, {kMove1, kLowRight}, true, 100, true, false, 4},
    {4, "GamePlaySceneHairWash", "sounds/hairwasstart.mp3", none, {110, 870}, {40, 870}, {40, 790},
     {kEnd, kCentre}, {kMove1, kCentre}, {kDress, kLowRight}, true, 100, true, false, 5},
    {5, "GamePlaySceneHairStyling", "sounds/Hairstylingstart.mp3", Vec2{170, 870}, {570, 870}, {40, 870},
     {40, 790}, {kEnd, kCentre}, {kTiny, kCentre}, {kDress, kLowRight}, true, 100, true, true, 6},
    {6, "GamePlaySceneHandColouring", "sounds/HairColouringstart.mp3", none, {210, 870}, {60, 870},
     {580, 870}, {kEnd, kCentre}, {kTiny, kCentre}, {kDress, kLowRight}, true, 100, true, false, 7},
    {7, "GamePlaySceneHandSpa", "sounds/handspastart.mp3", none, {110, 870}, {40, 870}, {40, 800},
     {kEnd, kCentre}, {kMove1, kCentre}, {kDress, kLowRight}, true, 100, true, false, 8},
    {8, "GamePlayScenceMakeUp", "sounds/MakeUpStarr.mp3", Vec2{180, 880}, {250, 880}, {40, 880}, {40, 800},
     {kDressUpEnd, kCentre}, {kMove, kCentre}, {kMove, kDressUpThird}, false, 1, true, true, 9},
    {9, "GamePlayScenceDressUp", "sounds/dressUpstart.mp3", Vec2{110, 880}, {180, 880}, {40, 880}, {40, 800},
     {kDressUpEnd, kCentre}, {kMove, kCentre}, {kMove, kDressUpThird}, false, 1, true, true, 10},
    {10, "GamePlaySceneLast", "sounds/partyScnestart.mp3", Vec2{110, 870}, {210, 870}, {40, 870}, {40, 790},
     {kEnd, kCentre}, {kTiny, kCentre}, {kMove1, kLowRight}, true, 100, false, false, 10},
};

}  // namespace

const ActivityRow* activityRow(int level) {
    // The upper bound comes from the table's size, so a row added at the end is reachable without
    // a change here.
    if (level < 1 || level > static_cast<int>(std::size(kRows))) return nullptr;
    // Level 3 gives index 2, the spa's row; levels 0 and 11 have already been answered with null.
    return &kRows[level - 1];
}
