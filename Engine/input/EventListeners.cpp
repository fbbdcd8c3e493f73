/*
 * Builds the keyboard, accelerometer and custom listeners through the shared create template and
 * stores their callbacks. Callbacks arrive by value and are moved along.
 */
#include "input/EventListenerAcceleration.h"
#include "input/EventListenerCustom.h"
#include "input/EventListenerKeyboard.h"

namespace qe {

EventListenerKeyboard* EventListenerKeyboard::create()
{
    return qe::create<EventListenerKeyboard>();
}

EventListenerAcceleration* EventListenerAcceleration::create(Callback callback)
{
    return qe::create<EventListenerAcceleration>(std::move(callback));
}

bool EventListenerAcceleration::init(Callback callback)
{
    onAcceleration = std::move(callback);
    // There is no failing case: an empty callback is accepted and stored like any other.
    return true;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback)
{
    return qe::create<EventListenerCustom>(eventName, std::move(callback));
}

bool EventListenerCustom::init(const std::string& eventName, Callback callback)
{
    name_ = eventName;
    onEvent = std::move(callback);
    return true;
}

} // namespace qe
