#pragma once
// The base of every action: something that changes a node over time, run by the action manager.
// Actions are made with `X::create(...)`, come with a pending release, and are kept by the manager while they run.
// `clone()` gives an unstarted copy; `reverse()` the opposite motion where one exists.

#include "core/Object.h"

namespace qe {

class Node;

class Action : public Object
{
public:
    static constexpr int kInvalidTag = -1;

    // Binds the action to the node it changes and takes the starting state from it.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed.
    virtual void stop();
    virtual bool isDone() const { return true; }
    // Advances by `dt` seconds.
    virtual void step(float dt) {}
    // Applies progress `t` in [0, 1].
    virtual void update(float t) {}
    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;

    Node* target() const { return target_; }
    // The node it was run on; the target of a targeted action differs.
    Node* originalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* node) { originalTarget_ = node; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    ~Action() override = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration, the building block of sequences and spawns.
class FiniteTimeAction : public Action
{
public:
    float duration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0;
};

// An action that runs over its duration: `update(t)` receives elapsed / duration.
class ActionInterval : public FiniteTimeAction
{
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double elapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    double elapsed_ = 0;
};

// An action that happens at once, in the frame it first advances.
class ActionInstant : public FiniteTimeAction
{
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

private:
    bool done_ = false;
};

} // namespace qe
