#pragma once
// The desktop window's view. The game always gets a portrait frame between 3:4 and 9:21, the largest that fits
// the window's drawable; a window of another shape shows bars beside or above it.

#include "view/GLSurface.h"

#include "scene/GLView.h"

#include <string>

class WindowView : public qe::GLView
{
public:
    // Null with `error` set when no window with a GL ES 2 context can be opened.
    static WindowView* create(int width, int height, bool fullscreen, std::string& error);
    bool init(int width, int height, bool fullscreen, std::string& error);

    void swapBuffers() override;
    bool makeCurrent() override { return surface_.makeCurrent(); }

    SDL_Window* window() const { return surface_.window(); }
    // Fits the game's frame to the drawable again (after a resize or a change of full screen).
    void fitFrame();
    // Where the frame starts in the drawable, in pixels from the top left.
    qe::Vec2 frameOffset() const { return offset_; }
    // A point of the window (SDL's window coordinates) in world points.
    qe::Vec2 windowToWorld(float x, float y) const;
    void toggleFullscreen();

private:
    GLSurface surface_;
    qe::Vec2 offset_{0, 0};
};

// The portrait frame for a drawable of that size: its aspect clamped to 3:4 .. 9:21, as large as fits.
qe::Size portraitFrame(int drawableWidth, int drawableHeight);
