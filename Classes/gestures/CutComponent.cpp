/*
 * Leads a knife through a list of cuts, using up cutPoints_ two at a time so that entries 0 and 1
 * are the present cut. dragMoved ends the free drag once the knife is within the target and slides
 * it to the first point; startCut then hooks the line component up to touchMoveCut, which moves
 * the knife until finishCut takes over. finishCut drops the used pair and either sends cut_end or
 * slides on to the next cut with a new line component.
 */
#include "CutComponent.h"

#include "helpers/SoundPlayer.h"

#include "action/Actions.h"
#include "scene/Director.h"

#include <glm/geometric.hpp>

const std::string CutComponent::move_to_target = "move_to_target";
const std::string CutComponent::cut_count = "cut_count";
const std::string CutComponent::cut_end = "cut_end";

namespace {
const ClassRegistration<CutComponent> registration{"CutComponent"};
const std::string kBladeName = "inner";
const std::string kCutSound = "sound/cut.mp3";

float distance2(qe::Vec2 a, qe::Vec2 b)
{
    const qe::Vec2 d = a - b;
    return glm::dot(d, d);
}

qe::ActionManager& actions()
{
    return *qe::Director::getInstance()->actionManager();
}
} // namespace

bool CutComponent::init()
{
    if (!ZRComponent::init()) {
        return false;
    }
    cutCount_ = 0;
    makeLine();
    move_ = TouchMoveComponent::create();
    if (!line_ || !move_) {
        return false;
    }
    move_->setSwallowTouches(false);
    move_->setBrintTop(false);
    move_->setMoveType(MoveComponentType::DragToTarget);
    move_->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { dragMoved(); });
    addComponent(move_);
    return true;
}

void CutComponent::setTarget(ZRPolygon* target)
{
    move_->setTarget(target);
}

// The line is attached to the owner, not to this component, so the state is passed on by hand.
// Between cuts there is no line; makeLine copies the state to the next one.
void CutComponent::setEnabled(bool enabled)
{
    ZRComponent::setEnabled(enabled);
    if (line_) {
        line_->setEnabled(enabled);
    }
}

// init normally runs before there is an owner, so the line made there is attached here.
void CutComponent::onAdd()
{
    ZRComponent::onAdd();
    if (line_ && !line_->owner()) {
        owner()->addComponent(line_);
    }
}

void CutComponent::onRemove()
{
    ZRComponent::onRemove();
    // A node being destroyed removes its components itself.
    if (line_ && line_->owner() && owner() && owner()->referenceCount() > 0) {
        owner()->removeComponent(line_);
    }
}

void CutComponent::makeLine()
{
    line_ = TouchLineComonent::create();
    if (!line_) {
        return;
    }
    line_->setSwallowTouches(false);
    line_->setEnabled(isEnabled());
    if (owner()) {
        owner()->addComponent(line_);
    }
}

void CutComponent::dropLine()
{
    // The line may be in the middle of its own dispatch: its handler keeps it alive until that ends.
    if (line_ && line_->owner()) {
        line_->owner()->removeComponent(line_);
    }
    line_ = nullptr;
}

qe::Node* CutComponent::blade() const
{
    return owner() ? owner()->getChildByName(kBladeName) : nullptr;
}

// Pausing keeps the blade's running actions where they are, so that touchMoveCut can resume them
// when the knife goes forward again.
void CutComponent::pauseBlade()
{
    if (qe::Node* inner = blade()) {
        actions().pauseTarget(inner);
    }
}

void CutComponent::dragMoved()
{
    if (!move_->checkInlimit()) {
        return;
    }
    move_->setEnabled(false);
    // Keeps this object alive if a listener removes the component during the event. Points and
    // owner are checked only afterwards, so a listener can still supply the cut points.
    qe::Ref<CutComponent> self(this);
    dispatcherEvent(move_to_target);
    if (cutPoints_.size() < 2 || !owner()) {
        return;
    }
    // Without this the child blade would fade out together with the knife's own picture.
    owner()->setCascadeOpacityEnabled(false);
    owner()->setOpacity(0);
    if (qe::Node* inner = blade()) {
        inner->setVisible(true);
    }
    qe::Weak<CutComponent> weak(this);
    owner()->runAction(
        qe::Sequence::create({qe::MoveTo::create(kToFirstPoint, cutPoints_[0]), qe::CallFunc::create([weak] {
                                  if (weak) {
                                      weak->startCut();
                                  }
                              })}));
}

void CutComponent::startCut()
{
    if (!line_ || cutPoints_.size() < 2) {
        return;
    }
    knife_ = cutPoints_[0];
    line_->setDirection(cutPoints_[0] - cutPoints_[1]);
    line_->addListners(ComponentTouchMove,
                       [this](ZRComponent* from, OperateListner* listener) { touchMoveCut(from, listener); });
    auto pause = [this](ZRComponent*, OperateListner*) { pauseBlade(); };
    line_->addListners(ComponentTouchEnd, pause);
    line_->addListners(ComponentTouchCancle, pause);
}

// Compares squared distances, which order the same as real ones. Take a cut from (0, 0) to (100,
// 0) with the knife at (40, 0): a step to -5 is ignored, one to 30 moves the knife back with the
// blade paused, one to 60 moves it on with the blade running, and one to 100 or beyond finishes
// the cut.
void CutComponent::touchMoveCut(ZRComponent*, OperateListner* listener)
{
    if (cutPoints_.size() < 2 || !owner()) {
        return;
    }
    const qe::Vec2 p0 = cutPoints_[0], p1 = cutPoints_[1];
    const qe::Vec2 next = knife_ + listener->data.value<qe::Vec2>();
    if (distance2(p1, next) > distance2(p1, p0)) {
        // Back beyond the start of the line.
        pauseBlade();
        return;
    }
    if (distance2(p0, next) <= distance2(p0, knife_)) {
        pauseBlade();
        owner()->setPosition(next);
        knife_ = next;
        return;
    }
    if (qe::Node* inner = blade()) {
        actions().resumeTarget(inner);
    }
    if (distance2(p0, next) < distance2(p0, p1)) {
        owner()->setPosition(next);
        knife_ = next;
        return;
    }
    finishCut(next);
}

void CutComponent::finishCut(qe::Vec2 reached)
{
    qe::Ref<CutComponent> self(this);
    SoundPlayer::getInstance()->playEffect(kCutSound);
    if (qe::Node* inner = blade()) {
        inner->stopAllActions();
    }
    // Read before the erase, which shifts the next cut into entries 0 and 1. Four points give two
    // cuts; a fifth, left without a partner, is never used.
    const float endY = cutPoints_[1].y;
    cutPoints_.erase(cutPoints_.begin(), cutPoints_.begin() + 2);
    ++cutCount_;
    dropLine();
    dispatcherEventWithData(cut_count, DynAny(cutCount_));
    if (cutPoints_.size() < 2) {
        dispatcherEvent(cut_end);
    } else if (owner()) {
        if (qe::Node* inner = blade()) {
            const qe::Size size = owner()->contentSize();
            inner->setPosition({size.width / 2, size.height / 2});
        }
        qe::Weak<CutComponent> weak(this);
        owner()->runAction(
            qe::Sequence::create({qe::MoveTo::create(kToNextPoint, cutPoints_[0]), qe::CallFunc::create([weak] {
                                      // The component may have been destroyed or taken off the
                                      // knife during the slide.
                                      if (weak && weak->owner()) {
                                          weak->makeLine();
                                          weak->startCut();
                                      }
                                  })}));
    }
    if (owner()) {
        knife_ = qe::Vec2(reached.x, endY);
        owner()->setPosition(knife_);
    }
}
