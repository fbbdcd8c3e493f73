/*
 * Bends a key frame's progress between 0 and 1 along a chosen curve, and looks up a curve by its
 * name. The square and cubic curves are all worked out here from their "in" form, while the sine,
 * back, elastic and bounce curves come from the actions' functions.
 */
#include "stage/Easing.h"

#include "stage/NameTable.h"

#include "action/Ease.h"

#include <array>
#include <utility>

namespace qe {

namespace {

constexpr float kElasticPeriod = 0.3f;

// Polynomial curves for key frames; the others are the actions' own curves.
float inOut(float t, float (*in)(float))
{
    // The first half is the curve at half size, the second the same turned about the middle: with
    // quadIn, 0.25 gives 0.125 and 0.75 gives 0.875.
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

// A new curve needs a name here and a case in ease().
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
    // Makes both ends exact for every curve and holds progress outside them: -0.2 gives 0 and 1.3
    // gives 1.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0.0f : 1.0f;
    }
    switch (easing) {
    case Easing::Linear:
        return t;
    case Easing::SineIn:
        return easing::sineIn(t, 0);
    case Easing::SineOut:
        return easing::sineOut(t, 0);
    case Easing::SineInOut:
        return easing::sineInOut(t, 0);
    case Easing::QuadIn:
        return quadIn(t);
    case Easing::QuadOut:
        // The "in" curve run from the other end: 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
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
        return easing::backIn(t, 0);
    case Easing::BackOut:
        return easing::backOut(t, 0);
    case Easing::BackInOut:
        return easing::backInOut(t, 0);
    case Easing::ElasticOut:
        return easing::elasticOut(t, kElasticPeriod);
    case Easing::BounceOut:
        return easing::bounceOut(t, 0);
    }
    // Reached only by a value with no case above, which is treated as linear.
    return t;
}

std::optional<Easing> easingNamed(std::string_view name)
{
    return findNamed(kNames, name);
}

} // namespace qe
