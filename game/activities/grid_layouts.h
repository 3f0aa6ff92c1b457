// The item grid of the make-up, dress-up and party levels: which categories it offers, how many
// pages of three thumbnails each has, where its slots and its in and out places are, and the
// sounds of its choices. One row per level that has a grid.
#pragma once

#include <array>

#include "engine/core/math.h"

struct GridLayout {
    int level;
    int categories;
    int pages;                          // per category; the current page is shared by all of them
    std::array<const char*, 5> folders; // thumbnails are folder + "Small/" + n + ".png", items folder + n + ".png"
    std::array<eng::Vec2, 3> slots;     // in the grid node's space
    eng::Vec2 in, out;                  // where the grid node slides to
    const char* categorySound;
    const char* itemSound;              // played when a thumbnail is chosen; none when null
    bool itemMakesCameraReady;          // the camera waits for the first item
};

// The layout of that level's grid; null when the level has none.
const GridLayout* gridLayout(int level);
