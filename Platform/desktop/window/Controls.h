#pragma once
// The desktop's stand-ins for a phone: the mouse and the touch screen are fingers, Esc is the back key,
// Left and Right tilt, holding Space shakes, Ctrl with a drag adds a mirrored second finger. A real
// accelerometer, where SDL finds one, takes the place of the keys.

#include "window/KeyMotion.h"

#include "core/Geometry.h"

#include <SDL.h>

#include <map>

class WindowView;
namespace qe {
class InputQueue;
}

class Controls
{
public:
    Controls(WindowView& view, qe::InputQueue& input);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    void handle(const SDL_Event& event);
    // One accelerometer sample for the frame about to run, `seconds` into the run.
    void sampleAccelerometer(double seconds);

private:
    void mouseDown(const SDL_MouseButtonEvent& button);
    void mouseMove(const SDL_MouseMotionEvent& motion);
    void mouseUp(const SDL_MouseButtonEvent& button);
    void finger(const SDL_TouchFingerEvent& touch);
    // The second finger's place: the first one's, mirrored through the centre of the visible area.
    qe::Vec2 mirrored(qe::Vec2 world) const;

    WindowView& view_;
    qe::InputQueue& input_;
    bool mouseHeld_ = false;
    bool mirrorHeld_ = false;
    // Touch-screen fingers by SDL id, numbered after the mouse's two.
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 2;
    SDL_Sensor* accelerometer_ = nullptr;
    KeyMotion keyMotion_;
};
