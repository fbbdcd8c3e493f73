/*
 * Interpolates a node's rotation, scale and skew from values read when the action starts. Each
 * update writes an absolute value, start plus a share of the change, so if two of these actions
 * drive the same property at once, the later write wins and they do not add up. The relative scale
 * and skew classes reuse the absolute ones: they keep their factor or amount apart and turn it
 * into an end value at every start.
 */
#include "action/Transform.h"

#include "scene/Node.h"

#include <cmath>

namespace qe {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return qe::create<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Drops whole turns but keeps the sign, so the first update may write an equivalent angle,
    // such as 10 for 370.
    start_ = std::fmod(target->rotation(), 360.0f);
    // Brings the difference into -180 to 180. From 350 to 10 it is -340, which becomes 20, so the
    // node turns on to 370 and not back through 340 degrees. A difference of exactly 180 either
    // way is left as it is.
    turn_ = std::fmod(end_ - start_, 360.0f);
    if (turn_ > 180) {
        turn_ -= 360;
    } else if (turn_ < -180) {
        turn_ += 360;
    }
}

void RotateTo::update(float t)
{
    target_->setRotation(start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const
{
    return create(duration_, end_);
}

RotateTo* RotateTo::reverse() const
{
    return create(duration_, -end_);
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    return qe::create<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees)
{
    turn_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->rotation();
}

// The turn is not reduced, so 720 gives two full turns.
void RotateBy::update(float t)
{
    target_->setRotation(start_ + turn_ * t);
}

RotateBy* RotateBy::clone() const
{
    return create(duration_, turn_);
}

RotateBy* RotateBy::reverse() const
{
    return create(duration_, -turn_);
}

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy)
{
    return qe::create<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy)
{
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
}

void ScaleTo::update(float t)
{
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const
{
    return create(duration_, endX_, endY_);
}

// Returns to the scale recorded by the last start, or to 1 if there was none.
ScaleTo* ScaleTo::reverse() const
{
    return create(duration_, startX_, startY_);
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy)
{
    // The factors also pass through init into endX_ and endY_, where they stay only until
    // startWithTarget replaces them with real end values.
    ScaleBy* action = qe::create<ScaleBy>(duration, sx, sy);
    if (action) {
        action->byX_ = sx;
        action->byY_ = sy;
    }
    return action;
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read. From 2 with a factor of 1.5 the end
    // is 3; starting again from there gives 4.5.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::clone() const
{
    return create(duration_, byX_, byY_);
}

ScaleBy* ScaleBy::reverse() const
{
    // The inverse factor undoes the scaling: 4 becomes 0.25. Zero has no inverse and stays zero,
    // which avoids an infinite scale.
    return create(duration_, byX_ != 0 ? 1 / byX_ : 0, byY_ != 0 ? 1 / byY_ : 0);
}

SkewTo* SkewTo::create(float duration, float skewX, float skewY)
{
    return qe::create<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY)
{
    endX_ = skewX;
    endY_ = skewY;
    return initWithDuration(duration);
}

void SkewTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->skewX();
    startY_ = target->skewY();
}

void SkewTo::update(float t)
{
    target_->setSkewX(startX_ + (endX_ - startX_) * t);
    target_->setSkewY(startY_ + (endY_ - startY_) * t);
}

SkewTo* SkewTo::clone() const
{
    return create(duration_, endX_, endY_);
}

SkewTo* SkewTo::reverse() const
{
    return create(duration_, startX_, startY_);
}

SkewBy* SkewBy::create(float duration, float skewX, float skewY)
{
    SkewBy* action = qe::create<SkewBy>(duration, skewX, skewY);
    if (action) {
        action->byX_ = skewX;
        action->byY_ = skewY;
    }
    return action;
}

void SkewBy::startWithTarget(Node* target)
{
    SkewTo::startWithTarget(target);
    // Skew adds where scale multiplies: a start of 10 and an amount of 20 end at 30.
    endX_ = startX_ + byX_;
    endY_ = startY_ + byY_;
}

SkewBy* SkewBy::clone() const
{
    return create(duration_, byX_, byY_);
}

// Negated amounts undo the skew from wherever the node is when the reverse starts.
SkewBy* SkewBy::reverse() const
{
    return create(duration_, -byX_, -byY_);
}

} // namespace qe
