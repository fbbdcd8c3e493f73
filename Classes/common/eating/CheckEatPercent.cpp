/*
 * Repeats a check that renders the listed nodes together, counts their visible pixels and turns
 * the count into a share for the callback. Enabling it, or entering the scene while enabled,
 * starts the check; disabling, leaving and destruction stop it. Both directions go through one
 * keyed schedule on the engine's scheduler.
 */
#include "eating/CheckEatPercent.h"

#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace {
constexpr const char* kCheckKey = "eat.percent";

qe::Scheduler& scheduler()
{
    return *qe::Director::getInstance()->scheduler();
}
} // namespace

CheckEatPercent::~CheckEatPercent()
{
    // The scheduled lambda holds a plain `this`, so it must not outlive the component.
    unscheduleCheck();
}

bool CheckEatPercent::init()
{
    renderSize_ = qe::Director::getInstance()->visibleSize();
    return true;
}

void CheckEatPercent::addCheckNode(qe::Node* node)
{
    if (node) {
        checkNodes_.emplace_back(node);
    }
}

void CheckEatPercent::deletNode(int index)
{
    if (index >= 0 && index < static_cast<int>(checkNodes_.size())) {
        // Later nodes move down by one: after deleting index 0 of A, B, C, index 0 is B.
        checkNodes_.erase(checkNodes_.begin() + index);
    }
}

void CheckEatPercent::clearNodes()
{
    checkNodes_.clear();
}

void CheckEatPercent::setEnabled(bool enabled)
{
    Component::setEnabled(enabled);
    if (enabled) {
        scheduleCheck();
    } else {
        unscheduleCheck();
    }
}

void CheckEatPercent::onEnter()
{
    if (isEnabled()) {
        scheduleCheck();
    }
}

void CheckEatPercent::onExit()
{
    unscheduleCheck();
}

void CheckEatPercent::scheduleCheck()
{
    // Enabling and entering may both ask. A running schedule keeps the interval it was started
    // with, so a new interval applies only once the check has been stopped and started again.
    if (scheduler().isScheduled(kCheckKey, this)) {
        return;
    }
    scheduler().schedule([this](float dt) { checkSchedle(dt); }, this, checkInterval_, qe::Scheduler::kRepeatForever, 0,
                         false, kCheckKey);
}

void CheckEatPercent::unscheduleCheck()
{
    scheduler().unschedule(kCheckKey, this);
}

void CheckEatPercent::checkSchedle(float)
{
    if (!isEnabled() || checkNodes_.empty()) {
        return;
    }
    // Plain pointers for the counter; the references in `checkNodes_` own the nodes.
    std::vector<qe::Node*> nodes(checkNodes_.begin(), checkNodes_.end());
    const std::optional<uint64_t> count = counter_.renderAndCount(nodes, renderSize_);
    // Without a count this round is skipped and the baseline stays as it was.
    if (!count) {
        return;
    }
    if (std::optional<float> eaten = share_.measure(*count); eaten && percentCallback) {
        // A copy: the callback may drop itself (the eating screen does, once the meal is over).
        const std::function<void(float)> callback = percentCallback;
        callback(*eaten);
    }
}
