#pragma once
// Where a scene-file node goes when its parent is laid out: against an edge, a corner or the centre of the parent
// (with a margin in from it), and/or at a position or size in percent of the parent's size.

#include "core/Ref.h"
#include "stage/SceneJson.h"

#include <optional>

namespace qe {

class Node;

enum class Dock
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

struct Placement
{
    Weak<Node> node;
    std::optional<Dock> dock;
    Vec2 margin{0, 0};
    std::optional<std::pair<scene_json::Measure, scene_json::Measure>> position;
    std::optional<std::pair<scene_json::Measure, scene_json::Measure>> size;

    bool needed() const
    {
        auto percent = [](const auto& m) { return m && (m->first.percent || m->second.percent); };
        return dock || percent(position) || percent(size);
    }
    // Places the node against its parent's present size.
    void apply() const;
};

std::optional<Dock> dockNamed(std::string_view name);

} // namespace qe
