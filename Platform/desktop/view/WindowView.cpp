/*
 * Keeps a portrait game frame centred in a resizable window. The frame and its offset are worked
 * out from the drawable's size, and the same offset later turns window points into world points,
 * so the frame must be fitted again whenever the drawable changes.
 */
#include "view/WindowView.h"

#include <algorithm>

namespace {
// Width over height of the widest and the narrowest frame the game is laid out for.
constexpr float kWidest = 3.0f / 4.0f;
constexpr float kNarrowest = 9.0f / 21.0f;
} // namespace

qe::Size portraitFrame(int drawableWidth, int drawableHeight)
{
    // At least 1, so that a drawable of size zero does not lead to a division by zero.
    float w = static_cast<float>(std::max(drawableWidth, 1));
    float h = static_cast<float>(std::max(drawableHeight, 1));
    float aspect = std::clamp(w / h, kNarrowest, kWidest);
    // Too wide, so the height decides: 1920x1080 is clamped to 3:4 and gives 810x1080. Otherwise
    // the full width is kept and the height follows from it.
    if (w / h > aspect) {
        return {std::floor(h * aspect), h};
    }
    return {w, std::floor(w / aspect)};
}

WindowView* WindowView::create(int width, int height, bool fullscreen, std::string& error)
{
    return qe::create<WindowView>(width, height, fullscreen, error);
}

bool WindowView::init(int width, int height, bool fullscreen, std::string& error)
{
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    if (!surface_.open("Quillaby", width, height, flags, error)) {
        return false;
    }
    fitFrame();
    return true;
}

void WindowView::fitFrame()
{
    int w = 0, h = 0;
    surface_.drawableSize(w, h);
    qe::Size frame = portraitFrame(w, h);
    // Rounded down to whole pixels: of 5 spare rows, 2 go above the frame and 3 below.
    offset_ = {std::floor((w - frame.width) / 2), std::floor((h - frame.height) / 2)};
    setFrameSize(frame);
    // GL counts from the bottom.
    setFrameOrigin({offset_.x, h - frame.height - offset_.y});
}

void WindowView::swapBuffers()
{
    SDL_GL_SwapWindow(surface_.window());
}

qe::Vec2 WindowView::windowToWorld(float x, float y) const
{
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    SDL_GetWindowSize(surface_.window(), &windowW, &windowH);
    surface_.drawableSize(drawableW, drawableH);
    // On a high-DPI display the drawable has more pixels than the window has units: 1280 over 640
    // gives 2. The ratio of the widths serves both axes.
    float toPixels = windowW > 0 ? static_cast<float>(drawableW) / windowW : 1.0f;
    return pixelToWorld(qe::Vec2(x * toPixels, y * toPixels) - offset_);
}

void WindowView::toggleFullscreen()
{
    bool full = SDL_GetWindowFlags(surface_.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(surface_.window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    fitFrame();
}
