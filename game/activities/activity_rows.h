// What the ten activities share but set apart, one row per level: their start sound, where their
// buttons stand, the three particle systems they lay out, and the rules their buttons follow.
#pragma once

#include <optional>

#include "engine/core/math.h"

struct ParticleSpot {
    const char* file;
    eng::Vec2 position;
};

struct ActivityRow {
    int level;
    const char* className;
    const char* startSound;
    std::optional<eng::Vec2> camera;  // levels 5, 8, 9 and 10
    eng::Vec2 next;
    eng::Vec2 home;
    eng::Vec2 sound;
    ParticleSpot endParticle;  // the first particle (z 5): the scene's end particle
    ParticleSpot second;       // z 6; what it does is the scene's choice
    ParticleSpot third;        // z 6
    bool endEffect;            // "CompletionEffect.csb" with its five stars
    int exitMenuZ;
    bool homeStoresLevel;      // level 10's home stores nothing (its own completion menu does)
    bool cameraTakesPhoto;     // the prologue's camera; level 10's script handles its own
    int nextLevel;             // the last level's next button starts it again
};

// Levels 1 to 10; null outside.
const ActivityRow* activityRow(int level);
