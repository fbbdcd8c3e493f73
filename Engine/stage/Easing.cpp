#include "stage/Easing.h"

#include "stage/NameTable.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace qe {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float bounceOut(float t)
{
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float inOut(float t, float (*in)(float))
{
    return t < 0.5f ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

float quadIn(float t)
{
    return t * t;
}
float cubicIn(float t)
{
    return t * t * t;
}
float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}
float backIn(float t)
{
    return t * t * ((kBack + 1) * t - kBack);
}

constexpr NameTable<Easing, 15> kNames{{
    {"linear", Easing::Linear},
    {"sineIn", Easing::SineIn},
    {"sineOut", Easing::SineOut},
    {"sineInOut", Easing::SineInOut},
    {"quadIn", Easing::QuadIn},
    {"quadOut", Easing::QuadOut},
    {"quadInOut", Easing::QuadInOut},
    {"cubicIn", Easing::CubicIn},
    {"cubicOut", Easing::CubicOut},
    {"cubicInOut", Easing::CubicInOut},
    {"backIn", Easing::BackIn},
    {"backOut", Easing::BackOut},
    {"backInOut", Easing::BackInOut},
    {"elasticOut", Easing::ElasticOut},
    {"bounceOut", Easing::BounceOut},
}};

} // namespace

float ease(Easing easing, float t)
{
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::SineIn:
        return sineIn(t);
    case Easing::SineOut:
        return 1 - sineIn(1 - t);
    case Easing::SineInOut:
        return inOut(t, sineIn);
    case Easing::QuadIn:
        return quadIn(t);
    case Easing::QuadOut:
        return 1 - quadIn(1 - t);
    case Easing::QuadInOut:
        return inOut(t, quadIn);
    case Easing::CubicIn:
        return cubicIn(t);
    case Easing::CubicOut:
        return 1 - cubicIn(1 - t);
    case Easing::CubicInOut:
        return inOut(t, cubicIn);
    case Easing::BackIn:
        return backIn(t);
    case Easing::BackOut:
        return 1 - backIn(1 - t);
    case Easing::BackInOut:
        return inOut(t, backIn);
    case Easing::ElasticOut:
        return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * 2 * kPi / 0.3f) + 1;
    case Easing::BounceOut:
        return bounceOut(t);
    }
    return t;
}

std::optional<Easing> easingNamed(std::string_view name)
{
    return findNamed(kNames, name);
}

} // namespace qe
