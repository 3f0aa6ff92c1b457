/*
 * Maps a progress value t to its eased value and translates between curves and their text names.
 * applyEase settles the two end values first, then picks a formula by enumerator: the power,
 * bounce and elastic families go through helpers, the rest are written out in the switch. Both
 * name lookups scan one table, kNames. No state is kept between calls.
 */
#include "easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1/d; each
// later one is shifted to its own middle and lifted, so its lowest point is the added constant. At
// t = 0.5 the second applies: 7.5625 * (0.5 - 0.5455)^2 + 0.75 = 0.7656.
float bounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float powerIn(float t, int n) { return std::pow(t, float(n)); }
float powerOut(float t, int n) { return 1.f - std::pow(1.f - t, float(n)); }
float powerInOut(float t, int n) {
    return t < 0.5f ? 0.5f * std::pow(2.f * t, float(n)) : 1.f - 0.5f * std::pow(2.f - 2.f * t, float(n));
}

float elasticIn(float t) {
    if (t <= 0.f || t >= 1.f) return t;
    // A quarter-period shift puts the sine at -1 when u is 0, so the negated product ends on 1. At
    // t = 0 the formula would leave about -0.0005, hence the early return.
    float s = kElasticPeriod / 4.f;
    float u = t - 1.f;
    return -std::pow(2.f, 10.f * u) * std::sin((u - s) * 2.f * kPi / kElasticPeriod);
}

float elasticOut(float t) {
    if (t <= 0.f || t >= 1.f) return t;
    float s = kElasticPeriod / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - s) * 2.f * kPi / kElasticPeriod) + 1.f;
}

float elasticInOut(float t) {
    if (t <= 0.f || t >= 1.f) return t;
    float s = kElasticPeriod / 4.f;
    // u runs from -1 to 1 and the envelope peaks at u = 0, where both branches give 0.5 and so
    // join without a jump.
    float u = t * 2.f - 1.f;
    float wave = std::sin((u - s) * 2.f * kPi / kElasticPeriod);
    if (u < 0.f) return -0.5f * std::pow(2.f, 10.f * u) * wave;
    return 0.5f * std::pow(2.f, -10.f * u) * wave + 1.f;
}

struct Named {
    Ease ease;
    const char* name;
};

// Each enumerator needs a row here: without one, easeFromName cannot find it and easeName reports
// it as "linear".
constexpr Named kNames[] = {
    {Ease::Linear, "linear"},
    {Ease::SineIn, "sineIn"},       {Ease::SineOut, "sineOut"},       {Ease::SineInOut, "sineInOut"},
    {Ease::QuadIn, "quadIn"},       {Ease::QuadOut, "quadOut"},       {Ease::QuadInOut, "quadInOut"},
    {Ease::CubicIn, "cubicIn"},     {Ease::CubicOut, "cubicOut"},     {Ease::CubicInOut, "cubicInOut"},
    {Ease::QuartIn, "quartIn"},     {Ease::QuartOut, "quartOut"},     {Ease::QuartInOut, "quartInOut"},
    {Ease::ExpoIn, "expoIn"},       {Ease::ExpoOut, "expoOut"},       {Ease::ExpoInOut, "expoInOut"},
    {Ease::CircIn, "circIn"},       {Ease::CircOut, "circOut"},       {Ease::CircInOut, "circInOut"},
    {Ease::BackIn, "backIn"},       {Ease::BackOut, "backOut"},       {Ease::BackInOut, "backInOut"},
    {Ease::BounceIn, "bounceIn"},   {Ease::BounceOut, "bounceOut"},   {Ease::BounceInOut, "bounceInOut"},
    {Ease::ElasticIn, "elasticIn"}, {Ease::ElasticOut, "elasticOut"}, {Ease::ElasticInOut, "elasticInOut"},
};

}  // namespace

float applyEase(Ease ease, float t) {
    // Every curve starts at 0 and ends at 1 exactly, whatever its rounding on the way.
    if (t == 0.f) return 0.f;
    if (t == 1.f) return 1.f;
    // t is not clamped beforehand, so values outside [0, 1] reach the formulas.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::SineIn: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::SineOut: return std::sin(t * kPi / 2.f);
        case Ease::SineInOut: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::QuadIn: return powerIn(t, 2);
        case Ease::QuadOut: return powerOut(t, 2);
        case Ease::QuadInOut: return powerInOut(t, 2);
        case Ease::CubicIn: return powerIn(t, 3);
        case Ease::CubicOut: return powerOut(t, 3);
        case Ease::CubicInOut: return powerInOut(t, 3);
        case Ease::QuartIn: return powerIn(t, 4);
        case Ease::QuartOut: return powerOut(t, 4);
        case Ease::QuartInOut: return powerInOut(t, 4);
        case Ease::ExpoIn: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case Ease::ExpoOut: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::ExpoInOut:
            if (t <= 0.f || t >= 1.f) return t;
            return t < 0.5f ? 0.5f * std::pow(2.f, 10.f * (2.f * t - 1.f))
                            : 0.5f * (2.f - std::pow(2.f, -10.f * (2.f * t - 1.f)));
        // The max keeps the root's argument from going negative when t leaves [0, 1]: t = 1.1
        // gives 1 rather than NaN.
        case Ease::CircIn: return 1.f - std::sqrt(std::max(0.f, 1.f - t * t));
        case Ease::CircOut: return std::sqrt(std::max(0.f, 1.f - (t - 1.f) * (t - 1.f)));
        case Ease::CircInOut:
            return t < 0.5f ? 0.5f * (1.f - std::sqrt(std::max(0.f, 1.f - 4.f * t * t)))
                            : 0.5f * (std::sqrt(std::max(0.f, 1.f - (2.f * t - 2.f) * (2.f * t - 2.f))) + 1.f);
        // Dips below 0 before rising, to about -0.0877 at t = 0.5, so users of the result must
        // accept values outside [0, 1].
        case Ease::BackIn: return t * t * ((kBack + 1.f) * t - kBack);
        case Ease::BackOut: {
            float u = t - 1.f;
            return u * u * ((kBack + 1.f) * u + kBack) + 1.f;
        }
        case Ease::BackInOut: {
            // Each half is drawn at half height, which also halves the overshoot; the larger s
            // brings it back to about 0.1.
            constexpr float s = kBack * 1.525f;
            float u = t * 2.f;
            if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
            u -= 2.f;
            return 0.5f * (u * u * ((s + 1.f) * u + s) + 2.f);
        }
        case Ease::BounceIn: return 1.f - bounceOut(1.f - t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::BounceInOut:
            return t < 0.5f ? 0.5f * (1.f - bounceOut(1.f - 2.f * t)) : 0.5f * bounceOut(2.f * t - 1.f) + 0.5f;
        case Ease::ElasticIn: return elasticIn(t);
        case Ease::ElasticOut: return elasticOut(t);
        case Ease::ElasticInOut: return elasticInOut(t);
    }
    return t;
}

std::optional<Ease> easeFromName(const std::string& name) {
    // The match is exact and case-sensitive: "QuadIn" yields nullopt.
    for (auto& n : kNames)
        if (name == n.name) return n.ease;
    return std::nullopt;
}

const char* easeName(Ease ease) {
    for (auto& n : kNames)
        if (n.ease == ease) return n.name;
    return "linear";
}

}  // namespace eng
