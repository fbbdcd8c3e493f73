/*
 * Turns the release of the back key into a custom event and passes it to handlers tied to nodes.
 * One shared flag links the two halves: the key listener clears it and then dispatches, and the
 * wrapper round each handler reads it before calling and stores the answer in it.
 */
#include "dialog/KeyBackEvent.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerCustom.h"
#include "input/EventListenerKeyboard.h"
#include "scene/Director.h"

using namespace qe;

bool KeyBackEvent::onBackFalag = false;

namespace {

constexpr int kKeyPriority = 1;

EventDispatcher* dispatcher()
{
    return Director::getInstance()->eventDispatcher();
}

void keyReleased(KeyCode key, Event*)
{
    if (key != KeyCode::Back) {
        return;
    }
    // Cleared before the dispatch, or a press consumed earlier would keep silencing the handlers.
    KeyBackEvent::onBackFalag = false;
    dispatcher()->dispatchCustomEvent(KeyBackEvent::kEventName);
}

} // namespace

KeyBackEvent* KeyBackEvent::getInstance()
{
    static KeyBackEvent instance;
    return &instance;
}

KeyBackEvent::KeyBackEvent() : keyListener_(EventListenerKeyboard::create())
{
    keyListener_->onKeyReleased = keyReleased;
    dispatcher()->addEventListenerWithFixedPriority(keyListener_, kKeyPriority);
}

KeyBackEvent::~KeyBackEvent()
{
    dispatcher()->removeEventListener(keyListener_);
}

void KeyBackEvent::addBackEvent(std::function<bool()> handler, Node* node)
{
    auto* listener = EventListenerCustom::create(kEventName, [handler = std::move(handler)](EventCustom*) {
        // The event still reaches the listeners behind; the flag only keeps their handlers from
        // being called. If the front handler answers false, the next one is asked and its answer
        // is stored.
        if (!onBackFalag) {
            onBackFalag = handler();
        }
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

void KeyBackEvent::removeEvent(Node* node)
{
    dispatcher()->removeEventListenersForTarget(node);
}
