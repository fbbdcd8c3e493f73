#pragma once
// A rectangle target in world points, usually a node's world rectangle.

#include "shapes/ZRPolygon.h"

class ZRRect : public ZRPolygon
{
public:
    static ZRRect* create(const qe::Rect& rect);

    // The corners counter-clockwise from the lower left.
    virtual bool initData(const qe::Rect& rect);
    // How far the point is from the rectangle's edge, along the line from it to the middle of the left edge.
    float distanceToPoint(qe::Vec2 p) override;
    qe::Vec2 getMidPos() const;

    ZRRect() = default;

private:
    qe::Rect rect_;
    qe::Vec2 reference_{0, 0};
    float halfDiagonalAngle_ = 0;
};
