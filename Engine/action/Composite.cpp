/*
 * Combines actions by turning the progress of the whole into progress for each part, and by
 * starting and stopping the parts itself. Sequence, Spawn and Repeat work from the fraction passed
 * to update, while RepeatForever has no end and overrides step to work in seconds. A part's
 * callback may stop the whole action, so these four keep the target in a local and compare it with
 * target_ afterwards. Reversing or cloning builds new parts, so the copies do not share running
 * state.
 */
#include "action/Composite.h"

#include "scene/Node.h"

#include <algorithm>
#include <cmath>

namespace qe {

namespace {
// Progress summed from frame times falls a hair short of the boundary it should reach.
constexpr double kSlack = 1e-5;

std::vector<FiniteTimeAction*> present(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<FiniteTimeAction*> kept;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(kept), [](auto* a) { return a != nullptr; });
    return kept;
}

// For a reversed list both the parts and their order turn round: A, B becomes reversed B, then
// reversed A.
template <class T> std::vector<FiniteTimeAction*> clones(const std::vector<Ref<T>>& actions, bool reversed)
{
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions) {
        copies.push_back(reversed ? action->reverse() : action->clone());
    }
    if (reversed) {
        std::reverse(copies.begin(), copies.end());
    }
    return copies;
}
} // namespace

DelayTime* DelayTime::create(float duration)
{
    return qe::create<DelayTime>(duration);
}

DelayTime* DelayTime::clone() const
{
    return create(duration_);
}

DelayTime* DelayTime::reverse() const
{
    return create(duration_);
}

// --- sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return qe::create<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    float total = 0;
    for (FiniteTimeAction* action : present(actions)) {
        actions_.emplace_back(action);
        total += action->duration();
    }
    return initWithDuration(total);
}

// Starts no part yet. Each one is started in update when its turn comes, so it begins from the
// state the earlier parts left on the node.
void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// One call may finish several parts. With parts of 1 s and 2 s, t = 0.5 means 1.5 s: the first
// part gets 1 and is stopped, then the second is started and gets 0.25.
void Sequence::update(float t)
{
    double now = t * static_cast<double>(duration_);
    double partStart = 0;
    for (size_t i = 0; i < current_; ++i) {
        partStart += actions_[i]->duration();
    }
    Node* target = target_;
    while (current_ < actions_.size()) {
        Ref<FiniteTimeAction> part = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            part->startWithTarget(target);
        }
        double partEnd = partStart + part->duration();
        // At t = 1 each part still left is run to its end, whatever the rounding of the summed
        // durations.
        bool reached = t >= 1 || now + kSlack >= partEnd;
        // A part of no length counts as complete, which also avoids dividing by zero.
        double local = part->duration() > 0 ? (now - partStart) / part->duration() : 1.0;
        part->update(reached ? 1.0f : static_cast<float>(std::clamp(local, 0.0, 1.0)));
        if (target_ != target) {
            return; // stopped from inside the part
        }
        if (!reached) {
            return;
        }
        part->stop();
        ++current_;
        currentStarted_ = false;
        partStart = partEnd;
    }
}

// Only a part that was started is stopped. The flag is cleared first, so a nested call does not
// stop the part again.
void Sequence::stop()
{
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const
{
    return create(clones(actions_, false));
}

Sequence* Sequence::reverse() const
{
    return create(clones(actions_, true));
}

// --- spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return qe::create<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0;
    for (FiniteTimeAction* action : present(actions)) {
        actions_.emplace_back(action);
        longest = std::max(longest, action->duration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Clears the marks of an earlier run, so the same Spawn can be started again.
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) {
        action->startWithTarget(target);
    }
}

// Each part gets progress by its own duration. With parts of 1 s and 2 s, t = 0.75 means 1.5 s:
// the first gets 1 and is stopped, the second gets 0.75. Later calls skip the first.
void Spawn::update(float t)
{
    double now = t * static_cast<double>(duration_);
    Node* target = target_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) {
            continue;
        }
        Ref<FiniteTimeAction> part = actions_[i];
        bool reached = t >= 1 || now + kSlack >= part->duration();
        double local = part->duration() > 0 ? now / part->duration() : 1.0;
        part->update(reached ? 1.0f : static_cast<float>(std::clamp(local, 0.0, 1.0)));
        if (target_ != target) {
            return;
        }
        if (reached) {
            // Marked before the call, so that a stop of the whole Spawn from inside it passes over
            // this part.
            finished_[i] = true;
            part->stop();
        }
    }
}

// Stops just the parts still running. Before the first start finished_ is empty, and the size
// check then skips them all.
void Spawn::stop()
{
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (i < finished_.size() && !finished_[i]) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const
{
    return create(clones(actions_, false));
}

// Keeps the order, unlike Sequence, because all parts start together.
Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : actions_) {
        reversed.push_back(action->reverse());
    }
    return create(reversed);
}

// --- repeats ---

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return qe::create<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (!action) {
        return false;
    }
    inner_ = action;
    // At least one round, so zero is treated as one.
    times_ = std::max(1u, times);
    return initWithDuration(action->duration() * times_);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    done_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::update(float t)
{
    // Progress counted in rounds: whole rounds finish (each one restarting the action), the rest advances.
    double rounds = t >= 1 ? times_ : t * static_cast<double>(times_);
    // With 3 rounds, t = 0.5 gives 1.5: one round is completed, the action restarts and gets 0.5.
    // The slack may round 0.999995 up to a whole round, and the limit keeps the count within
    // times_.
    unsigned whole = std::min(times_, static_cast<unsigned>(std::floor(rounds + kSlack)));
    Node* target = target_;
    while (done_ < whole) {
        inner_->update(1.0f);
        if (target_ != target) {
            return;
        }
        inner_->stop();
        ++done_;
        // The last round is not restarted. done_ then equals times_, which tells stop() that the
        // inner action has already been stopped.
        if (done_ < times_) {
            inner_->startWithTarget(target);
        }
    }
    if (done_ < times_) {
        // After the slack has completed a round early, the difference is slightly negative, so it
        // is clamped to 0.
        inner_->update(static_cast<float>(std::clamp(rounds - done_, 0.0, 1.0)));
    }
}

void Repeat::stop()
{
    // done_ is also 0 before the first start, so target_ is checked too.
    if (done_ < times_ && target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const
{
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const
{
    return create(inner_->reverse(), times_);
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return qe::create<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) {
        return false;
    }
    inner_ = action;
    return initWithDuration(action->duration());
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    Node* target = target_;
    inner_->step(dt);
    // Rounds that end start again with the time left over; a round of no length runs once a frame.
    while (target_ == target && inner_->isDone()) {
        // Taken before the restart. A round of 0.5 s that has reached 0.6 s leaves 0.1 s for the
        // next one, and a long frame can pass through several rounds.
        double left = inner_->elapsed() - inner_->duration();
        inner_->stop();
        inner_->startWithTarget(target);
        // Without this exit a round of no length would be done again at once and the loop would
        // not end.
        if (inner_->duration() <= 0 || left <= 0) {
            break;
        }
        inner_->step(static_cast<float>(left));
    }
}

void RepeatForever::stop()
{
    if (target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::clone() const
{
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    return create(inner_->reverse());
}

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action)
{
    return qe::create<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action)
{
    if (!target || !action) {
        return false;
    }
    forced_ = target;
    inner_ = action;
    return initWithDuration(action->duration());
}

// The base records the node this action was run on, while the inner action gets the forced one.
// Clones and reversed copies keep that forced node.
void TargetedAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(forced_);
}

void TargetedAction::update(float t)
{
    inner_->update(t);
}

void TargetedAction::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

TargetedAction* TargetedAction::clone() const
{
    return create(forced_, inner_->clone());
}

TargetedAction* TargetedAction::reverse() const
{
    return create(forced_, inner_->reverse());
}

} // namespace qe
