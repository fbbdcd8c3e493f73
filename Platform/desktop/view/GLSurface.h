#pragma once
// An SDL window with a GL ES 2 context: RGBA 8 bits, depth 24, stencil 8, no multisampling, as the game asks.
// The window program shows it; the driver keeps it hidden on the offscreen video driver.

#include <SDL.h>

#include <string>

class GLSurface
{
public:
    GLSurface() = default;
    GLSurface(const GLSurface&) = delete;
    GLSurface& operator=(const GLSurface&) = delete;
    ~GLSurface();

    // False with `error` set to one sentence when there is no such window or context.
    bool open(const char* title, int width, int height, Uint32 windowFlags, std::string& error);
    SDL_Window* window() const { return window_; }
    bool makeCurrent() const;

    // The drawable's size in pixels.
    void drawableSize(int& width, int& height) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};
