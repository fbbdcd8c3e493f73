/*
 * Keeps the time of actions: an interval turns summed frame times into progress from 0 to 1, while
 * an instant goes straight to 1 in its first step.
 */
#include "action/Action.h"

#include <algorithm>

namespace qe {

namespace {
// Frame times summed in floats fall a hair short of the duration they add up to.
constexpr double kTimeSlack = 1e-6;
} // namespace

void Action::startWithTarget(Node* target)
{
    target_ = target;
    if (!originalTarget_) {
        originalTarget_ = target;
    }
}

void Action::stop()
{
    target_ = nullptr;
}

bool ActionInterval::initWithDuration(float duration)
{
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    // A duration of 0 counts as finished at once, which also avoids dividing by it.
    double t = duration_ > 0 ? elapsed_ / duration_ : 1.0;
    if (t + kTimeSlack >= 1.0) {
        t = 1.0;
    }
    update(static_cast<float>(std::clamp(t, 0.0, 1.0)));
}

bool ActionInterval::isDone() const
{
    return elapsed_ + kTimeSlack >= duration_;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Cleared at every start, so that an instant inside a repeated action takes effect each round.
    done_ = false;
}

void ActionInstant::step(float dt)
{
    done_ = true;
    update(1.0f);
}

} // namespace qe
