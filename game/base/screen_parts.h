// Pieces that several screens and the activities build themselves from in the very same way.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace eng {
class Node;
class ParticleSystem;
class Scene;
class Timeline;
}  // namespace eng

// The screen's layer alone on a new scene named for the screen, so that scripts and logs can tell
// the screens apart; nothing when the layer failed to build. The menu's scene comes with physics.
std::shared_ptr<eng::Scene> sceneHolding(std::shared_ptr<eng::Node> layer, const char* name,
                                         std::shared_ptr<eng::Scene> (*makeScene)() = nullptr);

// Blacks out the band above the 640 x 960 design frame that a banner fit frees (the frame is
// pressed down by the fit, so that band would otherwise show whatever lay beneath). It is named
// "cover" and sits at z 20, above everything the screen draws.
void addBannerCover(eng::Node* parent);

// A scene file's tree at the middle of the 640 x 960 frame, anchored at its own middle, added at z.
eng::Node* addCentredTree(eng::Node* parent, const std::string& file, int z);

// Whether a world point (a touch's location) falls in the node's box, which lies in its parent's
// space: the point is carried straight there, so a screen pressed down for the banner still
// finds the node under the finger.
bool touchesBox(const eng::Node* node, eng::Vec2 world);

// A file's timeline run on a node of that file's shape, paused at frame 0 until it is played.
std::shared_ptr<eng::Timeline> runPausedTimeline(eng::Node* node, const std::string& file);

// A particle effect that waits, stopped, at z (6 unless said) until something sets it off.
eng::ParticleSystem* addStoppedParticle(eng::Node* parent, const char* name, const char* file, eng::Vec2 at,
                                        int z = 6);
