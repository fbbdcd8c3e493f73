/*
 * Passes the engine's one-finger touch callbacks to virtual handlers, so a derived component
 * overrides just those it needs. The base claims whatever isCotain() accepts and ignores the rest
 * of the gesture; the later callbacks come only for a claimed touch.
 */
#include "components/TouchComponent.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"

namespace {
const ClassRegistration<TouchComponent> registration{"TouchComponent"};
} // namespace

qe::EventListener* TouchComponent::createLis()
{
    auto* listener = qe::EventListenerTouchOneByOne::create();
    // Each handler keeps the component alive while it runs: its events may remove it or its node.
    listener->onTouchBegan = [this](qe::Touch* touch, qe::Event* event) {
        qe::Ref<ZRComponent> self(this);
        return touchBeganLis(touch, event);
    };
    listener->onTouchMoved = [this](qe::Touch* touch, qe::Event* event) {
        qe::Ref<ZRComponent> self(this);
        touchMoveLis(touch, event);
    };
    listener->onTouchEnded = [this](qe::Touch* touch, qe::Event* event) {
        qe::Ref<ZRComponent> self(this);
        touchEndLis(touch, event);
    };
    listener->onTouchCancelled = [this](qe::Touch* touch, qe::Event* event) {
        qe::Ref<ZRComponent> self(this);
        touchCanceLis(touch, event);
    };
    listener->setSwallowTouches(swallow_);
    eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, pauseNode());
    return listener;
}

void TouchComponent::setSwallowTouches(bool swallow)
{
    // Kept as well as passed on: with no listener yet, createLis() applies it later.
    swallow_ = swallow;
    // The cast relies on createLis() making this listener type; an override that makes another
    // must replace this method too.
    if (auto* listener = static_cast<qe::EventListenerTouchOneByOne*>(touchListener())) {
        listener->setSwallowTouches(swallow);
    }
}

bool TouchComponent::isPointInNode(qe::Node* node, qe::Vec2 world)
{
    if (!node) {
        return false;
    }
    // The test runs in the node's own space: on an unrotated node drawn at double size, 100 wide,
    // a touch 120 points right of its left edge becomes x = 60, inside.
    const qe::Size size = node->contentSize();
    return qe::Rect(0, 0, size.width, size.height).contains(node->convertToNodeSpace(world));
}

bool TouchComponent::isCotain(qe::Touch*)
{
    return true;
}

bool TouchComponent::touchBeganLis(qe::Touch* touch, qe::Event*)
{
    return isCotain(touch);
}

void TouchComponent::touchMoveLis(qe::Touch*, qe::Event*) {}

void TouchComponent::touchEndLis(qe::Touch*, qe::Event*) {}

void TouchComponent::touchCanceLis(qe::Touch*, qe::Event*) {}
