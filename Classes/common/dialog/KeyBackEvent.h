#pragma once
// The back key as the custom event "onBack", answered by the nodes on screen front to back: the first handler
// that answers "handled" stops the ones behind it.

#include "core/Object.h"
#include "core/Ref.h"

#include <functional>

namespace qe {
class EventListenerKeyboard;
class Node;
} // namespace qe

class KeyBackEvent : public qe::Object
{
public:
    // The name of the custom event a released back key sends.
    static constexpr const char* kEventName = "onBack";

    // Created on first use, with its key listener; both go at program exit.
    static KeyBackEvent* getInstance();

    // True once some handler has consumed the present press.
    static bool onBackFalag;

    // `handler` hears the back key while `node` is in the running scene, in the node's drawing order (nodes in
    // front first); its answer marks the press consumed. The engine drops the listener with its node.
    void addBackEvent(std::function<bool()> handler, qe::Node* node);
    // Every listener registered for `node`.
    void removeEvent(qe::Node* node);

private:
    KeyBackEvent();
    ~KeyBackEvent() override;

    qe::Ref<qe::EventListenerKeyboard> keyListener_;
};
