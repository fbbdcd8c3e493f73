#pragma once
// Keyed timed callbacks per target and per-frame update targets, run once a frame by the director.
// Timers carry left-over time, so 255 ticks of 0.02 s take 5.1 s whatever the frame rate. Anything may unschedule
// itself or others from inside a callback. Order is deterministic: update targets by priority (lower first, then by
// arrival), then timers by arrival.

#include "core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qe {

class Scheduler : public Object
{
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    bool init() { return true; }

    // Calls `callback` every `interval` seconds (0: every frame), `repeat` extra times (kRepeatForever), the first
    // time after `delay`. Scheduling a key that exists again restarts it with the new timing.
    void schedule(Callback callback, const void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void scheduleOnce(Callback callback, const void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    // Timers and the update of that target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // A per-frame call for the target, before every timer.
    void scheduleUpdate(Callback update, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Pauses every target and hands back those it paused, for resumeTargets.
    std::vector<const void*> pauseAllTargets();
    void resumeTargets(const std::vector<const void*>& targets);

    // Scales the time that reaches the callbacks.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // The frame begins: what is scheduled from now on first advances in the next frame.
    void startFrame() { ++frame_; }
    void update(float dt);

protected:
    Scheduler();
    ~Scheduler() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    struct Timer;
    struct Update;
    Timer* findTimer(const std::string& key, const void* target) const;
    void setPaused(const void* target, bool paused);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<const void*> pausedTargets_;
    float timeScale_ = 1.0f;
    bool updating_ = false;
    unsigned arrivals_ = 0;
    unsigned frame_ = 0;
};

} // namespace qe
