#pragma once
// Shapes in plain colour, kept until `clear`: dots, segments with round ends, polygons with a border, circles.
// Physics debug drawing and the game's helpers draw with it. Points are in the node's space; colours are straight
// alpha (premultiplied when queued).

#include "core/Geometry.h"
#include "render/Renderer.h"
#include "scene/Node.h"

#include <vector>

namespace qe {

class DrawNode : public Node
{
public:
    static DrawNode* create();
    bool init() { return Node::init(); }
    const char* className() const override { return "DrawNode"; }

    void drawDot(Vec2 centre, float radius, Color4F color);
    // A line `radius` thick on each side, with round ends.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4F color);
    // A thin line (one point wide).
    void drawLine(Vec2 from, Vec2 to, Color4F color);
    // A convex polygon filled with `fill` and outlined `borderWidth` thick (0 for none).
    void drawPolygon(const std::vector<Vec2>& points, Color4F fill, float borderWidth, Color4F border);
    // An outline through the points, closed or not.
    void drawPoly(const std::vector<Vec2>& points, bool closed, Color4F color);
    void drawRect(Vec2 origin, Vec2 destination, Color4F color);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
    // A circle outline of `segments` sides, turned by `angle` radians, with a line to the centre if asked.
    void drawCircle(Vec2 centre, float radius, float angle, unsigned segments, bool lineToCentre, Color4F color);
    void drawSolidCircle(Vec2 centre, float radius, float angle, unsigned segments, Color4F color);
    void clear();

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    DrawNode() = default;
    ~DrawNode() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    struct Point
    {
        Vec2 at;
        Color4F color;
    };
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4F color);
    void addFan(const std::vector<Vec2>& points, Color4F color);

    std::vector<Point> triangles_;
    BlendFunc blend_;
};

} // namespace qe
