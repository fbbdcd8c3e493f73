/*
 * Reports the part of a drag that runs along direction_; the handler itself leaves the owner where
 * it is.
 */
#include "components/TouchLineComonent.h"

#include "input/Touch.h"

namespace {
const ClassRegistration<TouchLineComonent> registration{"TouchLineComonent"};

qe::Vec2 inParent(qe::Node* node, qe::Vec2 world)
{
    return node && node->parent() ? node->parent()->convertToNodeSpace(world) : world;
}
} // namespace

void TouchLineComonent::touchMoveLis(qe::Touch* touch, qe::Event*)
{
    const qe::Vec2 d = inParent(owner(), touch->location()) - inParent(owner(), touch->previousLocation());
    const float length2 = glm::dot(direction_, direction_);
    // Dividing by the squared length allows a direction of any length: d (3, 4) on (2, 0) gives
    // (2, 0) * 6 / 4 = (3, 0).
    const qe::Vec2 along = length2 > 0 ? direction_ * (glm::dot(d, direction_) / length2) : qe::Vec2(0, 0);
    moved_ = glm::length(touch->delta()) > kMoveSlop;
    dispatcherEventWithData(ComponentTouchMove, DynAny(along));
}
