#pragma once
// Polygon tests for targets and check shapes, and conversions of points given relative to a node's centre.

#include "core/Geometry.h"

#include <vector>

namespace qe {
class Node;
}

class PolygonHelp
{
public:
    // Even-odd rule with a ray cast upwards: x-ranges of edges are half open, vertical edges never count.
    static bool isPointInPolygon(qe::Vec2 p, const std::vector<qe::Vec2>& points);
    // Every point of `inner` inside `outer` (edges are not tested); true for an empty `inner`.
    static bool isPolygonInPolygon(const std::vector<qe::Vec2>& inner, const std::vector<qe::Vec2>& outer);
    // Points relative to the node's centre, as node-space points; empty for a null node.
    static std::vector<qe::Vec2> convertoNodePoints(qe::Node* node, const std::vector<qe::Vec2>& points);
    // The same, then into world space through the node.
    static std::vector<qe::Vec2> convertoWordPoints(qe::Node* node, const std::vector<qe::Vec2>& points);
};
