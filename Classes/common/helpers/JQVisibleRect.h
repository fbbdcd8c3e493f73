#pragma once
// The design resolution, set once at start-up so that the design area (640 x 960) is shown whole on any screen:
// the design resolution takes the frame's aspect, so the visible area is at least the design area, with the
// design area centred in it at the design offset. Screens lay out against the visible size.

#include "core/Geometry.h"

#include <vector>

namespace qe {
class Node;
}

class JQVisibleRect
{
public:
    // Bit flags for the placement operations.
    enum BorderType
    {
        // Relative to the design area: the design offset is added.
        kBorderDesign = 1,
        kBorderLeft = 2,
        kBorderRight = 4,
        kBorderTop = 8,
        kBorderBottom = 16,
    };

    static void setupVisibleRect(float w, float h);

    static qe::Size getDesignSize() { return designSize_; }
    static qe::Size getRealDesignSize() { return realDesignSize_; }
    static qe::Vec2 getDesignOffset() { return designOffset_; }
    static float getRealDesignScale() { return realDesignScale_; }
    // Half the design size.
    static qe::Vec2 getDesignCenter();
    // Half the visible size.
    static qe::Vec2 getCenterOfScene();
    // Never filled in: always zero.
    static qe::Size getFrameSize() { return frameSize_; }

    // The position that puts `node` x and y from the borders named by `borderX` and `borderY` (the node's own
    // size and anchor counted), and places it there.
    static qe::Vec2 getPosition(qe::Node* node, float x, float y, int borderX, int borderY);
    static void setPosition(qe::Node* node, float x, float y, int borderX, int borderY);
    // A point of the design area moved into the real design space, keeping its distance from the named borders.
    static qe::Vec2 getPositionAdapted(qe::Vec2 point, int border);
    static std::vector<qe::Vec2> getPositionAdapted(const std::vector<qe::Vec2>& points, int border);
    static void setPositionAdapted(qe::Node* node, qe::Vec2 point, int border);
    static qe::Rect getRectAdapted(const qe::Rect& rect, int border);
    // Where the node's position may go with the whole node inside the visible area.
    static qe::Rect getMoveRect(qe::Node* node);

private:
    static inline qe::Size designSize_;
    static inline qe::Size realDesignSize_;
    static inline qe::Vec2 designOffset_{0, 0};
    static inline float realDesignScale_ = 1.0f;
    static inline qe::Size frameSize_;
};
