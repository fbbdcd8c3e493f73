#pragma once
// A target region for drags: a closed polygon in world points (the last point joins the first) with a
// containment test. An empty polygon contains every point, so ZRPolygon::ZERO accepts any drop.

#include "core/Geometry.h"
#include "core/Object.h"

#include <vector>

class ZRPolygon : public qe::Object
{
public:
    static ZRPolygon* create(const std::vector<qe::Vec2>& points);
    // The empty polygon; lives as long as the program.
    static ZRPolygon* const ZERO;

    ZRPolygon() = default;
    ~ZRPolygon() override = default;

    virtual bool containsPoint(qe::Vec2 p);
    virtual bool init(const std::vector<qe::Vec2>& points);
    // 0 for a plain polygon.
    virtual float distanceToPoint(qe::Vec2 p);

    const std::vector<qe::Vec2>& getPolygonPoits() const { return points_; }

protected:
    std::vector<qe::Vec2> points_;
};
