/*
 * Builds a rectangle target whose corners feed the inherited containment test, while the distance
 * is worked out from the rectangle itself and a reference point on its left edge.
 */
#include "shapes/ZRRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

ZRRect* ZRRect::create(const qe::Rect& rect)
{
    auto* target = new (std::nothrow) ZRRect();
    if (!target) {
        return nullptr;
    }
    if (!target->initData(rect)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool ZRRect::initData(const qe::Rect& r)
{
    points_ = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
    rect_ = r;
    reference_ = {r.minX(), r.midY()};
    halfDiagonalAngle_ = std::atan2(r.size.height / 2, r.size.width / 2);
    return true;
}

qe::Vec2 ZRRect::getMidPos() const
{
    return {rect_.midX(), rect_.midY()};
}

float ZRRect::distanceToPoint(qe::Vec2 p)
{
    // Where the line from p towards the reference point crosses the edge: the entry from outside, the exit from
    // inside (the clipping of that line against the rectangle).
    const qe::Vec2 d = reference_ - p;
    // Both bounds are fractions of the way from p to the reference point. For a rectangle (0,0) to
    // (10,4) the reference is (0,2); from p = (20,2) the x axis gives 1 and 0.5, so enter is 0.5
    // and the distance 0.5 * 20 = 10.
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    const float lo[2] = {rect_.minX(), rect_.minY()}, hi[2] = {rect_.maxX(), rect_.maxY()};
    for (int axis = 0; axis < 2; ++axis) {
        // A line parallel to this axis's edges never crosses them, and dividing would fail.
        if (d[axis] == 0) {
            continue;
        }
        float t0 = (lo[axis] - p[axis]) / d[axis], t1 = (hi[axis] - p[axis]) / d[axis];
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    const bool inside = rect_.contains(p);
    const float t = inside ? leave : enter;
    // When p is the reference point itself both axes are skipped and t stays infinite, which
    // becomes distance 0.
    return std::isfinite(t) ? std::abs(t) * glm::length(d) : 0.0f;
}
