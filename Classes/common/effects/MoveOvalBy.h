#pragma once
// An interval action that takes a node once around an ellipse, changing its local z-order halfway so that it can
// pass behind and in front of what it circles.

#include "action/Action.h"
#include "core/Geometry.h"

struct OvalConfig
{
    qe::Vec2 centre{0, 0};
    // Semi-axes along x and y.
    float a = 0;
    float b = 0;
    bool anticlockwise = true;
    // Local z-order for the first and the second half of the turn.
    int zOrderFirst = 0;
    int zOrderSecond = 0;
};

class MoveOvalBy : public qe::ActionInterval
{
public:
    static MoveOvalBy* create(float duration, const OvalConfig& config);
    bool init(float duration, const OvalConfig& config);
    void update(float t) override;
    MoveOvalBy* clone() const override;
    // The same ellipse the other way round.
    MoveOvalBy* reverse() const override;

private:
    OvalConfig config_;
};
