/*
 * Fits a design area into a pixel frame with one scale for both axes. A change of frame size,
 * design size or policy recomputes that scale, and the visible area, viewport and pixel conversion
 * all derive from it. If no design size is set yet, setFrameSize() adopts the frame's.
 */
#include "scene/GLView.h"

#include <algorithm>

namespace qe {

void GLView::setFrameSize(Size pixels)
{
    frameSize_ = pixels;
    if (designSize_.width <= 0 || designSize_.height <= 0) {
        designSize_ = pixels;
    }
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void GLView::updateScale()
{
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scale_ = 1;
        return;
    }
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    // For a 1920x1080 frame and a 960x640 design the ratios are 2 and 1.6875. NoBorder takes 2 and
    // shows 960x540 points from y 50; ShowAll takes 1.6875 and leaves bars of 150 pixels.
    scale_ = policy_ == ResolutionPolicy::NoBorder ? std::max(sx, sy) : std::min(sx, sy);
}

Size GLView::visibleSize() const
{
    if (policy_ == ResolutionPolicy::ShowAll || frameSize_.width <= 0) {
        return designSize_;
    }
    return {frameSize_.width / scale_, frameSize_.height / scale_};
}

Vec2 GLView::visibleOrigin() const
{
    Size visible = visibleSize();
    return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
}

Rect GLView::viewport() const
{
    float w = designSize_.width * scale_, h = designSize_.height * scale_;
    return {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

Vec2 GLView::pixelToWorld(Vec2 pixel) const
{
    Rect port = viewport();
    float fromBottom = frameSize_.height - pixel.y;
    return {(pixel.x - port.origin.x) / scale_, (fromBottom - port.origin.y) / scale_};
}

} // namespace qe
