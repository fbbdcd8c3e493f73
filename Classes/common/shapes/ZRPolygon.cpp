/*
 * Keeps a list of corners and answers containment through PolygonHelp, with the empty list as the
 * special case that accepts everything.
 */
#include "shapes/ZRPolygon.h"

#include "shapes/PolygonHelp.h"

namespace {
ZRPolygon* makeZero()
{
    // Made with plain new and not autoreleased, so its first reference is never given up.
    auto* zero = new ZRPolygon();
    zero->init({});
    return zero;
}
} // namespace

ZRPolygon* const ZRPolygon::ZERO = makeZero();

ZRPolygon* ZRPolygon::create(const std::vector<qe::Vec2>& points)
{
    return qe::create<ZRPolygon>(points);
}

bool ZRPolygon::init(const std::vector<qe::Vec2>& points)
{
    points_ = points;
    return true;
}

bool ZRPolygon::containsPoint(qe::Vec2 p)
{
    // The empty test must come first: the crossing count alone finds no edges and would answer
    // false.
    return points_.empty() || PolygonHelp::isPointInPolygon(p, points_);
}

float ZRPolygon::distanceToPoint(qe::Vec2)
{
    return 0;
}
