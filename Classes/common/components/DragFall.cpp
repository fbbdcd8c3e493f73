/*
 * Lets the player drag the owner to a target and then pours from it. The drag component reports
 * each move to arrive, which on reaching the target ends the drag and either plays the pouring
 * pose directly or waits for the device to be tilted. Both roads end in pouring, which swaps the
 * pictures, starts sound and particles and dispatches FallThingstartFall. A FallThingfallEnd
 * dispatched on this component stops the sound and particles again. Actions and callbacks hold it
 * weakly, since the owner may run them after it is gone.
 */
#include "components/DragFall.h"

#include "components/MoveHideShade.h"
#include "components/TouchAccleRoteComponent.h"
#include "poses/FrameStatus.h"
#include "shapes/ZRRect.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "particles/ParticleSystem.h"
#include "stage/KeyFrame.h"
#include "stage/Timeline.h"

#include <algorithm>
#include <cmath>

namespace {
const ClassRegistration<DragFall> registration{"DragFall"};
const std::string kPourEnd = "pourEnd";
const std::string kPouring = "pouring";
const std::string kNoShade = "noshade";
const std::string kMoving = "moving";
const std::string kInner = "inner";
const std::string kParticle = "particle";

qe::ParticleSystem* particleOf(qe::Node* node)
{
    // A child of that name that is not a particle system gives null, as a missing one does.
    return node ? dynamic_cast<qe::ParticleSystem*>(node->getChildByName(kParticle)) : nullptr;
}

// The whole degrees of r in (-180, 180].
float normalised(float r)
{
    // Examples: 725.9 gives 5, 270 gives -90 and -190.7 gives 170.
    float whole = std::fmod(std::trunc(r), 360.0f);
    if (whole > 180) {
        whole -= 360;
    } else if (whole < -180) {
        whole += 360;
    }
    return whole;
}
} // namespace

const std::string DragFall::fallingAnimation = "pouring";

bool DragFall::init()
{
    if (!ZRComponent::init()) {
        return false;
    }
    MoveHideShade* move = MoveHideShade::create();
    if (!move) {
        return false;
    }
    move->setMoveType(MoveComponentType::DragToTarget);
    addComponent(move);
    addListners(FallThingfallEnd, [](ZRComponent* c, OperateListner*) { static_cast<DragFall*>(c)->fallEnd(); });
    // The drag belongs to this component, but may outlive it on the owner.
    qe::Weak<DragFall> self(this);
    move->addListners(ComponentTouchMove, [self](ZRComponent*, OperateListner* listener) {
        if (DragFall* fall = self.get()) {
            fall->arrive(listener);
        }
    });
    return true;
}

void DragFall::onAdd()
{
    ZRComponent::onAdd();
    // A pose set given before the component is added wins; otherwise one is made from the owner's
    // name, which therefore has to be set by now.
    if (!frameStatus_) {
        setFrameStatus(FrameStatus::create(owner()->name()));
    }
    qe::Weak<DragFall> self(this);
    owner()->setOnExitCallback([self] {
        if (DragFall* fall = self.get()) {
            fall->leftScene();
        }
    });
}

void DragFall::leftScene()
{
    if (autoRemoveFrameStatus_ && frameStatus_) {
        frameStatus_->remove();
    }
}

void DragFall::setFrameStatus(FrameStatus* status)
{
    frameStatus_ = status;
}

MoveHideShade* DragFall::drag() const
{
    // Looked up on each use instead of stored, so it reads null once the drag component is gone;
    // callers have to check.
    return dynamic_cast<MoveHideShade*>(getComponent("MoveHideShade"));
}

void DragFall::setTargetRect(const qe::Rect& rect)
{
    if (MoveHideShade* move = drag()) {
        move->setTarget(ZRRect::create(rect));
    }
}

void DragFall::setCheckPoint(qe::Vec2 point)
{
    if (MoveHideShade* move = drag()) {
        move->setCheckPoint(point);
    }
}

// Called for every drag move, and returns without effect until the check point lies within the
// target.
void DragFall::arrive(OperateListner* listener)
{
    MoveHideShade* move = drag();
    if (!owner() || !move || !move->checkInlimit()) {
        return;
    }
    // Drag and listener are both switched off, so further moves cannot start a second pour.
    move->setEnabled(false);
    listener->setEnable(false);
    // Actions still running on the owner would compete with the pose for its position and
    // rotation.
    owner()->stopAllActions();
    if (needGravity_) {
        waitForTilt();
    } else {
        moveIntoPose();
    }
}

void DragFall::moveIntoPose()
{
    qe::Weak<DragFall> self(this);
    std::vector<qe::FiniteTimeAction*> steps;
    // Without a pouring pose the sequence holds just the callback, and the pour starts where the
    // owner was dropped.
    if (qe::FiniteTimeAction* pose = frameStatus_->createAction(moveToTargetTime_, fallingAnimation)) {
        steps.push_back(pose);
    }
    steps.push_back(qe::CallFunc::create([self] {
        if (DragFall* fall = self.get()) {
            fall->pouring();
        }
    }));
    owner()->runAction(qe::Sequence::create(steps));
}

// Splits the pouring pose in two: position, scale and true skew become actions added to the list,
// while the rotation is returned, because the player's tilt has to supply it.
float DragFall::poseRotation(std::vector<qe::FiniteTimeAction*>& actions) const
{
    // Stays the answer when the pose has no rotation of its own.
    float r = owner()->rotation();
    for (const qe::Ref<qe::KeyFrame>& frame : frameStatus_->searchFrame(fallingAnimation)) {
        const qe::Vec2 v = frame->vector();
        switch (frame->kind()) {
        case qe::KeyKind::Position:
            actions.push_back(qe::MoveTo::create(moveToTargetTime_, v));
            break;
        case qe::KeyKind::Scale:
            actions.push_back(qe::ScaleTo::create(moveToTargetTime_, v.x, v.y));
            break;
        case qe::KeyKind::Rotation:
            r = frame->number();
            break;
        case qe::KeyKind::Skew:
            // Nearly equal skews on both axes amount to a rotation: (30, 30.4) is returned as 30,
            // while (30, 10) remains a skew action.
            if (std::abs(v.x - v.y) < 1) {
                r = v.x;
            } else {
                actions.push_back(qe::SkewTo::create(moveToTargetTime_, v.x, v.y));
            }
            break;
        default:
            break;
        }
    }
    return normalised(r);
}

void DragFall::waitForTilt()
{
    std::vector<qe::FiniteTimeAction*> steps;
    pourRotation_ = poseRotation(steps);
    TouchAccleRoteComponent* tilt = TouchAccleRoteComponent::create();
    // Limits how far the player must tilt; tilted turns the owner the rest of the way to
    // pourRotation_ when there is no pourEnd pose.
    tilt->setEndRote(std::clamp(pourRotation_, -kMaxTilt, kMaxTilt));
    addComponent(tilt);
    // Tilt stays off until the pose actions before the callback have finished, so the owner cannot
    // be tipped while still moving into place.
    tilt->setEnabled(false);
    qe::Weak<DragFall> self(this);
    // The strong reference keeps the tilt component alive until the callback has run.
    qe::Ref<TouchAccleRoteComponent> keep(tilt);
    steps.push_back(qe::CallFunc::create([self, keep] {
        if (self.get()) {
            keep->setEnabled(true);
            keep->addListners(ACCLE_ROTE_END, [self](ZRComponent*, OperateListner* listener) {
                if (DragFall* fall = self.get()) {
                    fall->tilted(listener);
                }
            });
        }
    }));
    owner()->runAction(qe::Sequence::create(steps));
}

void DragFall::tilted(OperateListner* listener)
{
    // One arrival at the end angle is enough; a second would start another pour.
    listener->setEnable(false);
    auto* tilt = dynamic_cast<TouchAccleRoteComponent*>(getComponent("TouchAccleRoteComponent"));
    if (tilt) {
        // From here the actions below turn the owner, and tilt samples would overwrite their
        // rotation.
        tilt->setEnabled(false);
        tilt->setEndRote(0);
    }
    if (!owner()) {
        return;
    }
    qe::Weak<DragFall> self(this);
    qe::CallFunc* pour = qe::CallFunc::create([self] {
        if (DragFall* fall = self.get()) {
            fall->pouring();
        }
    });
    // With a pourEnd pose the pour starts first, and the pose, the sway and a turn of -10 degrees
    // run together after it. The sway goes 30 left, then 40 right, ending 10 to the right. Without
    // the pose, the owner first turns fully to pourRotation_ and pours afterwards.
    if (qe::FiniteTimeAction* pourEnd = frameStatus_->createAction(kPourEndSeconds, kPourEnd)) {
        qe::FiniteTimeAction* sway =
            qe::Sequence::create({qe::MoveBy::create(1, {-30, 0}), qe::MoveBy::create(1, {40, 0})});
        owner()->runAction(
            qe::Sequence::create({pour, qe::Spawn::create({pourEnd, sway, qe::RotateBy::create(2, -10)})}));
    } else {
        owner()->runAction(qe::Sequence::create({qe::RotateTo::create(kRoteSeconds, pourRotation_), pour}));
    }
}

void DragFall::showPouring()
{
    qe::Node* node = owner();
    qe::Node* picture = node ? node->getChildByName(kPouring) : nullptr;
    // Without a pouring picture nothing is hidden, so the owner stays visible throughout the pour.
    if (!picture) {
        return;
    }
    if (qe::Node* noShade = node->getChildByName(kNoShade)) {
        noShade->setOpacity(0);
    } else if (qe::Node* moving = node->getChildByName(kMoving)) {
        moving->setOpacity(0);
    } else {
        // The picture is a child of the owner, so with cascading on, the owner's zero opacity
        // would hide it as well.
        node->setCascadeOpacityEnabled(false);
        node->setOpacity(0);
    }
    picture->setOpacity(255);
}

void DragFall::hidePouring()
{
    qe::Node* node = owner();
    if (!node) {
        return;
    }
    // Tests the children in the same order as showPouring, so that what was hidden there is what
    // comes back.
    if (qe::Node* noShade = node->getChildByName(kNoShade)) {
        noShade->setOpacity(255);
    } else if (qe::Node* moving = node->getChildByName(kMoving)) {
        moving->setOpacity(255);
    } else {
        node->setOpacity(255);
    }
    if (qe::Node* picture = node->getChildByName(kPouring)) {
        picture->setOpacity(0);
    }
}

void DragFall::pouring()
{
    showPouring();
    qe::Node* node = owner();
    if (qe::Node* inner = node ? node->getChildByName(kInner) : nullptr) {
        inner->runAction(qe::ScaleTo::create(kInnerSeconds, 0.7f, 0.5f));
    }
    playSound();
    // A stream that is already active is left running rather than restarted.
    if (qe::ParticleSystem* stream = particleOf(node); stream && !stream->isActive()) {
        stream->resetSystem();
    }
    // Sent last, so subscribers find picture, sound and stream already started, and one that
    // answers with FallThingfallEnd at once can stop them.
    dispatcherEvent(FallThingstartFall);
}

void DragFall::fallEnd()
{
    // particleOf accepts a null owner, so the sound is stopped even after the component has lost
    // its node.
    if (qe::ParticleSystem* stream = particleOf(owner()); stream && stream->isActive()) {
        stream->stopSystem();
    }
    stopSound();
}
