#pragma once
// The driver's view: a hidden off-screen GL surface of a fixed size, nothing shown.

#include "view/GLSurface.h"

#include "scene/GLView.h"

#include <string>

class HeadlessView : public qe::GLView
{
public:
    // Null with `error` set when no off-screen GL ES 2 context can be had. Needs SDL's video started.
    static HeadlessView* create(int width, int height, std::string& error);
    bool init(int width, int height, std::string& error);

    void swapBuffers() override {}
    bool makeCurrent() override { return surface_->makeCurrent(); }

private:
    // Shared with later views of the same size.
    GLSurface* surface_ = nullptr;
};
