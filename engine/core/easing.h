// Easing curves over t in [0, 1]. The names are those scene files may use too.
#pragma once

#include <optional>
#include <string>

namespace eng {

enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    ElasticIn, ElasticOut, ElasticInOut,
};

float applyEase(Ease ease, float t);
// "cubicInOut" -> Ease::CubicInOut; "linear"; nullopt for an unknown name.
std::optional<Ease> easeFromName(const std::string& name);
const char* easeName(Ease ease);

}  // namespace eng
