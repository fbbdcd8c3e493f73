#pragma once
// Hands events to listeners in order: fixed priorities below zero (lowest first), then the scene-graph
// listeners front to back in drawing order (the last drawn is asked first), then fixed priorities above zero.
// A scene-graph listener is heard only while its node is in the running scene and not paused; it does not
// care whether the node is visible. Listeners may be added or removed, and their nodes removed, from inside
// any callback: a listener added during a dispatch hears the next event, one removed hears no more (a touch
// listener that claims a touch and is removed within that beginning still swallows it).

#include "core/Ref.h"
#include "input/EventListener.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;
class Touch;

class EventDispatcher
{
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher of the running game (the first one made that still exists), or null: the director owns
    // it, and code that registers listeners for its own nodes (widgets) finds it here.
    static EventDispatcher* current();

    // Registers for a node: heard while the node runs, in the node's drawing order. A listener is registered once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Registers with a fixed priority, which must not be 0 (the place of the scene graph).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // A listener for the custom events of that name, registered at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    void setPriority(EventListener* listener, int fixedPriority);

    void removeEventListener(EventListener* listener);
    // Listeners of the node, and with `recursive` of its whole subtree.
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // Input on or off. Switching off cancels every touch being held; while off, touch, key and accelerometer
    // events are dropped, custom events still pass.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Whether the touch began and has neither ended nor been cancelled.
    bool isTouchHeld(const Touch* touch) const;

private:
    void add(EventListener* listener);
    void removeIf(const std::function<bool(EventListener*)>& match);
    // Registered listeners of a type in the order they are asked.
    std::vector<Ref<EventListener>> ordered(EventListener::Type type) const;
    bool hears(const EventListener* listener) const;
    void dispatchTouch(EventTouch* event);
    void dispatchOneByOne(EventTouch* event, std::vector<Touch*>& unswallowed);
    void dispatchAllAtOnce(EventTouch* event, const std::vector<Touch*>& touches);
    // Calls `fn` for each listener of the type that hears, in order, with the event's target set.
    void each(EventListener::Type type, Event* event, const std::function<void(EventListener*)>& fn);

    std::vector<Ref<EventListener>> listeners_;
    std::vector<Ref<Touch>> held_;
    unsigned long arrivals_ = 0;
    bool enabled_ = true;
};

} // namespace qe
