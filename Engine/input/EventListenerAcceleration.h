/*
 * Gives the listener its fixed accelerometer type and one public callback, which init fills in and
 * other code may replace later by plain assignment.
 */
#pragma once
// Hears the accelerometer: one sample a frame.

#include "input/Acceleration.h"
#include "input/EventListener.h"

#include <functional>

namespace qe {

class Event;

class EventListenerAcceleration : public EventListener
{
public:
    using Callback = std::function<void(Acceleration*, Event*)>;

    EventListenerAcceleration() : EventListener(Type::Acceleration) {}
    static EventListenerAcceleration* create(Callback callback);
    bool init(Callback callback);

    Callback onAcceleration;
};

} // namespace qe
