/*
 * Changes a node's opacity, colour or visibility as progress t runs from 0 to 1. The start
 * functions record the node's present look, and update derives each value from that record and t,
 * not from the previous step, so rounding never builds up. Starting must therefore come before
 * updating, and a reverse that uses the recorded start gives the way back only once the action has
 * started.
 */
#include "action/Look.h"

#include "scene/Node.h"

#include <algorithm>
#include <cmath>

namespace qe {

namespace {
// Blends one channel, rounding to nearest and clamping before the cast, which would otherwise
// wrap. From 255 to 0 at t = 0.5 gives 127.5, stored as 128. `to` is a float so that callers can
// aim outside 0 to 255.
uint8_t mix(uint8_t from, float to, float t)
{
    return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * t), 0L, 255L));
}
} // namespace

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return qe::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity)
{
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t)
{
    target_->setOpacity(mix(start_, end_, t));
}

FadeTo* FadeTo::clone() const
{
    return create(duration_, end_);
}

// Heads for the opacity recorded by the last start; before that, start_ is its default, 255.
FadeTo* FadeTo::reverse() const
{
    return create(duration_, start_);
}

FadeIn* FadeIn::create(float duration)
{
    return qe::create<FadeIn>(duration, uint8_t(255));
}

// Overridden so that the copy stays a FadeIn; the inherited clone would give a plain FadeTo, whose
// reverse behaves differently.
FadeIn* FadeIn::clone() const
{
    return create(duration_);
}

// Fades to 0, whatever opacity the fade in started from.
FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration)
{
    return qe::create<FadeOut>(duration, uint8_t(0));
}

FadeOut* FadeOut::clone() const
{
    return create(duration_);
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(duration_);
}

TintTo* TintTo::create(float duration, Color3B color)
{
    return qe::create<TintTo>(duration, color);
}

bool TintTo::init(float duration, Color3B color)
{
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float t)
{
    target_->setColor({mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

TintTo* TintTo::clone() const
{
    return create(duration_, end_);
}

TintTo* TintTo::reverse() const
{
    return create(duration_, start_);
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db)
{
    return qe::create<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db)
{
    delta_[0] = dr;
    delta_[1] = dg;
    delta_[2] = db;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->color();
}

// The sum is not clamped beforehand, so a channel can reach its limit early: 200 with a delta of
// 100 gives 250 at t = 0.5 and stays at 255 from t = 0.55 on.
void TintBy::update(float t)
{
    target_->setColor({mix(start_.r, start_.r + delta_[0], t), mix(start_.g, start_.g + delta_[1], t),
                       mix(start_.b, start_.b + delta_[2], t)});
}

TintBy* TintBy::clone() const
{
    return create(duration_, delta_[0], delta_[1], delta_[2]);
}

TintBy* TintBy::reverse() const
{
    return create(duration_, static_cast<int16_t>(-delta_[0]), static_cast<int16_t>(-delta_[1]),
                  static_cast<int16_t>(-delta_[2]));
}

Blink* Blink::create(float duration, int times)
{
    return qe::create<Blink>(duration, times);
}

bool Blink::init(float duration, int times)
{
    // At least one blink, since update divides by this count.
    times_ = std::max(1, times);
    return initWithDuration(duration);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t)
{
    // The end needs its own case: the remainder at t = 1 is about 0, which would show a node that
    // began hidden.
    if (t >= 1) {
        target_->setVisible(wasVisible_);
        return;
    }
    // Each blink is a shown half followed by a hidden half.
    float slice = 1.0f / times_;
    // With two blinks a slice is 0.5: shown up to t = 0.25, hidden up to 0.5, then the same again.
    target_->setVisible(std::fmod(t, slice) < slice / 2);
}

// Stopping halfway could leave the node in a hidden half, so the recorded visibility is put back
// first, while target_ can still be used.
void Blink::stop()
{
    if (target_) {
        target_->setVisible(wasVisible_);
    }
    ActionInterval::stop();
}

Blink* Blink::clone() const
{
    return create(duration_, times_);
}

Blink* Blink::reverse() const
{
    return create(duration_, times_);
}

} // namespace qe
