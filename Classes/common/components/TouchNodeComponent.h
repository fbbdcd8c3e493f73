#pragma once
// Taps, presses and moves on the owner. A touch is claimed only where it lands on the owner. Events:
// "ComponentTouchBegan"; "ComponentTouchMove" with the world location; "ComponentTouchMoveStand" once a small
// move has been followed by 0.4 s of stillness; "ComponentTouchEnd" with the world location when released on
// the owner, else "ComponentTouchCancle".

#include "components/TouchComponent.h"

class TouchNodeComponent : public DynClass<TouchNodeComponent, TouchComponent>
{
public:
    // Where the claimed touch began, in world points.
    virtual qe::Vec2 getLocationPoint() const { return locationPoint_; }
    virtual void setLocationPoint(qe::Vec2 point) { locationPoint_ = point; }
    virtual void checkTouchMove(float dt);

    bool touchBeganLis(qe::Touch* touch, qe::Event* event) override;
    void touchMoveLis(qe::Touch* touch, qe::Event* event) override;
    void touchEndLis(qe::Touch* touch, qe::Event* event) override;
    void touchCanceLis(qe::Touch* touch, qe::Event* event) override;

protected:
    qe::Vec2 locationPoint_{0, 0};
    bool moved_ = false;
};
