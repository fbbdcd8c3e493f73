/*
 * Moves nodes along lines, hops and Bezier curves. Each step turns progress into an offset from
 * the start and hands it to one shared helper, which first adds to the start whatever displacement
 * the node got from elsewhere. For that, start_ and previous_ must both be set to the node's
 * position when the action starts. The "To" classes work out their relative path at that moment,
 * reuse the "By" stepping, and replace the last step with an exact placement.
 */
#include "action/Motion.h"

#include "scene/Node.h"

#include <cmath>

namespace qe {

namespace {
// Moves `target` so that, apart from what others did to it since `previous`, it sits at `start + offset`.
void carryAndPlace(Node* target, Vec2& start, Vec2& previous, Vec2 offset)
{
    // Must come before previous is overwritten. Say start is (0, 0), previous is (10, 0) and
    // another move has put the node at (10, 5): start becomes (0, 5), and an offset of (20, 0)
    // places the node at (20, 5).
    start += target->position() - previous;
    previous = start + offset;
    target->setPosition(previous);
}

// The cubic Bernstein form without its first term, because the curve starts at the origin. At t =
// 0.5 the weights are 0.375, 0.375 and 0.125; at t = 1 only endPosition counts.
Vec2 bezierAt(const BezierConfig& c, float t)
{
    float u = 1 - t;
    return c.controlPoint1 * (3 * u * u * t) + c.controlPoint2 * (3 * u * t * t) + c.endPosition * (t * t * t);
}
} // namespace

// --- line ---

MoveBy* MoveBy::create(float duration, Vec2 delta)
{
    return qe::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Equal values make the first measured displacement zero unless something else moves the node
    // before the first update.
    start_ = previous_ = target->position();
}

void MoveBy::moveTo(Vec2 offset)
{
    carryAndPlace(target_, start_, previous_, offset);
}

void MoveBy::update(float t)
{
    moveTo(delta_ * t);
}

MoveBy* MoveBy::clone() const
{
    return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const
{
    return create(duration_, -delta_);
}

MoveTo* MoveTo::create(float duration, Vec2 position)
{
    return qe::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position)
{
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Measured at each start and not in init, so the same action can set out from different places
    // and still arrive at end_.
    delta_ = end_ - target->position();
}

void MoveTo::update(float t)
{
    // The exact end discards displacement from other moves and any rounding. previous_ follows, so
    // a later step would not take this jump for someone else's move.
    if (t >= 1) {
        target_->setPosition(end_);
        previous_ = end_;
        return;
    }
    MoveBy::update(t);
}

MoveTo* MoveTo::clone() const
{
    return create(duration_, end_);
}

// A relative move back over the distance measured at the last start; delta_ is zero until then.
MoveBy* MoveTo::reverse() const
{
    return MoveBy::create(duration_, -delta_);
}

// --- jumps ---

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps)
{
    return qe::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps)
{
    delta_ = delta;
    height_ = height;
    // Zero or negative counts become one hop.
    jumps_ = std::max(1, jumps);
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->position();
}

void JumpBy::update(float t)
{
    // hop is the progress within the current hop, and 4 * hop * (1 - hop) is a parabola that peaks
    // at 1. With two jumps of height 10, t = 0.25 gives hop 0.5 and lift 10, and t = 0.5 gives hop
    // 0 and lift 0. At t = 1 the lift is 0 too, so the node lands on delta_.
    float hop = std::fmod(t * jumps_, 1.0f);
    float lift = height_ * 4 * hop * (1 - hop);
    carryAndPlace(target_, start_, previous_, delta_ * t + Vec2(0, lift));
}

JumpBy* JumpBy::clone() const
{
    return create(duration_, delta_, height_, jumps_);
}

JumpBy* JumpBy::reverse() const
{
    return create(duration_, -delta_, height_, jumps_);
}

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps)
{
    return qe::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps)
{
    end_ = position;
    // The zero delta is only a placeholder until startWithTarget knows where the node is.
    return JumpBy::init(duration, Vec2(0, 0), height, jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->position();
}

void JumpTo::update(float t)
{
    if (t >= 1) {
        target_->setPosition(end_);
        previous_ = end_;
        return;
    }
    JumpBy::update(t);
}

JumpTo* JumpTo::clone() const
{
    return create(duration_, end_, height_, jumps_);
}

JumpBy* JumpTo::reverse() const
{
    return JumpBy::create(duration_, -delta_, height_, jumps_);
}

// --- curves ---

BezierBy* BezierBy::create(float duration, const BezierConfig& config)
{
    return qe::create<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config)
{
    // config_ keeps the points as given, for clone; relative_ is what update follows and what a
    // subclass may recompute.
    config_ = relative_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->position();
}

void BezierBy::update(float t)
{
    carryAndPlace(target_, start_, previous_, bezierAt(relative_, t));
}

BezierBy* BezierBy::clone() const
{
    return create(duration_, config_);
}

BezierBy* BezierBy::reverse() const
{
    // The same curve travelled from its end back to its start.
    const BezierConfig& c = relative_;
    // Swaps the control points and measures them from the old end. Points (0, 10), (10, 10) and
    // end (10, 0) become (0, 10), (-10, 10) and end (-10, 0).
    BezierConfig back{c.controlPoint2 - c.endPosition, c.controlPoint1 - c.endPosition, -c.endPosition};
    return create(duration_, back);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    return qe::create<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    Vec2 from = target->position();
    // config_ stays in the parent's space, so a restart or a clone converts afresh from the node's
    // position at that time.
    relative_ = {config_.controlPoint1 - from, config_.controlPoint2 - from, config_.endPosition - from};
}

void BezierTo::update(float t)
{
    if (t >= 1) {
        target_->setPosition(config_.endPosition);
        previous_ = config_.endPosition;
        return;
    }
    BezierBy::update(t);
}

BezierTo* BezierTo::clone() const
{
    return create(duration_, config_);
}

BezierBy* BezierTo::reverse() const
{
    return BezierBy::reverse();
}

} // namespace qe
