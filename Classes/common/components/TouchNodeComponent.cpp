/*
 * Turns touches that land on the owner into named events. A still finger is detected by a one-shot
 * timer that small moves arm, a larger move cancels, and `checkTouchMove` answers.
 */
#include "components/TouchNodeComponent.h"

#include "input/Touch.h"

namespace {
const ClassRegistration<TouchNodeComponent> registration{"TouchNodeComponent"};
} // namespace

bool TouchNodeComponent::touchBeganLis(qe::Touch* touch, qe::Event*)
{
    if (!isPointInNode(owner(), touch->location())) {
        return false;
    }
    setLocationPoint(touch->location());
    dispatcherEvent(ComponentTouchBegan);
    return true;
}

void TouchNodeComponent::touchMoveLis(qe::Touch* touch, qe::Event*)
{
    // The slop is measured on this one event's delta, not on the distance from where the touch
    // began, so a slow drag made of small steps still arms the stillness timer.
    moved_ = glm::length(touch->delta()) > kMoveSlop;
    dispatcherEventWithData(ComponentTouchMove, DynAny(touch->location()));
    if (moved_) {
        unSchedule(&TouchNodeComponent::checkTouchMove);
    } else {
        scheduleOnce(&TouchNodeComponent::checkTouchMove, kStandDelay);
    }
}

void TouchNodeComponent::checkTouchMove(float)
{
    if (!moved_) {
        dispatcherEvent(ComponentTouchMoveStand);
    }
}

void TouchNodeComponent::touchEndLis(qe::Touch* touch, qe::Event*)
{
    if (isPointInNode(owner(), touch->location())) {
        dispatcherEventWithData(ComponentTouchEnd, DynAny(touch->location()));
    } else {
        dispatcherEvent(ComponentTouchCancle);
    }
}

void TouchNodeComponent::touchCanceLis(qe::Touch*, qe::Event*)
{
    dispatcherEvent(ComponentTouchCancle);
}
