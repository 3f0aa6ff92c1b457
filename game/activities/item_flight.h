// A chosen item flies from the finger to its place on the character: a half-size copy of its
// picture and the item-flight particle travel to the target together, and on arrival the scene
// applies it (the target takes the picture, the sounds, the burst, the reaction).
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

class ActivityScene;

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

struct Arrival {
    eng::Sprite* target;
    std::string path;
    eng::Sprite* flyingItem;
};

constexpr float kFlightSeconds = 0.7f;

// Flies the picture at `path` from `point` (the layer's space) to the target's place. The flight
// is carried out in the scene layer's own space, so that it lands on the target even while the
// layer is scaled for a banner.
void flyItem(ActivityScene& scene, eng::ParticleSystem* particle, const std::string& path, eng::Sprite* target,
             eng::Vec2 point, std::function<void(const Arrival&)> arrive);

// What every arrival does first: the target takes the picture and is shown, the apply sound
// plays, the flying item goes, a random voice from the folder plays, the end burst restarts.
void applyArrival(ActivityScene& scene, const Arrival& arrival, const char* applySound,
                  const std::string& voiceFolder, int voices);
