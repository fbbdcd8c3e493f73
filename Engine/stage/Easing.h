#pragma once
// The easing curves a key frame may name for the way to the next key: progress 0..1 in, eased progress out.

#include <optional>
#include <string_view>

namespace qe {

enum class Easing
{
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
};

float ease(Easing easing, float t);
// The curve of that name ("linear", "sineIn", ..., "bounceOut"), or nothing.
std::optional<Easing> easingNamed(std::string_view name);

} // namespace qe
