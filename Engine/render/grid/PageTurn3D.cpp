#include "render/grid/PageTurn3D.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qe {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The fold leans steeply at first, like a corner taken between two fingers, and straightens as the page goes over.
constexpr float kFirstLean = 0.70f;
constexpr float kLastLean = 0.22f;
// The roll's radius, as a share of the picture's longer side, at the start and the end.
constexpr float kFirstRadius = 0.035f;
constexpr float kLastRadius = 0.07f;
// How far beyond the far corner the roll ends, as a share of its radius, so nothing of it is left in sight.
constexpr float kOvershoot = 3.0f;

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

} // namespace

PageTurn3D* PageTurn3D::create(float duration, GridSize tiles)
{
    return qe::create<PageTurn3D>(duration, tiles);
}

bool PageTurn3D::init(float duration, GridSize tiles)
{
    return initWithGrid(duration, tiles);
}

void PageTurn3D::startWithTarget(Node* target)
{
    GridAction::startWithTarget(target);
    if (grid()) {
        grid()->setPageLook(true);
    }
}

PageTurn3D* PageTurn3D::clone() const
{
    return copied(create(duration_, gridSize()));
}

void PageTurn3D::apply(Grid3D& grid, float t)
{
    const Size size = grid.size();
    // Across the fold, pointing at the corner that lifts first.
    const float lean = mix(kFirstLean, kLastLean, t);
    const Vec2 across{std::cos(lean), -std::sin(lean)};
    const float radius = mix(kFirstRadius, kLastRadius, t) * std::max(size.width, size.height);
    const float start = glm::dot(Vec2(size.width, 0), across);
    const float end = glm::dot(Vec2(0, size.height), across) - radius * kOvershoot;
    // Where the page leaves the table, measured along `across`.
    const float fold = mix(start, end, t);
    for (int j = 0; j <= gridSize().rows; ++j) {
        for (int i = 0; i <= gridSize().columns; ++i) {
            const Vec3 flat = grid.originalVertex(i, j);
            const float past = glm::dot(Vec2(flat), across) - fold;
            if (past <= 0) {
                grid.setVertex(i, j, flat);
                continue;
            }
            float along, height;
            if (past < kPi * radius) {
                const float angle = past / radius;
                along = radius * std::sin(angle);
                height = radius * (1 - std::cos(angle));
            } else {
                along = kPi * radius - past;
                height = 2 * radius;
            }
            const Vec2 moved = Vec2(flat) + across * (along - past);
            grid.setVertex(i, j, {moved, height});
        }
    }
}

} // namespace qe
