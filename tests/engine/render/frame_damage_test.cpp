/*
 * Checks damageBetween(), which compares the draw lists of two frames and answers with the
 * rectangles to draw again, or with the whole frame. Most tests alter the three draws of kScene
 * and look at the rectangles from both sides: they must cover what changed, and they must stay
 * small. The frame size is passed in and nothing is rendered.
 */
#include "engine/render/frame_damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

constexpr int kWidth = 640, kHeight = 960;

// A draw is its bounds plus an identity number. The tests give a changed draw a new number, even
// where its bounds stay the same.
FrameDraw drawAt(int x, int y, int w, int h, uint64_t identity) { return {{x, y, w, h}, identity}; }

// The intersection equals r only when r lies wholly inside one part. An area covered by two parts
// together does not count, which is stricter than drawing needs.
bool covers(const FrameDamage& damage, const PixelRect& r) {
    for (const PixelRect& part : damage.rects)
        if (part.intersect(r) == r) return true;
    return false;
}

const std::vector<FrameDraw> kScene = {
    drawAt(0, 0, kWidth, kHeight, 1),  // the backdrop
    drawAt(100, 100, 50, 50, 2),
    drawAt(400, 700, 60, 40, 3),
};

TEST(FrameDamage, WhatChangedIsDrawnAgainWhereItWasAndWhereItIs) {
    struct Case {
        const char* name;
        std::vector<FrameDraw> after;
        std::vector<PixelRect> mustCover;
    };
    // The moved draw spans x 100..150 before and 110..160 after, hence the 60 wide rectangle. The
    // one partly off the frame starts at 620, 940 and is cut from 40 x 40 to 20 x 20 by the 640 x
    // 960 frame.
    const Case cases[] = {
        {"a draw moves", {kScene[0], drawAt(110, 100, 50, 50, 4), kScene[2]}, {{100, 100, 60, 50}}},
        {"a draw goes", {kScene[0], kScene[2]}, {{100, 100, 50, 50}}},
        {"a draw comes", {kScene[0], kScene[1], kScene[2], drawAt(300, 300, 20, 20, 5)}, {{300, 300, 20, 20}}},
        {"two far apart change", {kScene[0], drawAt(100, 100, 50, 50, 6), drawAt(400, 700, 60, 40, 7)},
         {{100, 100, 50, 50}, {400, 700, 60, 40}}},
        {"partly off the frame", {kScene[0], kScene[1], kScene[2], drawAt(620, 940, 40, 40, 8)}, {{620, 940, 20, 20}}},
    };
    for (const Case& c : cases) {
        FrameDamage damage = damageBetween(kScene, c.after, kWidth, kHeight);
        ASSERT_FALSE(damage.whole) << c.name;
        long long area = 0;
        for (const PixelRect& part : damage.rects) {
            EXPECT_EQ(part.intersect({0, 0, kWidth, kHeight}), part) << c.name << ": inside the frame";
            area += part.area();
        }
        for (const PixelRect& r : c.mustCover) EXPECT_TRUE(covers(damage, r)) << c.name;
        // This also keeps distant changes apart: the two far ones take 2500 + 2400 pixels, while
        // one rectangle around both would be 360 x 640 = 230400.
        EXPECT_LT(area, 10000) << c.name << ": far less than the frame";
    }
}

TEST(FrameDamage, AnUnchangedFrameNeedsNothing) {
    EXPECT_TRUE(damageBetween(kScene, kScene, kWidth, kHeight).none());
    // The same draw twice, one over the other: still the same frame.
    std::vector<FrameDraw> twice = {kScene[0], kScene[1], kScene[1]};
    EXPECT_TRUE(damageBetween(twice, twice, kWidth, kHeight).none());
}

TEST(FrameDamage, TheWholeFrameWhenOrderChangesOrMostOfItChanges) {
    // The two small draws swap places in the order: where they overlap the other one is on top.
    std::vector<FrameDraw> swapped = {kScene[0], kScene[2], kScene[1]};
    EXPECT_TRUE(damageBetween(kScene, swapped, kWidth, kHeight).whole);
    // A new backdrop.
    std::vector<FrameDraw> newBackdrop = {drawAt(0, 0, kWidth, kHeight, 9), kScene[1], kScene[2]};
    EXPECT_TRUE(damageBetween(kScene, newBackdrop, kWidth, kHeight).whole);
}

TEST(FrameDamage, ManyScatteredChangesStayFewParts) {
    // Two clouds of particles in opposite corners, each particle moving a little.
    std::vector<FrameDraw> before = {kScene[0]}, after = {kScene[0]};
    // Even particles gather at the top left of the coordinates, odd ones 480 and 800 further on: i
    // = 2 is at 74, 106 and i = 1 at 517, 853. With these factors no particle crosses the frame's
    // edge, even after its move, so the checks below can use uncut bounds.
    for (int i = 0; i < 40; ++i) {
        int x = (i * 37) % 150 + (i % 2 ? 480 : 0), y = (i * 53) % 150 + (i % 2 ? 800 : 0);
        before.push_back(drawAt(x, y, 12, 12, 100 + i));
        after.push_back(drawAt(x + 3, y + 2, 12, 12, 200 + i));
    }
    FrameDamage damage = damageBetween(before, after, kWidth, kHeight);
    ASSERT_FALSE(damage.whole);
    EXPECT_LE(damage.rects.size(), size_t(kMaxDamageRects));
    // Index 0 is the unchanged backdrop. Both positions need covering: the new one to show the
    // particle, the old one to wipe it.
    for (size_t i = 1; i < after.size(); ++i) EXPECT_TRUE(covers(damage, after[i].bounds)) << i;
    for (size_t i = 1; i < before.size(); ++i) EXPECT_TRUE(covers(damage, before[i].bounds)) << i;
}

}  // namespace
}  // namespace eng
