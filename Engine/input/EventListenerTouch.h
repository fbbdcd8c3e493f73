#pragma once
// Touch listeners. One by one: each touch on its own; `onTouchBegan` answers whether the listener claims the
// touch, and only a claimed touch is reported moving, ending or cancelled. A swallowing listener keeps the
// touches it claims from the listeners behind it. All at once: every unswallowed touch of an event together.

#include "input/EventListener.h"
#include "input/Touch.h"

#include <functional>
#include <vector>

namespace qe {

class Event;

class EventListenerTouchOneByOne : public EventListener
{
public:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // Touches this listener claimed that have not ended yet.
    const std::vector<Ref<Touch>>& claimedTouches() const { return claimed_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    bool claims(const Touch* touch) const;
    void dropClaim(const Touch* touch);

    bool swallow_ = false;
    std::vector<Ref<Touch>> claimed_;
};

class EventListenerTouchAllAtOnce : public EventListener
{
public:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
    static EventListenerTouchAllAtOnce* create();
    bool init() { return true; }

    using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

} // namespace qe
