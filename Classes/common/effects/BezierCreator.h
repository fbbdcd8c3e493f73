#pragma once
// Chained Bezier moves through a list of points.

#include "action/Action.h"
#include "core/Geometry.h"

#include <vector>

class BezierCreator
{
public:
    // Places the node at points[0], then one curve per complete triple that follows (two control points and an
    // end), each over the whole `duration`; points that do not complete a triple are ignored. Null for no points.
    static qe::ActionInterval* createAction(const std::vector<qe::Vec2>& points, float duration);
};
