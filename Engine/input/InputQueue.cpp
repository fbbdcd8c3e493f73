/*
 * Turns raw input pushed by hosts into touch, key and accelerometer events on the thread that
 * calls apply. A push only stores data under the mutex; apply swaps the batch out and dispatches
 * without the lock, so a callback may push more input, which waits for the next apply. Entries are
 * handled in arrival order, but moves wait in moves_ until their finger lifts or the batch ends.
 */
#include "input/InputQueue.h"

#include "input/Event.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"

#include <algorithm>

namespace qe {

namespace {

Vec2 clampInto(const Rect& area, Vec2 p)
{
    // Each axis is clamped alone: in an area of 800 by 600 from the origin, (900, 300) becomes
    // (800, 300).
    return {std::clamp(p.x, area.minX(), area.maxX()), std::clamp(p.y, area.minY(), area.maxY())};
}

void dispatchTouches(EventDispatcher& dispatcher, EventTouch::Phase phase, std::vector<Touch*> touches)
{
    EventTouch event(phase, std::move(touches));
    dispatcher.dispatchEvent(&event);
}

} // namespace

void InputQueue::push(const Raw& raw)
{
    std::lock_guard lock(mutex_);
    pending_.push_back(raw);
}

void InputQueue::touchDown(int finger, Vec2 worldPoint)
{
    push({Kind::Down, finger, worldPoint});
}
void InputQueue::touchMove(int finger, Vec2 worldPoint)
{
    push({Kind::Move, finger, worldPoint});
}
void InputQueue::touchUp(int finger, Vec2 worldPoint)
{
    push({Kind::Up, finger, worldPoint});
}
void InputQueue::touchCancel(int finger)
{
    // A cancel carries no place; end is later given none and leaves the touch where it was.
    push({Kind::Cancel, finger});
}
void InputQueue::keyDown(KeyCode key)
{
    push({Kind::KeyDown, 0, {}, key});
}
void InputQueue::keyUp(KeyCode key)
{
    push({Kind::KeyUp, 0, {}, key});
}

void InputQueue::backKey()
{
    keyDown(KeyCode::Back);
    keyUp(KeyCode::Back);
}

void InputQueue::acceleration(const Acceleration& sample)
{
    std::lock_guard lock(mutex_);
    sample_ = sample;
}

void InputQueue::apply(EventDispatcher& dispatcher, const Rect& visibleArea)
{
    std::vector<Raw> raws;
    std::optional<Acceleration> sample;
    {
        std::lock_guard lock(mutex_);
        raws.swap(pending_);
        sample.swap(sample_);
    }
    for (const Raw& raw : raws) {
        // Repeated before every entry, because a callback of the entry before may have switched
        // input off.
        forgetCancelled(dispatcher);
        if (dispatcher.isEnabled()) {
            handle(dispatcher, raw, visibleArea);
        } else {
            drop(raw);
        }
    }
    // Must come before flushMoves, so that moves of touches cancelled by the last entry are thrown
    // away.
    forgetCancelled(dispatcher);
    flushMoves(dispatcher);
    if (sample && dispatcher.isEnabled()) {
        EventAcceleration event(*sample);
        dispatcher.dispatchEvent(&event);
    }
}

void InputQueue::forgetCancelled(const EventDispatcher& dispatcher)
{
    // Switching input off cancelled these touches: their fingers count again only once lifted.
    for (auto it = held_.begin(); it != held_.end();) {
        if (dispatcher.isTouchHeld(it->second)) {
            ++it;
            continue;
        }
        std::erase_if(moves_, [&](const auto& move) { return move.first == it->first; });
        ignored_.insert(it->first);
        it = held_.erase(it);
    }
}

void InputQueue::drop(const Raw& raw)
{
    if (raw.kind == Kind::Down) {
        ignored_.insert(raw.finger);
    } else if (raw.kind == Kind::Up || raw.kind == Kind::Cancel) {
        // The finger has lifted, so its next down counts again if input is on by then.
        ignored_.erase(raw.finger);
    }
}

void InputQueue::handle(EventDispatcher& dispatcher, const Raw& raw, const Rect& visibleArea)
{
    const Vec2 point = clampInto(visibleArea, raw.point);
    switch (raw.kind) {
    case Kind::Down: {
        if (held_.count(raw.finger) || ignored_.count(raw.finger)) {
            return; // a second down without an up: the host lost an event
        }
        // With finger 1 held, finger 2 goes to ignored_ and stays silent until it lifts, even if
        // finger 1 lifts first.
        if (!multitouch_ && !held_.empty()) {
            ignored_.insert(raw.finger);
            return;
        }
        Ref<Touch> touch = create<Touch>(raw.finger, point);
        held_[raw.finger] = touch;
        dispatchTouches(dispatcher, EventTouch::Phase::Began, {touch.get()});
        return;
    }
    case Kind::Move: {
        if (!held_.count(raw.finger)) {
            return;
        }
        auto it = std::find_if(moves_.begin(), moves_.end(), [&](const auto& m) { return m.first == raw.finger; });
        if (it == moves_.end()) {
            moves_.emplace_back(raw.finger, point);
        } else {
            // Only the place is replaced, so moves to 10, 20 and 30 in one batch are reported
            // once, at 30.
            it->second = point;
        }
        return;
    }
    case Kind::Up:
    case Kind::Cancel:
        if (ignored_.erase(raw.finger)) {
            return;
        }
        if (held_.count(raw.finger)) {
            // The waiting move goes out first, so listeners hear it before the end of the touch.
            flushMove(dispatcher, raw.finger);
            end(dispatcher, raw.finger, raw.kind == Kind::Cancel,
                raw.kind == Kind::Up ? std::optional<Vec2>(point) : std::nullopt);
        }
        return;
    case Kind::KeyDown:
    case Kind::KeyUp: {
        // Keys are not held back as moves are: a key can be heard before a move that was pushed
        // earlier.
        EventKeyboard event(raw.key, raw.kind == Kind::KeyDown);
        dispatcher.dispatchEvent(&event);
        return;
    }
    }
}

void InputQueue::flushMove(EventDispatcher& dispatcher, int finger)
{
    auto it = std::find_if(moves_.begin(), moves_.end(), [&](const auto& m) { return m.first == finger; });
    if (it == moves_.end()) {
        return;
    }
    Ref<Touch> touch = held_[finger];
    const Vec2 point = it->second;
    moves_.erase(it);
    touch->moveTo(point);
    dispatchTouches(dispatcher, EventTouch::Phase::Moved, {touch.get()});
}

void InputQueue::flushMoves(EventDispatcher& dispatcher)
{
    // All moved fingers share one event, and each touch has its new place before the first
    // listener is called.
    std::vector<Ref<Touch>> touches;
    for (auto& [finger, point] : moves_) {
        auto it = held_.find(finger);
        if (it != held_.end()) {
            it->second->moveTo(point);
            touches.push_back(it->second);
        }
    }
    moves_.clear();
    if (!touches.empty()) {
        dispatchTouches(dispatcher, EventTouch::Phase::Moved, {touches.begin(), touches.end()});
    }
}

void InputQueue::end(EventDispatcher& dispatcher, int finger, bool cancelled, std::optional<Vec2> point)
{
    Ref<Touch> touch = held_[finger];
    held_.erase(finger);
    // An up at the last reported place skips moveTo, which would make the delta zero: after a move
    // from 10 to 15, an up at 15 keeps a delta of 5.
    if (point && *point != touch->location()) {
        touch->moveTo(*point);
    }
    dispatchTouches(dispatcher, cancelled ? EventTouch::Phase::Cancelled : EventTouch::Phase::Ended, {touch.get()});
}

void InputQueue::clear()
{
    std::lock_guard lock(mutex_);
    pending_.clear();
    sample_.reset();
    held_.clear();
    ignored_.clear();
}

} // namespace qe
