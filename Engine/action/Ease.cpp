/*
 * Bends the progress of an interval action: ActionEase passes its own progress through a curve and
 * hands the result to the inner action, which it starts and stops along with itself. The wrapper
 * lasts as long as the inner action, so only the pace changes. The curves are plain functions that
 * the Ease template takes as arguments, which is why those without a parameter still accept one.
 */
#include "action/Ease.h"

#include <cmath>
#include <numbers>

namespace qe {

namespace easing {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves overshoot.
constexpr float kOvershoot = 1.70158f;
} // namespace

float powerIn(float t, float rate)
{
    return std::pow(t, rate);
}

// Inverse of powerIn: with rate 2, powerIn turns 0.5 into 0.25 and this turns 0.25 into 0.5. The
// rate must not be zero.
float powerOut(float t, float rate)
{
    return std::pow(t, 1 / rate);
}

float powerInOut(float t, float rate)
{
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t, float)
{
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t, float)
{
    return std::sin(t * kPi / 2);
}

float sineInOut(float t, float)
{
    return -0.5f * (std::cos(kPi * t) - 1);
}

float exponentialIn(float t, float)
{
    // The power alone gives about 0.001 at t = 0, so the start is set to exactly 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}

float exponentialOut(float t, float)
{
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float exponentialInOut(float t, float)
{
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    return t < 0.5f ? 0.5f * std::pow(2.0f, 10 * (2 * t - 1)) : 1 - 0.5f * std::pow(2.0f, -10 * (2 * t - 1));
}

// Dips below 0 before rising, to about -0.088 at t = 0.5. backOut mirrors this and passes above 1.
float backIn(float t, float)
{
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float backOut(float t, float)
{
    t -= 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

float backInOut(float t, float)
{
    const float s = kOvershoot * 1.525f;
    t *= 2;
    if (t < 1) {
        return 0.5f * t * t * ((s + 1) * t - s);
    }
    t -= 2;
    return 0.5f * (t * t * ((s + 1) * t + s) + 2);
}

float bounceOut(float t, float)
{
    // Four arcs of shrinking height.
    if (t < 1 / 2.75f) {
        // The factor is 2.75 squared, so this arc reaches 1 just at t = 1 / 2.75, where the next
        // begins. The later arcs also meet at 1.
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

float bounceIn(float t, float k)
{
    return 1 - bounceOut(1 - t, k);
}

float bounceInOut(float t, float k)
{
    return t < 0.5f ? 0.5f * bounceIn(2 * t, k) : 0.5f * bounceOut(2 * t - 1, k) + 0.5f;
}

float elasticOut(float t, float period)
{
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    // A shift of a quarter period makes the sine -1 at t = 0, so the curve starts from 0.
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float elasticIn(float t, float period)
{
    return 1 - elasticOut(1 - t, period);
}

float elasticInOut(float t, float period)
{
    return t < 0.5f ? 0.5f * elasticIn(2 * t, period) : 0.5f * elasticOut(2 * t - 1, period) + 0.5f;
}

} // namespace easing

bool ActionEase::init(ActionInterval* action, float parameter)
{
    if (!action) {
        return false;
    }
    inner_ = action;
    parameter_ = parameter;
    return initWithDuration(action->duration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t)
{
    // The end bypasses the curve, so the inner action finishes on exactly 1 despite rounding.
    inner_->update(t >= 1 ? 1.0f : ease(t));
}

void ActionEase::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

} // namespace qe
