#include "stage/Placement.h"

#include "scene/Node.h"
#include "stage/NameTable.h"

#include <array>
#include <cmath>

namespace qe {

namespace {

// -1 the low edge, 0 the centre, 1 the high edge, per axis.
Vec2 sideOf(Dock dock)
{
    switch (dock) {
    case Dock::TopLeft:
        return {-1, 1};
    case Dock::Top:
        return {0, 1};
    case Dock::TopRight:
        return {1, 1};
    case Dock::Left:
        return {-1, 0};
    case Dock::Center:
        return {0, 0};
    case Dock::Right:
        return {1, 0};
    case Dock::BottomLeft:
        return {-1, -1};
    case Dock::Bottom:
        return {0, -1};
    case Dock::BottomRight:
        return {1, -1};
    }
    return {0, 0};
}

// The anchor's coordinate that puts the node's box against the side, `margin` in from it.
float placeOnAxis(float side, float whole, float extent, float anchor, float margin)
{
    if (side < 0) {
        return margin + anchor * extent;
    }
    if (side > 0) {
        return whole - margin - (1 - anchor) * extent;
    }
    return whole / 2 + (anchor - 0.5f) * extent + margin;
}

} // namespace

std::optional<Dock> dockNamed(std::string_view name)
{
    static constexpr NameTable<Dock, 9> kNames{{
        {"top-left", Dock::TopLeft},
        {"top", Dock::Top},
        {"top-right", Dock::TopRight},
        {"left", Dock::Left},
        {"center", Dock::Center},
        {"right", Dock::Right},
        {"bottom-left", Dock::BottomLeft},
        {"bottom", Dock::Bottom},
        {"bottom-right", Dock::BottomRight},
    }};
    return findNamed(kNames, name);
}

void Placement::apply() const
{
    Node* n = node.get();
    if (!n || !n->parent()) {
        return;
    }
    Size whole = n->parent()->contentSize();
    if (size) {
        n->setContentSize(Size(size->first.resolve(whole.width), size->second.resolve(whole.height)));
    }
    if (position) {
        n->setPosition(position->first.resolve(whole.width), position->second.resolve(whole.height));
    }
    if (dock) {
        Vec2 side = sideOf(*dock);
        Size own = n->contentSize();
        Vec2 anchor = n->isIgnoreAnchorPointForPosition() ? Vec2(0, 0) : n->anchorPoint();
        float x = placeOnAxis(side.x, whole.width, own.width * std::abs(n->scaleX()), anchor.x, margin.x);
        float y = placeOnAxis(side.y, whole.height, own.height * std::abs(n->scaleY()), anchor.y, margin.y);
        n->setPosition(x, y);
    }
}

} // namespace qe
