/*
 * Checks a bar-type progress timer through single pixels of offscreen frames and through its
 * percentage. The pixel tests sample design points inside and outside the part that should show.
 * The fixture keeps the last frame it read, so a change made after a pixel read needs redraw()
 * before the next one.
 */
#include "engine/render/progress_bar.h"

#include "engine/core/action.h"
#include "render_fixture.h"

namespace eng {
namespace {

using namespace eng::testing;

class ProgressBarTest : public RenderFixture {
protected:
    // A 400 x 200 bar centred on (320, 480): it spans x 120..520 and y 380..580.
    ProgressTimer* addBar(Vec2 midpoint, Vec2 rate, float percent) {
        auto sprite = Sprite::createWithTexture(solidTexture(kRed, 40, 20));
        auto bar = ProgressTimer::create(sprite);
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint(midpoint);
        bar->setBarChangeRate(rate);
        bar->setPercentage(percent);
        bar->setScale(10.f);
        bar->setPosition(320, 480);
        scene->addChild(bar);
        // The scene holds the bar, so the raw pointer is for use only while the bar stays in it.
        return bar.get();
    }
};

TEST_F(ProgressBarTest, HalfABarShowsOnlyTheUncoveredPart) {
    struct Case {
        const char* name;
        Vec2 midpoint, rate;
        Vec2 shown, hidden;
    };
    // At 50 percent the left-edge bar shows x 120..320, the right-edge one x 320..520, the middle
    // one x 220..420 and the upward one y 380..480.
    const Case cases[] = {
        {"from the left edge", {0.f, 0.5f}, {1.f, 0.f}, {150, 480}, {490, 480}},
        {"from the right edge", {1.f, 0.5f}, {1.f, 0.f}, {490, 480}, {150, 480}},
        {"out of the middle", {0.5f, 0.5f}, {1.f, 0.f}, {320, 480}, {150, 480}},
        {"upwards from the bottom", {0.5f, 0.f}, {0.f, 1.f}, {320, 400}, {320, 560}},
    };
    for (const Case& c : cases) {
        ProgressTimer* bar = addBar(c.midpoint, c.rate, 50.f);
        redraw();
        EXPECT_TRUE(near(pixelAt(c.shown.x, c.shown.y), kRed)) << c.name;
        EXPECT_TRUE(near(pixelAt(c.hidden.x, c.hidden.y), {0, 0, 0, 255})) << c.name;
        // A bar left in the scene could colour the next case's hidden point.
        bar->removeFromParent();
    }
}

TEST_F(ProgressBarTest, EmptyAndFullBars) {
    ProgressTimer* bar = addBar({0.f, 0.5f}, {1.f, 0.f}, 0.f);
    EXPECT_TRUE(near(pixelAt(150, 480), {0, 0, 0, 255}));
    bar->setPercentage(250.f);
    EXPECT_EQ(bar->getPercentage(), 100.f);
    redraw();
    EXPECT_TRUE(near(pixelAt(150, 480), kRed));
    EXPECT_TRUE(near(pixelAt(510, 480), kRed));
}

TEST_F(ProgressBarTest, ProgressActionsDriveThePercentage) {
    ProgressTimer* bar = addBar({0.f, 0.5f}, {1.f, 0.f}, 0.f);
    bar->runAction(act::progressFromTo(2.f, 20.f, 100.f));
    Director::getInstance()->step(1.f);
    // Halfway through the two seconds: 20 + (100 - 20) / 2 = 60.
    EXPECT_NEAR(bar->getPercentage(), 60.f, 0.5f);
    bar->stopAllActions();
    // Starts from the current 60, so half of its one second brings it to 30.
    bar->runAction(act::progressTo(1.f, 0.f));
    Director::getInstance()->step(0.5f);
    EXPECT_NEAR(bar->getPercentage(), 30.f, 0.5f);
}

}  // namespace
}  // namespace eng
