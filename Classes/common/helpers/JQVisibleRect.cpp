/*
 * Fits a fixed design size into the window and works out positions against it or against the edges
 * of the visible rect. setupVisibleRect has to run first, with a view present: it stores the
 * margin around the design area, which the adapted positions and the design flag add. The edge
 * positions read the visible rect anew on each call.
 */
#include "helpers/JQVisibleRect.h"

#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Node.h"

#include <algorithm>

namespace {

qe::Size visibleSize()
{
    return qe::Director::getInstance()->visibleSize();
}
qe::Vec2 visibleOrigin()
{
    return qe::Director::getInstance()->visibleOrigin();
}

// The node's size on screen (its own scale counted).
qe::Size shownSize(const qe::Node* node)
{
    return {node->contentSize().width * node->scaleX(), node->contentSize().height * node->scaleY()};
}

} // namespace

void JQVisibleRect::setupVisibleRect(float w, float h)
{
    designSize_ = qe::Size(w, h);
    qe::GLView* view = qe::Director::getInstance()->openGLView();
    // Without a view only the design size is stored; scale, real size and margin keep their
    // earlier values.
    if (!view) {
        return;
    }
    qe::Size frame = view->frameSize();
    // The smaller ratio keeps the whole design area in the frame. A design of 1000 by 500 in a
    // frame of 2000 by 1500 gives scale 2, a real size of 1000 by 750 and a margin of (0, 125).
    float scale = std::min(frame.width / w, frame.height / h);
    realDesignScale_ = 1.0f / scale;
    realDesignSize_ = qe::Size(frame.width / scale, frame.height / scale);
    designOffset_ = qe::Vec2((realDesignSize_.width - w) / 2, (realDesignSize_.height - h) / 2);
    // This size has the frame's own proportions, so NoBorder crops nothing.
    view->setDesignResolutionSize(realDesignSize_.width, realDesignSize_.height, qe::ResolutionPolicy::NoBorder);
}

qe::Vec2 JQVisibleRect::getDesignCenter()
{
    return {designSize_.width / 2, designSize_.height / 2};
}

qe::Vec2 JQVisibleRect::getCenterOfScene()
{
    qe::Size size = visibleSize();
    return {size.width / 2, size.height / 2};
}

qe::Vec2 JQVisibleRect::getPosition(qe::Node* node, float x, float y, int borderX, int borderY)
{
    qe::Size size = node ? shownSize(node) : qe::Size();
    qe::Vec2 anchor = node ? node->anchorPoint() : qe::Vec2(0, 0);
    qe::Size visible = visibleSize();
    qe::Vec2 origin = visibleOrigin();
    qe::Vec2 at(x, y);
    // With an edge flag, x is the gap between that edge and the node's near side; left wins if
    // both are set. In a rect 1000 wide at x 0, a node 200 wide anchored at its middle with x = 20
    // lands at 120 for left and 880 for right. A null node counts as a point.
    if (borderX & kBorderLeft) {
        at.x = origin.x + x + anchor.x * size.width;
    } else if (borderX & kBorderRight) {
        at.x = origin.x + visible.width - x - (1 - anchor.x) * size.width;
    }
    if (borderY & kBorderBottom) {
        at.y = origin.y + y + anchor.y * size.height;
    } else if (borderY & kBorderTop) {
        at.y = origin.y + visible.height - y - (1 - anchor.y) * size.height;
    }
    if (borderX & kBorderDesign) {
        at.x += designOffset_.x;
    }
    if (borderY & kBorderDesign) {
        at.y += designOffset_.y;
    }
    return at;
}

void JQVisibleRect::setPosition(qe::Node* node, float x, float y, int borderX, int borderY)
{
    if (node) {
        node->setPosition(getPosition(node, x, y, borderX, borderY));
    }
}

qe::Vec2 JQVisibleRect::getPositionAdapted(qe::Vec2 point, int border)
{
    // Starts centred, then an edge flag moves the point by one more margin to that side. With a
    // margin of 125, y = 50 becomes 175 without a flag, 50 for bottom and 300 for top.
    qe::Vec2 at = point + designOffset_;
    if (border & kBorderLeft) {
        at.x -= designOffset_.x;
    }
    if (border & kBorderRight) {
        at.x += designOffset_.x;
    }
    if (border & kBorderTop) {
        at.y += designOffset_.y;
    }
    if (border & kBorderBottom) {
        at.y -= designOffset_.y;
    }
    return at;
}

std::vector<qe::Vec2> JQVisibleRect::getPositionAdapted(const std::vector<qe::Vec2>& points, int border)
{
    std::vector<qe::Vec2> out;
    out.reserve(points.size());
    for (qe::Vec2 p : points) {
        out.push_back(getPositionAdapted(p, border));
    }
    return out;
}

void JQVisibleRect::setPositionAdapted(qe::Node* node, qe::Vec2 point, int border)
{
    if (node) {
        node->setPosition(getPositionAdapted(point, border));
    }
}

qe::Rect JQVisibleRect::getRectAdapted(const qe::Rect& rect, int border)
{
    // Only the origin moves; the size stays in design units.
    return {getPositionAdapted(rect.origin, border), rect.size};
}

qe::Rect JQVisibleRect::getMoveRect(qe::Node* node)
{
    qe::Size size = node ? shownSize(node) : qe::Size();
    qe::Vec2 anchor = node ? node->anchorPoint() : qe::Vec2(0, 0);
    qe::Size visible = visibleSize();
    // The positions that keep the node wholly visible: in 1000 by 600 at (0, 0), a node of 200 by
    // 100 anchored at its middle may move from (100, 50) over 800 by 500.
    qe::Vec2 low = visibleOrigin() + qe::Vec2(anchor.x * size.width, anchor.y * size.height);
    // A node larger than the visible rect gets no room on that axis rather than a negative size.
    float width = std::max(0.0f, visible.width - size.width);
    float height = std::max(0.0f, visible.height - size.height);
    return {low, qe::Size(width, height)};
}
