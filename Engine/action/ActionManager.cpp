/*
 * Runs the actions of all nodes. Each node with actions has one entry, found through a map, whose
 * list update() steps in the order of adding. Removing only marks an action; sweep() takes the
 * marked ones out, and not while update() is walking the lists. Indexes therefore stay valid when
 * an action adds or removes others, even itself.
 */
#include "action/ActionManager.h"

#include "action/Action.h"
#include "core/Ref.h"
#include "scene/Node.h"

#include <algorithm>

namespace qe {

// An action with its state. Once `removed` is set, lookups, counts and steps pass it over until
// the sweep. `started` tells whether stop() is due: an action removed before its first step gets
// none.
struct ActionManager::Running
{
    Ref<Action> action;
    unsigned frame;
    bool started = false;
    bool removed = false;
};

// The node is a plain pointer and is not kept alive by its entry.
struct ActionManager::Target
{
    Node* node;
    bool paused;
    std::vector<Running> actions;
    bool empty() const
    {
        // True for a list without elements as well as for one whose actions are all marked.
        return std::all_of(actions.begin(), actions.end(), [](const Running& r) { return r.removed; });
    }
};

// Defined here and not in the header because Running and Target are complete types only in this
// file.
ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager::Target* ActionManager::find(const Node* target) const
{
    auto found = byNode_.find(target);
    return found == byNode_.end() ? nullptr : found->second;
}

// `paused` counts only when the node has no live action. If a paused node still has one, a new
// action added with false waits along with it.
void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    Target* entry = find(target);
    if (!entry) {
        // Held by pointer, so that an entry keeps its address for the map and for update() while
        // the outer list grows.
        targets_.push_back(std::make_unique<Target>(Target{target, paused, {}}));
        entry = targets_.back().get();
        byNode_[target] = entry;
    } else if (entry->empty()) {
        // What is left is only waiting to be swept (or belonged to a node since gone at this address).
        entry->paused = paused;
    }
    // Set now and not at the start, because removeAction() finds the entry through it, even for an
    // action that has not begun.
    action->setOriginalTarget(target);
    entry->actions.push_back(Running{action, frame_});
}

// Marks the first match, or every match if `all` is set. The test is a plain function pointer that
// cannot capture, so the tag travels beside it as `value`.
void ActionManager::removeWhere(Node* target, bool (*match)(const Running&, int), int value, bool all)
{
    Target* entry = find(target);
    if (!entry) {
        return;
    }
    // Several may match: stop them after marking, since a stop may run game code.
    std::vector<Ref<Action>> stopped;
    for (Running& running : entry->actions) {
        if (!running.removed && match(running, value)) {
            running.removed = true;
            if (running.started) {
                stopped.push_back(running.action);
            }
            if (!all) {
                break;
            }
        }
    }
    for (auto& action : stopped) {
        action->stop();
    }
    sweep();
}

void ActionManager::removeAction(Action* action)
{
    if (!action || !action->originalTarget()) {
        return;
    }
    Target* entry = find(action->originalTarget());
    if (!entry) {
        return;
    }
    for (Running& running : entry->actions) {
        if (!running.removed && running.action.get() == action) {
            running.removed = true;
            // stop() may lead to a sweep that drops the list's reference, so this one keeps the
            // action alive until it returns. The loop is then left at once, as `running` may no
            // longer be valid.
            Ref<Action> keep = action;
            if (running.started) {
                action->stop();
            }
            break;
        }
    }
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    removeWhere(
        target, [](const Running& r, int t) { return r.action->tag() == t; }, tag, false);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    removeWhere(
        target, [](const Running& r, int t) { return r.action->tag() == t; }, tag, true);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    removeWhere(
        target, [](const Running&, int) { return true; }, 0, true);
}

void ActionManager::removeAllActions()
{
    // The nodes are copied first, since each removal may sweep and shorten the list being read.
    std::vector<Node*> nodes;
    for (auto& entry : targets_) {
        nodes.push_back(entry->node);
    }
    for (Node* node : nodes) {
        removeAllActionsFromTarget(node);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Target* entry = find(target)) {
        for (const Running& running : entry->actions) {
            if (!running.removed && running.action->tag() == tag) {
                return running.action.get();
            }
        }
    }
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    Target* entry = find(target);
    if (!entry) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(Node* target)
{
    // A node without an entry is not remembered as paused; addAction() has to be told when its
    // first action comes.
    if (Target* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (Target* entry = find(target)) {
        entry->paused = false;
    }
}

std::vector<Node*> ActionManager::pauseAllRunningActions()
{
    std::vector<Node*> paused;
    for (auto& entry : targets_) {
        // Returns only nodes paused by this call. If A runs and B was already paused, the result
        // is A, and resuming it leaves B paused.
        if (!entry->paused && !entry->empty()) {
            entry->paused = true;
            paused.push_back(entry->node);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets)
{
    for (Node* node : targets) {
        resumeTarget(node);
    }
}

void ActionManager::update(float dt)
{
    updating_ = true;
    // Walks by index and reads the size anew each time, because an action may add targets during
    // the pass.
    for (size_t i = 0; i < targets_.size(); ++i) {
        Target* entry = targets_[i].get();
        if (entry->paused || entry->empty()) {
            continue;
        }
        // The node may lose its last owner inside an action (it removes itself): keep it for this pass.
        Ref<Node> keep = entry->node;
        // The pause is checked before each action, so one that pauses its own node holds back the
        // rest of the list in this same pass.
        for (size_t k = 0; k < entry->actions.size() && !entry->paused; ++k) {
            Running& running = entry->actions[k];
            // An action is passed over as long as frame_ still has the value it was added with.
            if (running.removed || running.frame == frame_) {
                continue;
            }
            Ref<Action> action = running.action;
            if (!running.started) {
                running.started = true;
                action->startWithTarget(entry->node);
            }
            action->step(dt);
            // `running` may have moved: the list grows when the action starts others.
            Running& after = entry->actions[k];
            // An action removed during its own step is already marked and stopped, and must not be
            // stopped twice.
            if (!after.removed && action->isDone()) {
                after.removed = true;
                action->stop();
            }
        }
    }
    // Has to be reset first, or sweep() would only note the request and return.
    updating_ = false;
    sweep();
}

void ActionManager::sweep()
{
    // A call that comes during a pass or another sweep leaves the lists alone and only asks for
    // one more round.
    if (updating_ || sweeping_) {
        sweepAgain_ = true;
        return;
    }
    sweeping_ = true;
    do {
        sweepAgain_ = false;
        // Released only once the lists are whole again: an action's closure may hold the last reference to a
        // node, whose destruction removes that node's actions and asks for another sweep.
        std::vector<Ref<Action>> released;
        for (auto& entry : targets_) {
            for (Running& running : entry->actions) {
                if (running.removed) {
                    released.push_back(std::move(running.action));
                }
            }
            std::erase_if(entry->actions, [](const Running& r) { return r.removed; });
        }
        std::erase_if(targets_, [this](const auto& entry) {
            if (!entry->actions.empty()) {
                return false;
            }
            // The node serves only as a key here and is not read, since it may already be gone.
            byNode_.erase(entry->node);
            return true;
        });
        // Destroying these may mark further actions. The nested sweep() then only sets
        // sweepAgain_, and the loop goes round once more.
        released.clear();
    } while (sweepAgain_);
    sweeping_ = false;
}

} // namespace qe
