/*
 * Drags the owner with a finger and reports the progress in events, in a manner chosen by
 * moveType_. A touch that begins inside the owner is claimed, moves shift it, and the release
 * reports the target reached or, in DragToTarget, springs the owner back on a miss. The first move
 * records startPosition_ and oldZorder_, which the return paths use to put the owner back.
 */
#include "components/TouchMoveComponent.h"

#include "shapes/PolygonHelp.h"

#include "action/Ease.h"
#include "action/Motion.h"
#include "input/Touch.h"

namespace {
const ClassRegistration<TouchMoveComponent> registration{"TouchMoveComponent"};
} // namespace

qe::Vec2 TouchMoveComponent::inParent(qe::Vec2 world) const
{
    return owner()->parent() ? owner()->parent()->convertToNodeSpace(world) : world;
}

qe::Vec2 TouchMoveComponent::checkPointInWorld() const
{
    // The check point is a fraction of the size: (0.5, 0.5) on a 200 by 100 owner is the local
    // point (100, 50).
    const qe::Size size = owner()->contentSize();
    return owner()->convertToWorldSpace({checkPoint_.x * size.width, checkPoint_.y * size.height});
}

qe::Vec2 TouchMoveComponent::getCheckPointInPoints(qe::Vec2 position)
{
    if (!owner()) {
        return position;
    }
    // Where the check point would be with the owner at `position`: the current point plus the
    // shift. From (10, 10) to (30, 10), a check point at (60, 60) becomes (80, 60). The shift is
    // in parent space, so this relies on a parent without scale or rotation.
    return checkPointInWorld() + (position - owner()->position());
}

// Where targets overlap, the earliest in the list wins.
int TouchMoveComponent::getTargetIndex(qe::Vec2 world)
{
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i]->containsPoint(world)) {
            return int(i);
        }
    }
    return -1;
}

bool TouchMoveComponent::checkInlimit()
{
    return owner() && getTargetIndex(checkPointInWorld()) != -1;
}

void TouchMoveComponent::setTarget(ZRPolygon* target)
{
    targets_.clear();
    if (target) {
        targets_.emplace_back(target);
    }
}

void TouchMoveComponent::setTargets(const std::vector<ZRPolygon*>& targets)
{
    targets_.assign(targets.begin(), targets.end());
    // The lookups dereference every entry, so nulls must go. Indexes count what remains: in {a,
    // null, b}, b is 1.
    std::erase(targets_, nullptr);
}

void TouchMoveComponent::removeTargets(unsigned long index)
{
    if (index < targets_.size()) {
        // Later targets move down by one, which changes the indexes that events report.
        targets_.erase(targets_.begin() + long(index));
    }
}

void TouchMoveComponent::removeTargets(ZRPolygon* target)
{
    if (auto it = std::find(targets_.begin(), targets_.end(), target); it != targets_.end()) {
        targets_.erase(it);
    }
}

bool TouchMoveComponent::touchBeganLis(qe::Touch* touch, qe::Event*)
{
    if (!isPointInNode(owner(), touch->location())) {
        return false;
    }
    setLocationPoint(touch->location());
    touching_ = true;
    // moveBackSchedle() measures its pace from this, so a return after this touch starts slowly
    // again.
    backElapsed_ = 0;
    dispatcherEvent(ComponentTouchBegan);
    return true;
}

void TouchMoveComponent::touchMoveLis(qe::Touch* touch, qe::Event*)
{
    qe::Node* node = owner();
    if (!node) {
        return;
    }
    // Raising waits for a move, so a mere tap leaves the drawing order alone. The empty check
    // keeps the raised order from being saved over the real one.
    if (brintTop_ && !oldZorder_) {
        oldZorder_ = node->localZOrder();
        node->setLocalZOrder(kRaisedZ);
    }
    if (!startPosition_) {
        startPosition_ = node->position();
    }
    const qe::Vec2 p = inParent(touch->location());
    const qe::Vec2 d = p - inParent(touch->previousLocation());
    moved_ = glm::length(d) > kMoveSlop;
    // A step over 4 points cancels the standing check; a smaller one arms it for 0.4 seconds.
    if (moved_) {
        unSchedule(&TouchMoveComponent::checkTouchMove);
    } else {
        scheduleOnce(&TouchMoveComponent::checkTouchMove, kStandDelay);
    }
    setLocationPoint(touch->location());
    switch (moveType_) {
    case MoveComponentType::MoveInTargets:
        moveInTargets(touch, p);
        break;
    case MoveComponentType::TrackTargets: {
        const int index = getTargetIndex(getCheckPointInPoints(p));
        // The owner follows the finger inside and outside the targets; the event carries -1
        // outside.
        node->setPosition(p);
        dispatcherEventWithData(ComponentTouchMoveInRect, DynAny(index));
        break;
    }
    case MoveComponentType::DragToTarget:
    case MoveComponentType::FreeDrag:
        if (brintTop_ && node->localZOrder() != kRaisedZ) {
            node->setLocalZOrder(kRaisedZ);
        }
        // Moving by the difference keeps the grip point under the finger. It is measured in parent
        // space, while the event carries the touch's own delta.
        node->setPosition(node->position() + d);
        dispatcherEventWithData(ComponentTouchMove, DynAny(touch->delta()));
        break;
    }
}

int TouchMoveComponent::targetUnderPolygon(qe::Vec2 touchWorld)
{
    const qe::Size size = owner()->contentSize();
    // The polygon is shifted by the finger's distance from the owner's centre: on a 100 by 100
    // owner with the finger at local (70, 50), by (20, 0).
    const qe::Vec2 centre = owner()->convertToNodeSpace(touchWorld) - qe::Vec2(size.width / 2, size.height / 2);
    std::vector<qe::Vec2> around = checkPolygon_->getPolygonPoits();
    for (qe::Vec2& point : around) {
        point += centre;
    }
    const std::vector<qe::Vec2> world = PolygonHelp::convertoWordPoints(owner(), around);
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (PolygonHelp::isPolygonInPolygon(world, targets_[i]->getPolygonPoits())) {
            return int(i);
        }
    }
    return -1;
}

void TouchMoveComponent::moveInTargets(qe::Touch* touch, qe::Vec2 p)
{
    const int index = checkPolygon_ ? targetUnderPolygon(touch->location()) : getTargetIndex(getCheckPointInPoints(p));
    // Outside the targets the owner stays put, yet the event below still reports the finger's
    // movement.
    if (index != -1) {
        owner()->setPosition(p);
        dispatcherEventWithData(ComponentTouchMove, DynAny(touch->delta()));
    }
    dispatcherEventWithData(ComponentTouchMoveALL, DynAny(touch->delta()));
}

void TouchMoveComponent::checkTouchMove(float)
{
    if (!moved_) {
        dispatcherEvent(ComponentTouchMoveStand);
    }
}

void TouchMoveComponent::touchEndLis(qe::Touch*, qe::Event*)
{
    touching_ = false;
    unSchedule(&TouchMoveComponent::checkTouchMove);
    if (!owner()) {
        return;
    }
    switch (moveType_) {
    case MoveComponentType::DragToTarget: {
        const int index = getTargetIndex(checkPointInWorld());
        // A miss sends no end event; the cancel event follows once the spring is over.
        if (index == -1) {
            backToStart();
            return;
        }
        // Forgetting the old order without restoring it leaves a dropped owner raised.
        oldZorder_.reset();
        dispatcherEventWithData(ComponentTouchEnd, DynAny(index));
        break;
    }
    case MoveComponentType::TrackTargets: {
        const int index = getTargetIndex(checkPointInWorld());
        // A miss keeps the saved order, so a later return can still restore it.
        if (index != -1) {
            oldZorder_.reset();
        }
        dispatcherEventWithData(ComponentTouchEnd, DynAny(index));
        break;
    }
    case MoveComponentType::MoveInTargets:
    case MoveComponentType::FreeDrag:
        oldZorder_.reset();
        dispatcherEvent(ComponentTouchEnd);
        break;
    }
}

void TouchMoveComponent::touchCanceLis(qe::Touch*, qe::Event*)
{
    touching_ = false;
    unSchedule(&TouchMoveComponent::checkTouchMove);
    if (!owner()) {
        return;
    }
    if (moveType_ == MoveComponentType::DragToTarget) {
        backToStart();
        return;
    }
    restoreZorder();
    dispatcherEvent(ComponentTouchCancle);
}

void TouchMoveComponent::restoreZorder()
{
    if (oldZorder_ && owner()) {
        owner()->setLocalZOrder(*oldZorder_);
    }
    oldZorder_.reset();
}

void TouchMoveComponent::backToStart()
{
    // Without a recorded move there is nowhere to return to, and no event is sent.
    if (!startPosition_ || !owner()) {
        return;
    }
    backOffset_ = *startPosition_ - owner()->position();
    owner()->stopActionByTag(kSpringTag);
    qe::Action* spring = qe::EaseElasticOut::create(qe::MoveTo::create(kSpringSeconds, *startPosition_), kSpringPeriod);
    spring->setTag(kSpringTag);
    owner()->runAction(spring);
    // Restarting the timer along with the spring makes the closing step run once, for the latest
    // spring.
    unSchedule(&TouchMoveComponent::bakeToStartEnd);
    scheduleOnce(&TouchMoveComponent::bakeToStartEnd, kSpringSeconds);
}

void TouchMoveComponent::bakeToStartEnd(float)
{
    if (!owner()) {
        return;
    }
    // The reorder shows at the next draw: the engine sorts children when it visits them.
    restoreZorder();
    // The timer is separate from the spring action, so the final position is set outright.
    owner()->setPosition(getOrnagnalPos());
    dispatcherEvent(ComponentTouchCancle);
}

void TouchMoveComponent::moveBackSchedle(float dt)
{
    if (touching_ || !owner()) {
        unSchedule(&TouchMoveComponent::moveBackSchedle);
        return;
    }
    backElapsed_ += dt;
    const qe::Vec2 start = getOrnagnalPos();
    // Each step covers a growing share of the remaining way: with 100 points left at a quarter of
    // kSpringSeconds it moves 25, then at half the time 37.5 of the remaining 75. Within 1 point
    // the owner snaps to the start.
    owner()->setPosition(owner()->position() + (start - owner()->position()) * (backElapsed_ / kSpringSeconds));
    if (glm::length(start - owner()->position()) < 1) {
        unSchedule(&TouchMoveComponent::moveBackSchedle);
        restoreZorder();
        owner()->setPosition(start);
        dispatcherEvent(ComponentTouchCancle);
    }
}
