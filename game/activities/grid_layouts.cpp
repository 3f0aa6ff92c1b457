/*
 * Holds the constant grid rows for levels 8, 9 and 10 and finds one by its level number.
 */
#include "activities/grid_layouts.h"

namespace {

// Pages times three slots gives the pictures needed per category: levels 8 and 9 use 1.png to
// 12.png, level 10 uses 1.png to 6.png. Level 10 has four categories, so its fifth folder is null
// and must not be read; loops stop at categories.
const GridLayout kLayouts[] = {
    {8, 5, 4,
     {"makeUp/Appleditem1/", "makeUp/Appleditem2/", "makeUp/Appleditem3/", "makeUp/Appleditem4/",
      "makeUp/Appleditem5/"},
     {{{97.27f, 479.f}, {97.27f, 300.87f}, {97.27f, 122.53f}}}, {554.56f, 489.59f}, {727.56f, 489.59f},
     "sounds/makeselection.mp3", nullptr, true},
    {9, 5, 4,
     {"DressUp/Appleditem1/", "DressUp/Appleditem2/", "DressUp/Appleditem3/", "DressUp/Appleditem4/",
      "DressUp/Appleditem5/"},
     {{{70.35f, 467.12f}, {70.35f, 307.37f}, {70.35f, 147.62f}}}, {87.16f, 439.33f}, {-87.16f, 439.33f},
     "sounds/dressselection.mp3", nullptr, true},
    {10, 4, 2,
     {"Eatingdeco/Appleditem1/", "Eatingdeco/Appleditem2/", "Eatingdeco/Appleditem3/", "Eatingdeco/Appleditem4/",
      nullptr},
     {{{99.56f, 464.91f}, {99.56f, 294.46f}, {99.56f, 124.01f}}}, {555.78f, 491.85f}, {727.56f, 491.85f},
     "sounds/selection.mp3", "sounds/decoration-apply.mp3", false},
};

}  // namespace

// The row is static, so the pointer stays valid and callers may keep a reference to it.
const GridLayout* gridLayout(int level) {
    for (const GridLayout& layout : kLayouts)
        if (layout.level == level) return &layout;
    return nullptr;
}
