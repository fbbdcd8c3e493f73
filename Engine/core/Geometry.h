/*
 * Small value types for layout and colour, copied freely and owning nothing. A rectangle stores
 * its lower-left corner and size and derives its other edges on each call, so changing either
 * field moves them at once. Colours convert implicitly from bytes without alpha to bytes with
 * alpha, and from those to floats.
 */
#pragma once
// Points, sizes, rectangles, colours and transforms. Points are in points; y points up.

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>

namespace qe {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

struct Size
{
    float width = 0;
    float height = 0;
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size&) const = default;
    Size operator*(float k) const { return {width * k, height * k}; }
};

struct Rect
{
    Vec2 origin{0, 0};
    Size size;
    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(Vec2 o, Size s) : origin(o), size(s) {}
    bool operator==(const Rect&) const = default;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside: a rectangle from 0 to 10 contains x = 10. With a negative
    // width or height nothing is inside.
    bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& r) const
    {
        // Rejects only when a gap separates the two, so rectangles that merely share an edge do
        // intersect.
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    // The smallest rectangle around both, gap included: x ranges 0..10 and 20..30 give 0..30. An
    // empty rectangle still pulls the result out to its origin.
    Rect unionWith(const Rect& r) const
    {
        float x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
        float x1 = std::max(maxX(), r.maxX()), y1 = std::max(maxY(), r.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

struct Color3B
{
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3B&) const = default;
};

struct Color4B
{
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Color4B() = default;
    Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color4B(Color3B c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    bool operator==(const Color4B&) const = default;
};

struct Color4F
{
    float r = 1, g = 1, b = 1, a = 1;
    Color4F() = default;
    Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 to 0..1: 255 gives 1 and 51 gives 0.2.
    Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
};

} // namespace qe
