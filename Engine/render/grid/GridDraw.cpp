// Drawing a grid: the lattice as an eye above the middle of the picture sees it, so that the flat lattice
// lands exactly where the picture would be drawn flat.

#include "render/grid/Grid3D.h"

#include "render/PictureQuad.h"
#include "render/Texture2D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace qe {

namespace {

// Half the vertical field of view: the viewer stands as far above the picture as makes its height fill 60 degrees.
constexpr float kHalfFieldOfView = 0.5235988f;
// How close to the eye a lifted vertex may come.
constexpr float kNearest = 1.0f;

// The page look: light from the viewer, darker where the paper turns away; the back is paper with the picture showing
// through; what is lifted throws its shadow down and to the right, darkest from this height on.
constexpr float kAmbient = 0.45f;
constexpr float kBackShade = 0.8f;
constexpr float kPaperShowing = 0.65f;
constexpr Color3B kPaper{244, 238, 226};
constexpr Vec2 kShadowShift{0.1f, -0.16f};
constexpr float kShadowAlpha = 0.3f;
constexpr float kShadowFullHeight = 60.0f;
constexpr float kLifted = 0.5f;
constexpr float kTexelMargin = 1.0f;

struct Eye
{
    Vec2 centre;
    float distance;

    Vec2 project(Vec3 p) const
    {
        const float depth = std::max(distance - p.z, kNearest);
        return centre + (Vec2(p) - centre) * (distance / depth);
    }
};

Color4B grey(float light, float alpha = 1.0f)
{
    const auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return {channel(light * alpha), channel(light * alpha), channel(light * alpha), channel(alpha)};
}

Color4B paper(float light)
{
    const float a = kPaperShowing * light;
    return {static_cast<uint8_t>(kPaper.r * a), static_cast<uint8_t>(kPaper.g * a), static_cast<uint8_t>(kPaper.b * a),
            static_cast<uint8_t>(kPaperShowing * 255)};
}

struct Triangle
{
    uint16_t a, b, c;
    float depth;
    bool lifted;
    bool back;
};

} // namespace

void Grid3D::draw(Renderer& renderer, const Texture2D* picture) const
{
    draw(renderer, picture, Rect(0, 0, size_.width, size_.height));
}

void Grid3D::draw(Renderer& renderer, const Texture2D* picture, const Rect& drawn) const
{
    if (size_.width <= 0 || size_.height <= 0) {
        return;
    }
    const Eye eye{{size_.width / 2, size_.height / 2}, size_.height / 2 / std::tan(kHalfFieldOfView)};
    const int across = tiles_.columns + 1;
    std::vector<Vertex> front(current_.size());
    for (size_t k = 0; k < current_.size(); ++k) {
        const Vec2 uv{original_[k].x / size_.width, original_[k].y / size_.height};
        front[k] = {eye.project(current_[k]), uv, grey(1)};
    }

    std::vector<Triangle> triangles;
    triangles.reserve(static_cast<size_t>(tiles_.columns) * tiles_.rows * 2);
    const auto addTriangle = [&](size_t a, size_t b, size_t c) {
        const Vec2 ab = front[b].position - front[a].position, ac = front[c].position - front[a].position;
        const float top = std::max({current_[a].z, current_[b].z, current_[c].z});
        triangles.push_back({static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
                             (current_[a].z + current_[b].z + current_[c].z) / 3, top > kLifted,
                             ab.x * ac.y - ab.y * ac.x < 0});
    };
    // A texel's edge away from what was drawn still blends into it.
    const Rect holding(drawn.origin.x - kTexelMargin, drawn.origin.y - kTexelMargin,
                       drawn.size.width + 2 * kTexelMargin, drawn.size.height + 2 * kTexelMargin);
    for (int j = 0; j < tiles_.rows; ++j) {
        for (int i = 0; i < tiles_.columns; ++i) {
            const size_t a = index(i, j), b = a + 1, c = a + across + 1, d = a + across;
            const Rect tile(original_[a].x, original_[a].y, original_[c].x - original_[a].x,
                            original_[c].y - original_[a].y);
            if (!pageLook_ && !tile.intersects(holding)) {
                continue;
            }
            addTriangle(a, b, c);
            addTriangle(a, c, d);
        }
    }
    const auto indicesOf = [](auto first, auto last) {
        std::vector<uint16_t> indices;
        for (auto t = first; t != last; ++t) {
            indices.insert(indices.end(), {t->a, t->b, t->c});
        }
        return indices;
    };

    if (!pageLook_) {
        const std::vector<uint16_t> indices = indicesOf(triangles.begin(), triangles.end());
        renderer.addTriangles(picture, BlendFunc::alphaPremultiplied(), front.data(), front.size(), indices.data(),
                              indices.size());
        return;
    }

    // Light falls on the paper as the surface faces the viewer.
    std::vector<Vertex> back(front), wash(front), shadow(front);
    for (int j = 0; j <= tiles_.rows; ++j) {
        for (int i = 0; i <= tiles_.columns; ++i) {
            const Vec3 along =
                current_[index(std::min(i + 1, tiles_.columns), j)] - current_[index(std::max(i - 1, 0), j)];
            const Vec3 up = current_[index(i, std::min(j + 1, tiles_.rows))] - current_[index(i, std::max(j - 1, 0))];
            const Vec3 normal = glm::cross(along, up);
            const float length = glm::length(normal);
            const float facing = length > 0 ? std::abs(normal.z) / length : 1.0f;
            const float light = kAmbient + (1 - kAmbient) * facing;
            const size_t k = index(i, j);
            front[k].color = grey(light);
            back[k].color = grey(light * kBackShade);
            wash[k].color = paper(light);
            const Vec3 p = current_[k];
            shadow[k].position = eye.project({Vec2(p) + kShadowShift * p.z, 0.0f});
            shadow[k].color = grey(0, kShadowAlpha * std::min(1.0f, p.z / kShadowFullHeight));
        }
    }

    // Back to front: the flat part, the shadow of what is lifted, then the lifted folds in runs of one side.
    const auto firstLifted =
        std::stable_partition(triangles.begin(), triangles.end(), [](const Triangle& t) { return !t.lifted; });
    std::stable_sort(firstLifted, triangles.end(),
                     [](const Triangle& x, const Triangle& y) { return x.depth < y.depth; });
    const BlendFunc over = BlendFunc::alphaPremultiplied();
    const auto queue = [&](const std::vector<Vertex>& vertices, const Texture2D* texture,
                           const std::vector<uint16_t>& indices) {
        renderer.addTriangles(texture, over, vertices.data(), vertices.size(), indices.data(), indices.size());
    };
    queue(front, picture, indicesOf(triangles.begin(), firstLifted));
    queue(shadow, picture, indicesOf(firstLifted, triangles.end()));
    for (auto run = firstLifted; run != triangles.end();) {
        auto end = std::find_if(run, triangles.end(), [&](const Triangle& t) { return t.back != run->back; });
        const std::vector<uint16_t> indices = indicesOf(run, end);
        if (run->back) {
            queue(back, picture, indices);
            queue(wash, nullptr, indices);
        } else {
            queue(front, picture, indices);
        }
        run = end;
    }
}

} // namespace qe
