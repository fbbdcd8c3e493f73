/*
 * Tests points and whole point lists against a polygon by counting edge crossings, and shifts
 * centre-relative points into node or world space.
 */
#include "shapes/PolygonHelp.h"

#include "scene/Node.h"

#include <algorithm>

bool PolygonHelp::isPointInPolygon(qe::Vec2 p, const std::vector<qe::Vec2>& points)
{
    bool inside = false;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const qe::Vec2 a = points[i], b = points[(i + 1) % n];
        const bool spans = (a.x <= p.x && p.x < b.x) || (b.x <= p.x && p.x < a.x);
        // The half-open span counts a corner shared by two edges once and rules out a.x == b.x, so
        // the division is never by zero. For the square (0,0) to (4,4) and p = (2,1), the bottom
        // edge fails 1 < 0 and the top passes 1 < 4: one flip, inside.
        if (spans && p.y < a.y + (b.y - a.y) / (b.x - a.x) * (p.x - a.x)) {
            inside = !inside;
        }
    }
    return inside;
}

bool PolygonHelp::isPolygonInPolygon(const std::vector<qe::Vec2>& inner, const std::vector<qe::Vec2>& outer)
{
    return std::all_of(inner.begin(), inner.end(), [&](qe::Vec2 p) { return isPointInPolygon(p, outer); });
}

std::vector<qe::Vec2> PolygonHelp::convertoNodePoints(qe::Node* node, const std::vector<qe::Vec2>& points)
{
    std::vector<qe::Vec2> result;
    if (!node) {
        return result;
    }
    const qe::Vec2 half(node->contentSize().width / 2, node->contentSize().height / 2);
    for (qe::Vec2 p : points) {
        result.push_back(p + half);
    }
    return result;
}

std::vector<qe::Vec2> PolygonHelp::convertoWordPoints(qe::Node* node, const std::vector<qe::Vec2>& points)
{
    std::vector<qe::Vec2> result = convertoNodePoints(node, points);
    for (qe::Vec2& p : result) {
        // A null node gives an empty list above, so it is not dereferenced here.
        p = node->convertToWorldSpace(p);
    }
    return result;
}
