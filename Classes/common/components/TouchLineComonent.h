#pragma once
// Moves along one direction: "ComponentTouchMove" carries the finger's movement (in the owner's parent space)
// projected on the direction. A direction of (0, 0) reports no movement.

#include "components/TouchNodeComponent.h"

class TouchLineComonent : public DynClass<TouchLineComonent, TouchNodeComponent>
{
public:
    virtual qe::Vec2 getDirection() const { return direction_; }
    virtual void setDirection(qe::Vec2 direction) { direction_ = direction; }

    void touchMoveLis(qe::Touch* touch, qe::Event* event) override;

private:
    qe::Vec2 direction_{0, 0};
};
