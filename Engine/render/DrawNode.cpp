/*
 * Turns each shape into coloured triangles as soon as it is asked for and keeps them in the node's
 * space. Filled shapes become fans and outlines become thin quads, and both end up in one list of
 * points, three to a triangle. The list grows until it is cleared. Drawing transforms and colours
 * it afresh each time, so a moved or faded node keeps its shapes as they are.
 */
#include "render/DrawNode.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace qe {

namespace {
// Segments of a round cap or a dot, by radius.
unsigned roundness(float radius)
{
    // Two segments per unit of radius, within limits: radius 3 gives 6, raised to 8; radius 10
    // gives 20; radius 30 gives 60, cut to 48.
    return std::clamp(unsigned(radius * 2), 8u, 48u);
}

std::vector<Vec2> circlePoints(Vec2 centre, float radius, float angle, unsigned segments)
{
    std::vector<Vec2> points;
    segments = std::max(segments, 3u);
    for (unsigned i = 0; i < segments; ++i) {
        const float a = angle + glm::two_pi<float>() * i / segments;
        points.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
    }
    return points;
}
} // namespace

DrawNode* DrawNode::create()
{
    return qe::create<DrawNode>();
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color)
{
    triangles_.insert(triangles_.end(), {{a, color}, {b, color}, {c, color}});
}

void DrawNode::addFan(const std::vector<Vec2>& points, Color4F color)
{
    // The triangles share points[0], so n points give n - 2 of them: a square gives (0, 1, 2) and
    // (0, 2, 3). Writing the bound as i + 1 keeps an empty list from wrapping size() - 1 round to
    // a huge number.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        addTriangle(points[0], points[i], points[i + 1], color);
    }
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4F color)
{
    addFan(circlePoints(centre, radius, 0, roundness(radius)), color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4F color)
{
    const Vec2 d = to - from;
    const float length = glm::length(d);
    // With no length there is no direction to divide by, and the two caps alone make a dot.
    // Otherwise n points sideways: from (0, 0) to (10, 0) with radius 2 it is (0, 2), so the body
    // spans y from -2 to 2.
    if (length > 0) {
        const Vec2 n = Vec2(-d.y, d.x) / length * radius;
        addTriangle(from + n, from - n, to - n, color);
        addTriangle(from + n, to - n, to + n, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color)
{
    const Vec2 d = to - from;
    const float length = glm::length(d);
    if (length <= 0) {
        return;
    }
    const Vec2 n = Vec2(-d.y, d.x) / length * 0.5f;
    addTriangle(from + n, from - n, to - n, color);
    addTriangle(from + n, to - n, to + n, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border)
{
    if (points.size() < 3) {
        return;
    }
    if (fill.a > 0) {
        addFan(points, fill);
    }
    if (borderWidth > 0 && border.a > 0) {
        for (size_t i = 0; i < points.size(); ++i) {
            // The modulo joins the last point to the first. Half the border lies on each side of
            // the edge, and the round caps fill the corners.
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth / 2, border);
        }
    }
}

void DrawNode::drawPoly(const std::vector<Vec2>& points, bool closed, Color4F color)
{
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        drawLine(points[i], points[i + 1], color);
    }
    // With two points the closing line would only retrace the first one.
    if (closed && points.size() > 2) {
        drawLine(points.back(), points.front(), color);
    }
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4F color)
{
    drawPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, true, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F color)
{
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color, 0, color);
}

void DrawNode::drawCircle(Vec2 centre, float radius, float angle, unsigned segments, bool lineToCentre, Color4F color)
{
    std::vector<Vec2> points = circlePoints(centre, radius, angle, segments);
    drawPoly(points, true, color);
    if (lineToCentre) {
        drawLine(centre, points.front(), color);
    }
}

void DrawNode::drawSolidCircle(Vec2 centre, float radius, float angle, unsigned segments, Color4F color)
{
    addFan(circlePoints(centre, radius, angle, segments), color);
}

void DrawNode::clear()
{
    triangles_.clear();
}

void DrawNode::draw(Renderer& renderer, const Mat4& transform)
{
    if (triangles_.empty()) {
        return;
    }
    const float opacity = displayedOpacity_ / 255.0f;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    auto queue = [&] {
        renderer.addTriangles(nullptr, blend_, vertices.data(), vertices.size(), indices.data(), indices.size());
        vertices.clear();
        indices.clear();
    };
    for (const Point& p : triangles_) {
        const glm::vec4 world = transform * glm::vec4(p.at, 0, 1);
        // Opacity scales alpha first, and alpha then scales the colour: (1, 0.5, 0) at alpha 0.5
        // and full opacity is queued as (128, 64, 0, 128).
        const float a = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
        vertices.push_back({Vec2(world.x, world.y), Vec2(0.5f, 0.5f),
                            Color4B(byte(p.color.r * a), byte(p.color.g * a), byte(p.color.b * a), byte(a))});
        indices.push_back(static_cast<uint16_t>(indices.size()));
        // Indices have 16 bits, so a batch must stay within 65536 vertices. 65532 divides by
        // three, so no triangle is split, and the cleared lists start again from index 0.
        if (vertices.size() >= 65532) {
            queue();
        }
    }
    queue();
}

} // namespace qe
