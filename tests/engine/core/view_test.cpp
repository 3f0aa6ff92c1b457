/*
 * Tests how a view maps its frame, with y running down, onto the design resolution, with y running
 * up, under three policies. Frame size and design size together fix scale, visible area and
 * conversions.
 */
#include "engine/core/view.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ViewTest, ExactFitStretchesEachAxisOnItsOwn) {
    GLView view("v");
    view.setFrameSize(1080, 1920);
    view.setDesignResolutionSize(640, 960, ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(view.getScaleX(), 1.6875f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 2.f);
    EXPECT_EQ(view.getVisibleSize(), Size(640, 960));
    EXPECT_EQ(view.getVisibleOrigin(), Vec2(0, 0));
    // The frame's top left is the design frame's top left; y turns over.
    EXPECT_EQ(view.convertFrameToDesign({0, 0}), Vec2(0, 960));
    EXPECT_EQ(view.convertFrameToDesign({1080, 1920}), Vec2(640, 0));
    // x is 320 * 1.6875 = 540; y is turned over first, (960 - 240) * 2 = 1440.
    EXPECT_EQ(view.convertDesignToFrame({320, 240}), Vec2(540, 1440));
}

TEST(ViewTest, ShowAllLetterboxesAndNoBorderCrops) {
    GLView view("v");
    view.setFrameSize(1280, 960);
    // The smaller scale wins, 1 rather than 1280/640 = 2, leaving bars of (1280 - 640) / 2 = 320
    // at the sides.
    view.setDesignResolutionSize(640, 960, ResolutionPolicy::ShowAll);
    EXPECT_EQ(view.getScaleX(), 1.f);
    EXPECT_EQ(view.convertFrameToDesign({320, 0}), Vec2(0, 960));
    EXPECT_EQ(view.convertDesignToFrame({640, 0}), Vec2(960, 960));

    // Now the larger scale wins: 960 / 2 = 480 of the height shows, starting at (960 - 480) / 2 =
    // 240.
    view.setDesignResolutionSize(640, 960, ResolutionPolicy::NoBorder);
    EXPECT_EQ(view.getScaleY(), 2.f);
    EXPECT_EQ(view.getVisibleSize(), Size(640, 480));
    EXPECT_EQ(view.getVisibleOrigin(), Vec2(0, 240));
}

TEST(ViewTest, ANewViewTakesTheDefaultFrame) {
    GLView::setDefaultFrameSize(320, 480);
    auto view = GLView::create("thisGame");
    // Changing the default afterwards must leave the existing view alone.
    GLView::setDefaultFrameSize(640, 960);
    EXPECT_EQ(view->getViewName(), "thisGame");
    EXPECT_EQ(view->getFrameSize(), Size(320, 480));
    EXPECT_EQ(view->getScaleX(), 0.5f);
}

}  // namespace
}  // namespace eng
