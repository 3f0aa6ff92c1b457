/*
 * Checks the easing curves by value: their end points, known midpoints, the symmetry of in-out
 * curves and the mapping between curves and names. Each loop sets a scoped trace with the curve's
 * name, so a failure says which curve broke.
 */
#include "engine/core/easing.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Kept by hand: a curve missing here skips the end point and name checks.
constexpr Ease kAll[] = {
    Ease::Linear,   Ease::SineIn,    Ease::SineOut,    Ease::SineInOut,  Ease::QuadIn,      Ease::QuadOut,
    Ease::QuadInOut, Ease::CubicIn,  Ease::CubicOut,   Ease::CubicInOut, Ease::QuartIn,     Ease::QuartOut,
    Ease::QuartInOut, Ease::ExpoIn,  Ease::ExpoOut,    Ease::ExpoInOut,  Ease::CircIn,      Ease::CircOut,
    Ease::CircInOut, Ease::BackIn,   Ease::BackOut,    Ease::BackInOut,  Ease::BounceIn,    Ease::BounceOut,
    Ease::BounceInOut, Ease::ElasticIn, Ease::ElasticOut, Ease::ElasticInOut,
};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndHasAName) {
    for (Ease e : kAll) {
        SCOPED_TRACE(easeName(e));
        // The comparison is exact, not approximate, so a curve must hit 0 and 1 without rounding
        // error.
        EXPECT_EQ(applyEase(e, 0.f), 0.f);
        EXPECT_EQ(applyEase(e, 1.f), 1.f);
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
}

TEST(EasingTest, MidpointsOfTheClassicCurves) {
    // Each value follows from the curve's formula at 0.5: CubicOut is 1 - 0.5^3 = 0.875 and
    // ExpoOut is 1 - 2^-5 = 0.96875. The back and elastic curves leave the range 0 to 1 on
    // purpose, so results must not be clamped.
    const std::pair<Ease, float> cases[] = {
        {Ease::Linear, 0.5f},       {Ease::QuadIn, 0.25f},      {Ease::CubicOut, 0.875f},
        {Ease::QuartInOut, 0.5f},   {Ease::SineIn, 0.29289f},   {Ease::SineInOut, 0.5f},
        {Ease::ExpoOut, 0.96875f},  {Ease::CircOut, 0.86603f},  {Ease::BackIn, -0.08770f},
        {Ease::BackOut, 1.08770f},  {Ease::BounceOut, 0.765625f}, {Ease::BounceIn, 0.234375f},
        {Ease::ElasticOut, 1.015625f}, {Ease::ElasticIn, -0.015625f},
    };
    for (auto [e, expected] : cases) {
        SCOPED_TRACE(easeName(e));
        EXPECT_NEAR(applyEase(e, 0.5f), expected, 1e-4f);
    }
}

TEST(EasingTest, InOutCurvesAreSymmetric) {
    for (Ease e : {Ease::SineInOut, Ease::QuadInOut, Ease::CubicInOut, Ease::ExpoInOut, Ease::CircInOut,
                   Ease::BackInOut, Ease::BounceInOut}) {
        SCOPED_TRACE(easeName(e));
        // Mirrored times must add up to 1: QuadInOut gives 0.18 at 0.3 and 0.82 at 0.7.
        for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(applyEase(e, t) + applyEase(e, 1.f - t), 1.f, 1e-4f);
    }
}

TEST(EasingTest, UnknownNamesAreRefused) {
    // Names are case-sensitive, and an unknown one gives an empty optional instead of a default
    // curve.
    EXPECT_EQ(easeFromName("cubicInOut"), Ease::CubicInOut);
    EXPECT_EQ(easeFromName("CubicInOut"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
}

}  // namespace
}  // namespace eng
