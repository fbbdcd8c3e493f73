#pragma once
// The surface the game draws on: a window on the desktop, an off-screen buffer in the driver.
// The game works in design points; a no-border policy fills the frame and crops what does not fit, which makes
// the visible area a centred part of the design area (or more of it, on wider screens).

#include "core/Geometry.h"
#include "core/Object.h"

namespace qe {

enum class ResolutionPolicy
{
    // Fills the frame, cropping one side; keeps the aspect.
    NoBorder,
    // Shows the whole design area, with bars where the aspect differs.
    ShowAll,
};

class GLView : public Object
{
public:
    // The frame in pixels.
    Size frameSize() const { return frameSize_; }
    virtual void setFrameSize(Size pixels);
    // Where the frame starts in the window, in pixels from its bottom left (bars fill the rest).
    Vec2 frameOrigin() const { return frameOrigin_; }
    void setFrameOrigin(Vec2 pixels) { frameOrigin_ = pixels; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size designResolutionSize() const { return designSize_; }
    // The part of the design area that shows, in points, and where it starts.
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    // Pixels per point.
    float scale() const { return scale_; }
    // The design area's place in the frame, in pixels from the bottom left.
    Rect viewport() const;
    // A window position (pixels, origin top left) in world points.
    Vec2 pixelToWorld(Vec2 pixel) const;

    bool isMultipleTouchEnabled() const { return multipleTouch_; }
    void setMultipleTouchEnabled(bool on) { multipleTouch_ = on; }

    // Shows what was drawn.
    virtual void swapBuffers() = 0;
    // Makes its GL context current; false when it has none (nothing can be drawn then).
    virtual bool makeCurrent() = 0;

protected:
    GLView() = default;
    ~GLView() override = default;

private:
    void updateScale();

    Size frameSize_;
    Vec2 frameOrigin_{0, 0};
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    float scale_ = 1;
    bool multipleTouch_ = false;
};

} // namespace qe
