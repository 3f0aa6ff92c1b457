// A particle definition as read from its property list (docs/particle-format.md).
#pragma once

#include <string>

#include "../core/color.h"

namespace eng {

struct ParticleDefinition {
    enum class Kind { Gravity, Radial };
    // The picture of a definition that names none; the engine has a built-in one for it.
    static constexpr const char* kDefaultTexture = "particles/dot.png";
    // Well above any effect we draw (a few hundred), low enough to cost little memory.
    static constexpr int kMaxCapacity = 5000;

    Kind kind = Kind::Gravity;
    std::string texture = kDefaultTexture;
    int capacity = 100;
    float duration = -1.f;
    float rate = -1.f;  // below 0: capacity / life
    float life = 1.f, lifeVariance = 0.f;
    float angle = 90.f, angleVariance = 0.f;
    float spreadX = 0.f, spreadY = 0.f;
    float sizeStart = 16.f, sizeStartVariance = 0.f;
    float sizeEnd = -1.f, sizeEndVariance = 0.f;
    Color4F colorStart{1.f, 1.f, 1.f, 1.f}, colorStartVariance{0.f, 0.f, 0.f, 0.f};
    Color4F colorEnd{1.f, 1.f, 1.f, 0.f}, colorEndVariance{0.f, 0.f, 0.f, 0.f};
    float spinStart = 0.f, spinStartVariance = 0.f, spinEnd = 0.f, spinEndVariance = 0.f;
    bool additive = false;
    // gravity emitters
    float speed = 100.f, speedVariance = 0.f;
    float gravityX = 0.f, gravityY = 0.f;
    float radialAccel = 0.f, radialAccelVariance = 0.f;
    float tangentialAccel = 0.f, tangentialAccelVariance = 0.f;
    // radial emitters
    float radiusStart = 100.f, radiusStartVariance = 0.f;
    float radiusEnd = 0.f, radiusEndVariance = 0.f;
    float spinRate = 0.f, spinRateVariance = 0.f;

    float emissionRate() const { return rate >= 0.f ? rate : (life > 0.f ? float(capacity) / life : 0.f); }
};

// Parses the text of a definition; false (and `error` says why) when it is not one.
bool parseParticleDefinition(const std::string& text, ParticleDefinition& out, std::string& error);

}  // namespace eng
