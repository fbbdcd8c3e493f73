#pragma once
// Easings: wrap an interval action and bend its progress. Each comes as In, Out and InOut; the reverse of an In
// is the Out of the reversed action.
//   EaseIn/EaseOut/EaseInOut(action, rate)      power curves
//   EaseSine*, EaseExponential*, EaseBack*, EaseBounce*
//   EaseElastic*(action, period = 0.3)

#include "action/Action.h"
#include "core/Ref.h"

namespace qe {

// The curves themselves, t in [0, 1]; `k` is the rate or the period where the curve takes one.
namespace easing {
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float sineIn(float t, float);
float sineOut(float t, float);
float sineInOut(float t, float);
float exponentialIn(float t, float);
float exponentialOut(float t, float);
float exponentialInOut(float t, float);
float backIn(float t, float);
float backOut(float t, float);
float backInOut(float t, float);
float bounceIn(float t, float);
float bounceOut(float t, float);
float bounceInOut(float t, float);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
} // namespace easing

class ActionEase : public ActionInterval
{
public:
    bool init(ActionInterval* action, float parameter);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* inner() const { return inner_.get(); }
    float parameter() const { return parameter_; }

protected:
    virtual float ease(float t) const = 0;
    Ref<ActionInterval> inner_;
    float parameter_ = 0;
};

// One easing curve; `Reverse` is the curve that runs it backwards (In and Out swap).
template <float (*Curve)(float, float), float (*Reverse)(float, float), int DefaultParameter100>
class Ease : public ActionEase
{
public:
    static Ease* create(ActionInterval* action, float parameter = DefaultParameter100 / 100.0f)
    {
        return qe::create<Ease>(action, parameter);
    }
    Ease* clone() const override { return create(inner_->clone(), parameter_); }
    ActionInterval* reverse() const override
    {
        return Ease<Reverse, Curve, DefaultParameter100>::create(inner_->reverse(), parameter_);
    }

protected:
    float ease(float t) const override { return Curve(t, parameter_); }
};

using EaseIn = Ease<easing::powerIn, easing::powerOut, 200>;
using EaseOut = Ease<easing::powerOut, easing::powerIn, 200>;
using EaseInOut = Ease<easing::powerInOut, easing::powerInOut, 200>;
using EaseSineIn = Ease<easing::sineIn, easing::sineOut, 0>;
using EaseSineOut = Ease<easing::sineOut, easing::sineIn, 0>;
using EaseSineInOut = Ease<easing::sineInOut, easing::sineInOut, 0>;
using EaseExponentialIn = Ease<easing::exponentialIn, easing::exponentialOut, 0>;
using EaseExponentialOut = Ease<easing::exponentialOut, easing::exponentialIn, 0>;
using EaseExponentialInOut = Ease<easing::exponentialInOut, easing::exponentialInOut, 0>;
using EaseBackIn = Ease<easing::backIn, easing::backOut, 0>;
using EaseBackOut = Ease<easing::backOut, easing::backIn, 0>;
using EaseBackInOut = Ease<easing::backInOut, easing::backInOut, 0>;
using EaseBounceIn = Ease<easing::bounceIn, easing::bounceOut, 0>;
using EaseBounceOut = Ease<easing::bounceOut, easing::bounceIn, 0>;
using EaseBounceInOut = Ease<easing::bounceInOut, easing::bounceInOut, 0>;
using EaseElasticIn = Ease<easing::elasticIn, easing::elasticOut, 30>;
using EaseElasticOut = Ease<easing::elasticOut, easing::elasticIn, 30>;
using EaseElasticInOut = Ease<easing::elasticInOut, easing::elasticInOut, 30>;

} // namespace qe
