#pragma once
// Runs the actions of every node once a frame. An action waits while its node is paused (not yet entered, or
// covered), and first advances in the frame after it was started. Actions and their nodes may be stopped or removed
// from inside any action's callback.

#include "core/Object.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace qe {

class Action;
class Node;

class ActionManager : public Object
{
public:
    bool init() { return true; }

    // Keeps the action and runs it on the target; `paused` applies when the target has no actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // Pauses every target and hands back those it paused, for resumeTargets.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    // The frame begins: what is started from now on first advances in the next frame.
    void startFrame() { ++frame_; }
    void update(float dt);

protected:
    ActionManager();
    ~ActionManager() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    struct Running;
    struct Target;
    Target* find(const Node* target) const;
    void removeWhere(Node* target, bool (*match)(const Running&, int), int value, bool all);
    void sweep();

    std::vector<std::unique_ptr<Target>> targets_;
    std::unordered_map<const Node*, Target*> byNode_;
    unsigned frame_ = 0;
    bool updating_ = false;
    bool sweeping_ = false;
    bool sweepAgain_ = false;
};

} // namespace qe
