#pragma once
// The base of the touch components: owns a one-finger touch listener registered in the drawing order of the
// component's pause node (a child of the owner), whose four callbacks are the virtual handlers below.

#include "components/ZRComponent.h"

#include "core/Geometry.h"

namespace qe {
class Event;
class Touch;
} // namespace qe

class TouchComponent : public DynClass<TouchComponent, ZRComponent>
{
public:
    qe::EventListener* createLis() override;
    // With swallowing on (the default), a claimed touch is not seen by listeners behind this one.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    // Whether the world point lies in the node's content rectangle, through its rotation and scale.
    static bool isPointInNode(qe::Node* node, qe::Vec2 world);

    virtual bool isCotain(qe::Touch* touch);
    // Answers whether this component claims the touch.
    virtual bool touchBeganLis(qe::Touch* touch, qe::Event* event);
    virtual void touchMoveLis(qe::Touch* touch, qe::Event* event);
    virtual void touchEndLis(qe::Touch* touch, qe::Event* event);
    virtual void touchCanceLis(qe::Touch* touch, qe::Event* event);

protected:
    // A move of more than this many points counts as moving.
    static constexpr float kMoveSlop = 4;
    // Stillness after a small move that counts as standing.
    static constexpr float kStandDelay = 0.4f;

private:
    bool swallow_ = true;
};
