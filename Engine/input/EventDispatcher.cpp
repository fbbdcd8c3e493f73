/*
 * Delivers input and custom events to registered listeners. Each dispatch builds a fresh ordered
 * list that holds references, then checks every listener again just before calling it, so
 * callbacks may add, remove or pause listeners while it runs. Touches take a longer path:
 * listeners that take them one by one come first and may claim and swallow a touch, and what is
 * left goes to the all-at-once listeners as a group. held_ records the touches that have begun and
 * not yet ended, and lets a dispatch notice that a callback cancelled them.
 */
#include "input/EventDispatcher.h"

#include "core/Log.h"
#include "input/Event.h"
#include "input/EventListenerAcceleration.h"
#include "input/EventListenerCustom.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouch.h"
#include "input/Touch.h"
#include "scene/Node.h"

#include <algorithm>
#include <unordered_map>

namespace qe {

namespace {

// The first dispatcher constructed takes this place, and a later one does not displace it. It is
// null again once that dispatcher is destroyed.
EventDispatcher* currentDispatcher = nullptr;

// Walks up the parents from node, so root counts as part of its own subtree. A null node or root
// gives false.
bool isInSubtree(const Node* node, const Node* root)
{
    for (; node; node = node->parent()) {
        if (node == root) {
            return true;
        }
    }
    return false;
}

Node* rootOf(Node* node)
{
    while (node->parent()) {
        node = node->parent();
    }
    return node;
}

// Appends the nodes that carry listeners in the order they are drawn: children below zero, the node, the rest.
void collectInDrawingOrder(Node* node, const std::unordered_map<Node*, std::vector<EventListener*>>& carriers,
                           std::vector<Node*>& out)
{
    // The split at zero below needs the children sorted. With children at -1, 0 and 2 the order is
    // -1, the node itself, 0, 2.
    node->sortChildren();
    const auto& children = node->children();
    size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) {
        collectInDrawingOrder(children[i], carriers, out);
    }
    if (carriers.count(node)) {
        out.push_back(node);
    }
    for (; i < children.size(); ++i) {
        collectInDrawingOrder(children[i], carriers, out);
    }
}

} // namespace

EventDispatcher::EventDispatcher()
{
    if (!currentDispatcher) {
        currentDispatcher = this;
    }
}

EventDispatcher::~EventDispatcher()
{
    // Cleared before the listeners go, so destructors that run because of the removal find no
    // current dispatcher.
    if (currentDispatcher == this) {
        currentDispatcher = nullptr;
    }
    removeAllEventListeners();
}

EventDispatcher* EventDispatcher::current()
{
    return currentDispatcher;
}

// Common end of both registration calls, which have already refused a listener that is registered.
// A listener starts unpaused even if it was paused in an earlier registration, and gets a new
// arrival number that settles ties between equal priorities.
void EventDispatcher::add(EventListener* listener)
{
    listener->registered_ = true;
    listener->paused_ = false;
    listener->arrival_ = ++arrivals_;
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node || listener->registered_) {
        log("event listener not added: {}",
            listener && listener->registered_ ? "already registered" : "no listener or node");
        return;
    }
    listener->forNode_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    add(listener);
}

// Zero is refused because ordered() puts node listeners between the negative and the positive
// priorities, leaving no place for a fixed listener there.
void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority)
{
    if (!listener || listener->registered_ || priority == 0) {
        log("event listener not added: {}",
            priority == 0 ? "fixed priority 0 is the scene graph's" : "no listener or already registered");
        return;
    }
    listener->forNode_ = false;
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 places the listener after every negative one. The dispatcher's reference keeps it
    // until it is removed.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    // Applies only to registered listeners with a fixed priority; other requests are ignored. No
    // sorting is needed here, since the next dispatch orders the listeners anew, while one already
    // under way keeps its old order.
    if (listener && listener->registered_ && !listener->forNode_ && fixedPriority != 0) {
        listener->fixedPriority_ = fixedPriority;
    }
}

// All removal calls end here with a predicate of their own. The extra references in removed keep
// the listeners alive until listeners_ is consistent again and their flags are reset.
void EventDispatcher::removeIf(const std::function<bool(EventListener*)>& match)
{
    // Collected first: releasing a listener may run a destructor that removes others.
    std::vector<Ref<EventListener>> removed;
    std::erase_if(listeners_, [&](const Ref<EventListener>& l) {
        if (!match(l.get())) {
            return false;
        }
        removed.push_back(l);
        return true;
    });
    for (auto& l : removed) {
        // A dispatch in progress may still hold this listener in its ordered copy; this flag makes
        // it skip the listener. It also allows the listener to be registered again.
        l->registered_ = false;
        if (l->type_ == EventListener::Type::TouchOneByOne) {
            static_cast<EventListenerTouchOneByOne*>(l.get())->claimed_.clear();
        }
    }
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    removeIf([listener](EventListener* l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive)
{
    removeIf([&](EventListener* l) {
        Node* target = l->sceneGraphNode();
        // Listeners with a fixed priority have no node and are left alone, as are those whose node
        // reads as null.
        return l->forNode_ && target && (recursive ? isInSubtree(target, node) : target == node);
    });
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    removeIf([type](EventListener* l) { return l->type_ == type; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    removeIf([&](EventListener* l) {
        return l->type_ == EventListener::Type::Custom &&
               static_cast<EventListenerCustom*>(l)->eventName() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners()
{
    removeIf([](EventListener*) { return true; });
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive)
{
    for (auto& l : listeners_) {
        Node* target = l->sceneGraphNode();
        if (l->forNode_ && target && (recursive ? isInSubtree(target, node) : target == node)) {
            // Separate from enabled_, so resuming does not switch on a listener that was disabled
            // on its own.
            l->paused_ = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive)
{
    for (auto& l : listeners_) {
        Node* target = l->sceneGraphNode();
        if (l->forNode_ && target && (recursive ? isInSubtree(target, node) : target == node)) {
            l->paused_ = false;
        }
    }
}

// Asked right before each delivery, because an earlier callback in the same dispatch may have
// removed, disabled or paused the listener or taken its node off the running scene.
bool EventDispatcher::hears(const EventListener* listener) const
{
    if (!listener->registered_ || !listener->enabled_ || listener->paused_) {
        return false;
    }
    if (!listener->forNode_) {
        return true;
    }
    Node* node = listener->sceneGraphNode();
    return node && node->isRunning();
}

// Builds the calling order: negative fixed priorities ascending, then node listeners from the
// topmost drawn node down, then positive priorities ascending. With fixed -5, -1 and 1 and node B
// drawn over node A, the result is -5, -1, B, A, 1. The references in the result keep a listener
// alive even if a callback removes it.
std::vector<Ref<EventListener>> EventDispatcher::ordered(EventListener::Type type) const
{
    std::vector<Ref<EventListener>> before, after;
    std::unordered_map<Node*, std::vector<EventListener*>> carriers;
    std::vector<Node*> roots;
    for (const auto& l : listeners_) {
        if (l->type_ != type) {
            continue;
        }
        if (!l->forNode_) {
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
            continue;
        }
        Node* node = l->sceneGraphNode();
        if (!node || !node->isRunning()) {
            continue;
        }
        carriers[node].push_back(l.get());
        // Running nodes may sit in separate trees. Each root is noted once, so that its tree is
        // walked once and no listener appears twice.
        Node* root = rootOf(node);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
            roots.push_back(root);
        }
    }
    auto byPriority = [](const Ref<EventListener>& a, const Ref<EventListener>& b) {
        // std::sort does not preserve the order of equal elements, so the arrival number decides:
        // the earlier registration is heard first.
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_
                                                      : a->arrival_ < b->arrival_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    std::vector<Node*> drawn;
    for (Node* root : roots) {
        collectInDrawingOrder(root, carriers, drawn);
    }
    std::vector<Ref<EventListener>> result = std::move(before);
    // Drawing order reversed: what is drawn last lies on top and hears first. Listeners on the
    // same node keep their registration order.
    for (auto node = drawn.rbegin(); node != drawn.rend(); ++node) {
        for (EventListener* l : carriers[*node]) {
            result.emplace_back(l);
        }
    }
    result.insert(result.end(), after.begin(), after.end());
    return result;
}

void EventDispatcher::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Switching input off cancels every held touch, so listeners that heard it begin are not left
    // waiting for an end. The cancel goes straight to dispatchTouch(), since dispatchEvent()
    // already drops touch events once enabled_ is false.
    if (!enabled && !held_.empty()) {
        std::vector<Ref<Touch>> keep = held_;
        std::vector<Touch*> touches;
        for (auto& t : keep) {
            touches.push_back(t.get());
        }
        EventTouch cancel(EventTouch::Phase::Cancelled, touches);
        dispatchTouch(&cancel);
    }
}

bool EventDispatcher::isTouchHeld(const Touch* touch) const
{
    return std::any_of(held_.begin(), held_.end(), [touch](const Ref<Touch>& t) { return t.get() == touch; });
}

void EventDispatcher::dispatchEvent(Event* event)
{
    // Custom events are handled before the enabled_ check, so they still arrive while input is
    // switched off.
    if (event->type() == Event::Type::Custom) {
        auto* custom = static_cast<EventCustom*>(event);
        each(EventListener::Type::Custom, event, [custom](EventListener* l) {
            auto* listener = static_cast<EventListenerCustom*>(l);
            if (listener->onEvent && listener->eventName() == custom->eventName()) {
                listener->onEvent(custom);
            }
        });
        return;
    }
    if (!enabled_) {
        return;
    }
    switch (event->type()) {
    case Event::Type::Touch:
        dispatchTouch(static_cast<EventTouch*>(event));
        break;
    case Event::Type::Keyboard: {
        auto* key = static_cast<EventKeyboard*>(event);
        each(EventListener::Type::Keyboard, event, [key](EventListener* l) {
            auto* listener = static_cast<EventListenerKeyboard*>(l);
            auto& callback = key->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
            if (callback) {
                callback(key->key(), key);
            }
        });
        break;
    }
    case Event::Type::Acceleration: {
        auto* sample = static_cast<EventAcceleration*>(event);
        each(EventListener::Type::Acceleration, event, [sample](EventListener* l) {
            auto* listener = static_cast<EventListenerAcceleration*>(l);
            if (listener->onAcceleration) {
                // The callback gets a pointer it can write through; a copy for each listener means
                // the next one still sees the original sample.
                Acceleration copy = sample->acceleration();
                listener->onAcceleration(&copy, sample);
            }
        });
        break;
    }
    case Event::Type::Custom:
        break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    // The event lives on the stack and delivery finishes before this returns, so userData need
    // only stay valid for the length of the call.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::each(EventListener::Type type, Event* event, const std::function<void(EventListener*)>& fn)
{
    for (auto& l : ordered(type)) {
        if (!hears(l.get())) {
            continue;
        }
        // Holds the node through the callback, which may drop the last other reference to it. For
        // a fixed listener it is null, and so is the event's current target.
        Ref<Node> target = l->sceneGraphNode();
        event->currentTarget_ = target.get();
        fn(l.get());
        event->currentTarget_ = nullptr;
        if (event->isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchTouch(EventTouch* event)
{
    // The touches stay alive through the dispatch, whatever the callbacks release.
    std::vector<Ref<Touch>> keep(event->touches().begin(), event->touches().end());
    const bool ending = event->phase() == EventTouch::Phase::Ended || event->phase() == EventTouch::Phase::Cancelled;
    if (event->phase() == EventTouch::Phase::Began) {
        // Recorded before any listener is called, because the began phase itself checks
        // isTouchHeld() to find out whether a callback cancelled the touch.
        held_.insert(held_.end(), keep.begin(), keep.end());
    }
    std::vector<Touch*> unswallowed;
    dispatchOneByOne(event, unswallowed);
    // Drops touches that a one-by-one callback cancelled by switching input off; the all-at-once
    // listeners have already had their cancel from the nested dispatch.
    std::erase_if(unswallowed, [&](Touch* t) { return !ending && !isTouchHeld(t); });
    if (!unswallowed.empty() && !event->isStopped()) {
        dispatchAllAtOnce(event, unswallowed);
    }
    if (ending) {
        // Left until after delivery, so that callbacks for the end still find the touch held.
        std::erase_if(held_, [&](const Ref<Touch>& t) { return std::find(keep.begin(), keep.end(), t) != keep.end(); });
    }
}

void EventDispatcher::dispatchOneByOne(EventTouch* event, std::vector<Touch*>& unswallowed)
{
    const auto phase = event->phase();
    const bool ending = phase == EventTouch::Phase::Ended || phase == EventTouch::Phase::Cancelled;
    // Ordered once for the whole event, so scene changes made by callbacks affect the order from
    // the next event on.
    auto listeners = ordered(EventListener::Type::TouchOneByOne);
    for (Touch* touch : event->touches()) {
        bool swallowed = false;
        for (auto& l : listeners) {
            // A callback may have switched input off, which cancelled this touch: nobody hears it begin or move.
            if (event->isStopped() || (!ending && !isTouchHeld(touch))) {
                break;
            }
            auto* listener = static_cast<EventListenerTouchOneByOne*>(l.get());
            if (!listener->registered_) {
                continue;
            }
            // Read before the callback, which may remove the listener and thereby clear its
            // claims; the swallowing check further down still needs the answer. After the began
            // phase, listeners without a claim are passed over.
            const bool claimed = phase != EventTouch::Phase::Began && listener->claims(touch);
            if (phase != EventTouch::Phase::Began && !claimed) {
                continue;
            }
            if (hears(listener)) {
                Ref<Node> target = listener->sceneGraphNode();
                event->currentTarget_ = target.get();
                switch (phase) {
                case EventTouch::Phase::Began:
                    // Claimed even if the listener went away inside its callback: the touch is still its own
                    // to swallow, though it hears no more of it.
                    if (listener->onTouchBegan && listener->onTouchBegan(touch, event) && isTouchHeld(touch)) {
                        if (listener->registered_) {
                            listener->claimed_.emplace_back(touch);
                        }
                        // Without swallow_ the search goes on, so several listeners can claim the
                        // same touch until one that swallows claims it.
                        swallowed = listener->swallow_;
                    }
                    break;
                case EventTouch::Phase::Moved:
                    if (listener->onTouchMoved) {
                        listener->onTouchMoved(touch, event);
                    }
                    break;
                case EventTouch::Phase::Ended:
                    if (listener->onTouchEnded) {
                        listener->onTouchEnded(touch, event);
                    }
                    break;
                case EventTouch::Phase::Cancelled:
                    if (listener->onTouchCancelled) {
                        listener->onTouchCancelled(touch, event);
                    }
                    break;
                }
                event->currentTarget_ = nullptr;
            }
            // Outside the hears() check on purpose of order: a paused listener misses the
            // callback, yet the touch it claimed stays swallowed and does not fall through to
            // listeners behind it.
            if (claimed && listener->swallow_) {
                swallowed = true;
            }
            if (swallowed) {
                break;
            }
        }
        if (ending) {
            // A claim ends with its touch, also for listeners that did not hear the end.
            for (auto& l : listeners) {
                static_cast<EventListenerTouchOneByOne*>(l.get())->dropClaim(touch);
            }
        }
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
    }
}

// Each listener gets the same group of unswallowed touches. If A and B moved and A was swallowed,
// touches holds only B, while event->touches() still lists both.
void EventDispatcher::dispatchAllAtOnce(EventTouch* event, const std::vector<Touch*>& touches)
{
    each(EventListener::Type::TouchAllAtOnce, event, [&](EventListener* l) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(l);
        const EventListenerTouchAllAtOnce::Callback* callback = nullptr;
        switch (event->phase()) {
        case EventTouch::Phase::Began:
            callback = &listener->onTouchesBegan;
            break;
        case EventTouch::Phase::Moved:
            callback = &listener->onTouchesMoved;
            break;
        case EventTouch::Phase::Ended:
            callback = &listener->onTouchesEnded;
            break;
        case EventTouch::Phase::Cancelled:
            callback = &listener->onTouchesCancelled;
            break;
        }
        // The pointer is set for each of the four phases; what may be empty is the function it
        // points to, when the listener has no interest in that phase.
        if (*callback) {
            (*callback)(touches, event);
        }
    });
}

} // namespace qe
