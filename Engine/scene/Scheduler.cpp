/*
 * Keeps timers and per-frame updates in two lists and runs them in one pass of update().
 * Cancelling marks an entry dead and sweep() erases it; during a pass sweep() does nothing, so the
 * indexes and pointers the loops hold stay good. Each entry carries the number of the frame it was
 * scheduled in and is skipped while that number is current, so startFrame() has to come between
 * scheduling and the update() that first runs it. Pausing goes by target, through one list that
 * both kinds of entry share.
 */
#include "scene/Scheduler.h"

#include <algorithm>

namespace qe {

namespace {
// Summed frame times fall a hair short of the interval they add up to; this keeps 3 x (1/3) at one tick.
constexpr double kTimeSlack = 1e-6;
} // namespace

struct Scheduler::Timer
{
    Callback callback;
    // Used as an identity and not dereferenced here, so a target has to be unscheduled before it
    // goes away, or its callbacks run on.
    const void* target;
    std::string key;
    float interval = 0;
    // Calls after the first: with 2, countCall() gives false, false, true, so the callback runs
    // three times.
    unsigned repeat = 0;
    float delay = 0;
    // Time since the last call or, while waiting, since scheduling.
    double elapsed = 0;
    unsigned fired = 0;
    bool waiting = false; // still in the delay
    bool dead = false;
    bool firing = false;
    unsigned frame = 0; // the frame it was scheduled in

    bool forever() const { return repeat == kRepeatForever; }
    // Counts one call; true when it was the last one.
    bool countCall() { return !forever() && ++fired > repeat; }
};

struct Scheduler::Update
{
    Callback callback;
    const void* target;
    int priority;
    unsigned arrival;
    unsigned frame;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const
{
    for (const auto& timer : timers_) {
        // Dead timers can linger until the next sweep; skipping them makes a cancelled key free at
        // once.
        if (!timer->dead && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

// A live timer with the same key and target is reused and keeps its place in the call order;
// otherwise a new one goes to the end. The pause state applies to the whole target, so passing
// false also resumes its other timers and its update.
void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key)
{
    Timer* timer = findTimer(key, target);
    if (timer && timer->firing) {
        // Its closure is running right now: retire it and start a fresh one.
        timer->dead = true;
        timer = nullptr;
    }
    if (!timer) {
        timers_.push_back(std::make_unique<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
    }
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->elapsed = 0;
    timer->fired = 0;
    // Without a delay the first call comes after one interval, or in the next frame if the
    // interval is 0.
    timer->waiting = delay > 0;
    timer->frame = frame_;
    setPaused(target, paused);
}

void Scheduler::scheduleOnce(Callback callback, const void* target, float delay, const std::string& key)
{
    // Interval 0 and repeat 0 make one call after the delay. Handing back the target's present
    // pause state leaves it as it was.
    schedule(std::move(callback), target, 0, 0, delay, isTargetPaused(target), key);
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    if (Timer* timer = findTimer(key, target)) {
        timer->dead = true;
    }
    sweep();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(key, target);
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->dead = true;
        }
    }
    unscheduleUpdate(target);
    // A pause left behind would outlive the entries, and scheduleOnce(), which reads it, would
    // start new timers paused.
    std::erase(pausedTargets_, target);
    sweep();
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : timers_) {
        timer->dead = true;
    }
    for (auto& update : updates_) {
        update->dead = true;
    }
    pausedTargets_.clear();
    sweep();
}

void Scheduler::scheduleUpdate(Callback update, const void* target, int priority, bool paused)
{
    // A target has at most one live update. The replacement gets a new arrival number, so it runs
    // after others of the same priority.
    for (auto& existing : updates_) {
        if (!existing->dead && existing->target == target) {
            existing->dead = true;
        }
    }
    auto entry = std::make_unique<Update>(Update{std::move(update), target, priority, arrivals_++, frame_});
    updates_.push_back(std::move(entry));
    setPaused(target, paused);
    sweep();
}

void Scheduler::unscheduleUpdate(const void* target)
{
    for (auto& update : updates_) {
        if (update->target == target) {
            update->dead = true;
        }
    }
    sweep();
}

void Scheduler::setPaused(const void* target, bool paused)
{
    if (paused) {
        pauseTarget(target);
    } else {
        resumeTarget(target);
    }
}

void Scheduler::pauseTarget(const void* target)
{
    if (!isTargetPaused(target)) {
        pausedTargets_.push_back(target);
    }
}

void Scheduler::resumeTarget(const void* target)
{
    std::erase(pausedTargets_, target);
}

bool Scheduler::isTargetPaused(const void* target) const
{
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

// Returns just the targets that were not paused before, so resumeTargets() leaves the others
// paused. A target with several entries is listed once, because the first one already marks it
// paused.
std::vector<const void*> Scheduler::pauseAllTargets()
{
    std::vector<const void*> paused;
    auto consider = [&](const void* target) {
        if (!isTargetPaused(target)) {
            pausedTargets_.push_back(target);
            paused.push_back(target);
        }
    };
    for (auto& timer : timers_) {
        if (!timer->dead) {
            consider(timer->target);
        }
    }
    for (auto& update : updates_) {
        if (!update->dead) {
            consider(update->target);
        }
    }
    return paused;
}

void Scheduler::resumeTargets(const std::vector<const void*>& targets)
{
    for (const void* target : targets) {
        resumeTarget(target);
    }
}

void Scheduler::update(float dt)
{
    dt *= timeScale_;
    updating_ = true;
    // Entries added by callbacks are appended and wait for the next frame; index loops stay valid.
    std::stable_sort(updates_.begin(), updates_.end(), [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->arrival < b->arrival;
    });
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        // Growth of the vector moves the unique_ptrs but not the entries, so this pointer holds
        // while the callback schedules more.
        Update* update = updates_[i].get();
        // Tested right before the call, so a callback can cancel or pause a target that comes
        // later in the same pass.
        if (!update->dead && update->frame != frame_ && !isTargetPaused(update->target)) {
            update->callback(dt);
        }
    }
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->frame == frame_ || isTargetPaused(timer->target)) {
            continue;
        }
        timer->elapsed += dt;
        auto fire = [&](float step) {
            // The last call marks the timer dead before the callback runs, so from inside it the
            // key already counts as unscheduled and can be scheduled anew.
            bool last = timer->countCall();
            timer->dead = last;
            timer->firing = true;
            timer->callback(step);
            timer->firing = false;
        };
        if (timer->waiting) {
            if (timer->elapsed + kTimeSlack < timer->delay) {
                continue;
            }
            timer->waiting = false;
            // Time beyond the delay counts towards the first interval: with delay 1, interval 0.5
            // and elapsed 1.6, this call leaves 0.6, so the loop below fires once more and keeps
            // 0.1.
            timer->elapsed -= timer->delay;
            fire(timer->delay);
            if (timer->interval <= 0) {
                timer->elapsed = 0;
                continue;
            }
        } else if (timer->interval <= 0) {
            // An every-frame timer gets the frame's own dt and has no rest to carry over.
            timer->elapsed = 0;
            fire(dt);
            continue;
        }
        // Every whole interval that fits, keeping the rest for the next frame. A restart from inside the
        // callback resets `elapsed` and ends the loop.
        while (!timer->dead && timer->elapsed + kTimeSlack >= timer->interval) {
            // The slack can let a call through slightly early; the lower bound keeps the rest from
            // going negative, so 0.9999995 less an interval of 1 becomes 0.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
            fire(timer->interval);
        }
    }
    // Cleared before the sweep, which would otherwise return at once and leave the dead entries in
    // place.
    updating_ = false;
    sweep();
}

void Scheduler::sweep()
{
    if (updating_) {
        return;
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->dead; });
    std::erase_if(updates_, [](const auto& update) { return update->dead; });
}

} // namespace qe
