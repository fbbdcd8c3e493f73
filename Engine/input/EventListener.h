#pragma once
// The base of every listener. A listener is registered with the dispatcher either for a node (scene-graph
// priority: asked in the node's drawing order, front first, and only while the node is in the running scene)
// or with a fixed priority (negative: before the scene graph, positive: after it).

#include "core/Object.h"
#include "core/Ref.h"

namespace qe {

class Node;

class EventListener : public Object
{
public:
    enum class Type
    {
        TouchOneByOne,
        TouchAllAtOnce,
        Keyboard,
        Acceleration,
        Custom
    };

    Type type() const { return type_; }
    // A disabled listener hears nothing at all, not even the end of a touch it claimed; it keeps its claims,
    // so enabled again while the finger is down it hears the following moves.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused with its node (EventDispatcher::pauseEventListenersForTarget); heard again once resumed.
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // The node of a scene-graph listener (null once the node is gone, and for fixed-priority listeners).
    Node* sceneGraphNode() const { return node_.get(); }
    int fixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    bool forNode_ = false;
    Weak<Node> node_;
    int fixedPriority_ = 0;
    unsigned long arrival_ = 0;
};

} // namespace qe
