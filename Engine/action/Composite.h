#pragma once
// Waiting and putting actions together. Sequences and repeats carry left-over time from one part to the next,
// so 255 repeats of 0.02 s take 5.1 s at any frame rate; parts of zero length are fine, also repeated forever
// (they then run once a frame).

#include "action/Action.h"
#include "core/Ref.h"

#include <initializer_list>
#include <vector>

namespace qe {

class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// One after the other. Null entries are skipped.
class Sequence : public ActionInterval
{
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// All at once; lasts as long as the longest.
class Spawn : public ActionInterval
{
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    std::vector<Ref<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    Ref<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;
};

class RepeatForever : public ActionInterval
{
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    Ref<ActionInterval> inner_;
};

// Runs the action on another node than the one it is run on.
class TargetedAction : public ActionInterval
{
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;

private:
    Ref<Node> forced_;
    Ref<FiniteTimeAction> inner_;
};

} // namespace qe
