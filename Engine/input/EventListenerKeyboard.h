#pragma once
// Hears keys (the back key above all).

#include "input/EventListener.h"
#include "input/KeyCode.h"

#include <functional>

namespace qe {

class Event;

class EventListenerKeyboard : public EventListener
{
public:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

} // namespace qe
