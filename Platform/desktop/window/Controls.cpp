/*
 * Translates SDL events and sensor readings into touches, back key presses and acceleration
 * samples on the game's input queue. Events come in one at a time, while acceleration is sampled
 * separately for each step. The mouse and the touch screen share one numbering of fingers, and the
 * held flags and the finger map make sure that a move or a release is passed on only after its
 * press.
 */
#include "window/Controls.h"

#include "view/WindowView.h"

#include "input/InputQueue.h"
#include "scene/Director.h"

namespace {
// The mouse keeps these two ids for good; touch-screen fingers count up from 2, so the two sources
// cannot collide.
constexpr int kMouseFinger = 0;
constexpr int kMirrorFinger = 1;
} // namespace

Controls::Controls(WindowView& view, qe::InputQueue& input) : view_(view), input_(input)
{
    // Takes the first accelerometer SDL lists. With none the pointer stays null and the keys are
    // used.
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
            accelerometer_ = SDL_SensorOpen(i);
            break;
        }
    }
}

Controls::~Controls()
{
    if (accelerometer_) {
        SDL_SensorClose(accelerometer_);
    }
}

void Controls::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        mouseDown(event.button);
        break;
    case SDL_MOUSEMOTION:
        mouseMove(event.motion);
        break;
    case SDL_MOUSEBUTTONUP:
        mouseUp(event.button);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        // Key repeats are skipped, so holding Esc counts as one press.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) {
            input_.backKey();
        }
        break;
    default:
        break;
    }
}

// With the centre at (320, 480), a finger at (100, 200) is mirrored to (540, 760).
qe::Vec2 Controls::mirrored(qe::Vec2 world) const
{
    qe::Director* director = qe::Director::getInstance();
    qe::Vec2 centre =
        director->visibleOrigin() + qe::Vec2(director->visibleSize().width, director->visibleSize().height) / 2.0f;
    return centre * 2.0f - world;
}

void Controls::mouseDown(const SDL_MouseButtonEvent& button)
{
    // Touches also arrive as mouse events; they are taken as fingers.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || mouseHeld_) {
        return;
    }
    qe::Vec2 world = view_.windowToWorld(static_cast<float>(button.x), static_cast<float>(button.y));
    mouseHeld_ = true;
    input_.touchDown(kMouseFinger, world);
    // Ctrl is read only at the press. Letting it go during the drag keeps the second finger down
    // until the mouse button comes up, so its touch always gets an end.
    mirrorHeld_ = (SDL_GetModState() & KMOD_CTRL) != 0;
    if (mirrorHeld_) {
        input_.touchDown(kMirrorFinger, mirrored(world));
    }
}

void Controls::mouseMove(const SDL_MouseMotionEvent& motion)
{
    if (motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) {
        return;
    }
    qe::Vec2 world = view_.windowToWorld(static_cast<float>(motion.x), static_cast<float>(motion.y));
    input_.touchMove(kMouseFinger, world);
    if (mirrorHeld_) {
        input_.touchMove(kMirrorFinger, mirrored(world));
    }
}

void Controls::mouseUp(const SDL_MouseButtonEvent& button)
{
    // Without a press taken earlier there is no touch to end, so the release is dropped.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || !mouseHeld_) {
        return;
    }
    qe::Vec2 world = view_.windowToWorld(static_cast<float>(button.x), static_cast<float>(button.y));
    mouseHeld_ = false;
    input_.touchUp(kMouseFinger, world);
    if (mirrorHeld_) {
        input_.touchUp(kMirrorFinger, mirrored(world));
        mirrorHeld_ = false;
    }
}

void Controls::finger(const SDL_TouchFingerEvent& touch)
{
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(view_.window(), &windowW, &windowH);
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 640 wide is
    // 320.
    qe::Vec2 world = view_.windowToWorld(touch.x * windowW, touch.y * windowH);
    if (touch.type == SDL_FINGERDOWN) {
        // Each press gets a fresh number, even if SDL uses its own finger id again.
        int id = nextFinger_++;
        fingers_[touch.fingerId] = id;
        input_.touchDown(id, world);
        return;
    }
    auto known = fingers_.find(touch.fingerId);
    // A motion or release whose press was not seen has no number and is ignored.
    if (known == fingers_.end()) {
        return;
    }
    if (touch.type == SDL_FINGERMOTION) {
        input_.touchMove(known->second, world);
    } else {
        input_.touchUp(known->second, world);
        // Erased only after the release is sent, because the iterator still supplies the number.
        fingers_.erase(known);
    }
}

void Controls::sampleAccelerometer(double seconds)
{
    qe::Acceleration sample;
    sample.timestamp = seconds;
    float values[3] = {0, 0, 0};
    // A failed reading falls through to the keys for this sample.
    if (accelerometer_ && SDL_SensorGetData(accelerometer_, values, 3) == 0) {
        // SDL reports m/s^2 with the device's axes; the game wants g.
        sample.x = values[0] / SDL_STANDARD_GRAVITY;
        sample.y = values[1] / SDL_STANDARD_GRAVITY;
        sample.z = values[2] / SDL_STANDARD_GRAVITY;
        input_.acceleration(sample);
        return;
    }
    // SDL's key array is brought up to date as events are pumped, so it reflects the events
    // handled before this step.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    qe::Acceleration keyed =
        keyMotion_.sample(keys[SDL_SCANCODE_SPACE], keys[SDL_SCANCODE_LEFT], keys[SDL_SCANCODE_RIGHT]);
    keyed.timestamp = seconds;
    input_.acceleration(keyed);
}
