/*
 * Joins a public callback, which can be reassigned, with an event name that only init sets, so
 * outside code can read the name but not change it.
 */
#pragma once
// Hears the custom events of one name.

#include "input/EventListener.h"

#include <functional>
#include <string>

namespace qe {

class EventCustom;

class EventListenerCustom : public EventListener
{
public:
    using Callback = std::function<void(EventCustom*)>;

    EventListenerCustom() : EventListener(Type::Custom) {}
    static EventListenerCustom* create(const std::string& eventName, Callback callback);
    bool init(const std::string& eventName, Callback callback);

    const std::string& eventName() const { return name_; }
    Callback onEvent;

private:
    std::string name_;
};

} // namespace qe
