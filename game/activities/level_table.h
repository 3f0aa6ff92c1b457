// The one table of the ten levels: for each, its activity class and scene factory, its start
// sound, where its buttons stand, its three particle systems and what each is for, and the rules
// its buttons follow. The popup's next and replay, the map's stops, the next buttons and the
// screen registry all read it, so adding a level is adding its factory to its row.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace eng {
class Scene;
}

// What a particle system of an activity is for.
enum class ParticleRole {
    EndBurst,     // the burst of a finished step
    FingerTrail,  // follows every touch
    ToolTrail,    // follows a tool while it is held
    ItemFlight,   // flies with a chosen item (and with a dish in the last level)
    Spare,        // laid out with the others, used by nothing
};

struct ParticleSpot {
    const char* file;
    eng::Vec2 position;
    ParticleRole role;
};

using SceneFactory = std::shared_ptr<eng::Scene> (*)();

struct ActivityRow {
    int level;
    const char* className;
    SceneFactory createScene;  // null while the level is not built
    const char* startSound;
    std::optional<eng::Vec2> camera;  // levels 5, 8, 9 and 10
    eng::Vec2 next;
    eng::Vec2 home;
    eng::Vec2 sound;
    ParticleSpot particles[3];  // the first at z 5 (always the end burst), the others at z 6
    bool endEffect;             // "CompletionEffect.csb" with its five stars
    int exitMenuZ;
    bool homeStoresLevel;       // level 10's home stores nothing (its own completion menu does)
    bool cameraTakesPhoto;      // the prologue's camera; level 10's script handles its own
    int nextLevel;              // the last level's next button starts it again
};

constexpr int kLevelCount = 10;

// Levels 1 to 10; null outside.
const ActivityRow* activityRow(int level);
