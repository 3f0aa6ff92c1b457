// The parsed timeline of a scene file, shared read-only by every player of that file.
#pragma once

#include <string>
#include <vector>

#include "../core/easing.h"

namespace eng {

enum class TrackProperty { Position, Scale, Rotation, Skew, Opacity, Color, Visible, Image, Z };

struct Keyframe {
    int frame = 0;
    // Up to three numbers (position, scale, skew: x y; colour: r g b; rotation, opacity, z,
    // visible: the first); images use `text`.
    float v[3] = {0.f, 0.f, 0.f};
    std::string text;
    Ease ease = Ease::Linear;
};

struct Track {
    std::string nodePath;  // child names from the root, '/'-separated; "" is the root
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keyframes;  // sorted by frame, never empty

    bool hasKeyframeIn(int start, int end) const;
};

struct NamedRange {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineData {
    std::string file;
    float fps = 60.f;
    int duration = 0;
    std::vector<NamedRange> animations;
    std::vector<Track> tracks;

    const NamedRange* findAnimation(const std::string& name) const;
};

// Whether a property is shown between keyframes as it was at the earlier one.
inline bool isHeld(TrackProperty p) {
    return p == TrackProperty::Visible || p == TrackProperty::Image || p == TrackProperty::Z;
}

}  // namespace eng
