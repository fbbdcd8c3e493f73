/*
 * Listens to the drag's own events: each reported move hides the owner's picture, and a cancel,
 * which also closes a spring back, shows it again.
 */
#include "components/MoveHideShade.h"

#include "action/Look.h"

namespace {
const ClassRegistration<MoveHideShade> registration{"MoveHideShade"};
const std::string kMoving = "moving";
const std::string kNoShade = "noshade";
} // namespace

bool MoveHideShade::init()
{
    if (!TouchMoveComponent::init()) {
        return false;
    }
    addListners(ComponentTouchMove,
                [](ZRComponent* c, OperateListner*) { static_cast<MoveHideShade*>(c)->hideShade(); });
    addListners(ComponentTouchCancle,
                [](ZRComponent* c, OperateListner*) { static_cast<MoveHideShade*>(c)->showShade(); });
    return true;
}

void MoveHideShade::hideShade()
{
    qe::Node* node = owner();
    qe::Node* moving = node ? node->getChildByName(kMoving) : nullptr;
    // An owner with neither child keeps its look while dragged, since nothing would be left to
    // see.
    if (!moving && !(node && node->getChildByName(kNoShade))) {
        return;
    }
    // With cascading on, the owner's zero opacity would hide its children too.
    node->setCascadeOpacityEnabled(false);
    node->setOpacity(0);
    if (moving) {
        moving->setOpacity(255);
    }
}

void MoveHideShade::showShade()
{
    qe::Node* node = owner();
    if (!node) {
        return;
    }
    // An owner with only "noshade" fades back over 0.15 seconds; one with only "moving" is opaque
    // at once.
    if (node->getChildByName(kNoShade)) {
        node->setCascadeOpacityEnabled(false);
        node->runAction(qe::FadeTo::create(kRestoreSeconds, 255));
    }
    if (qe::Node* moving = node->getChildByName(kMoving)) {
        moving->setOpacity(0);
        node->setOpacity(255);
    }
}
