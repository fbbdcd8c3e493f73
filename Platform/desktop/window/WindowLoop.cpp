/*
 * Runs the game in fixed steps against a real-time clock. Each pass waits for input or the next
 * due time, handles the queued events, follows a change between minimised and restored, and then
 * runs the steps that are due. The variable next holds the time of the next step and ties the
 * waiting, the catching up and the sample times together.
 */
#include "window/WindowLoop.h"

#include "app/Game.h"
#include "view/WindowView.h"
#include "window/Controls.h"

#include "scene/Director.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr double kStep = 1.0 / 60;
// After a stall, at most this many steps are caught up; the rest of the time is dropped.
constexpr int kMostCatchUp = 4;

bool isMinimised(SDL_Window* window)
{
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

double now()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

} // namespace

void runWindowLoop(WindowView& view, Controls& controls)
{
    qe::Director* director = qe::Director::getInstance();
    double start = now();
    double next = start;
    bool background = false;
    while (!director->isEnded()) {
        // Sleep until the next step is due, waking for input; in the background, until something happens.
        SDL_Event event;
        // Cut to whole milliseconds, so a wait under 1 ms becomes a plain poll and the loop comes
        // round until the step is due.
        int waitMs = background ? -1 : static_cast<int>(std::max(0.0, (next - now()) * 1000));
        bool got = waitMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, waitMs);
        while (got) {
            if (event.type == SDL_QUIT) {
                return;
            }
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    view.fitFrame();
                }
            } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
                view.toggleFullscreen();
            } else {
                controls.handle(event);
            }
            got = SDL_PollEvent(&event);
        }
        bool minimised = isMinimised(view.window());
        if (minimised != background) {
            background = minimised;
            background ? enterBackground() : enterForeground();
            // Starts the schedule afresh, so the time spent minimised is not caught up.
            next = now();
            continue;
        }
        if (background || now() < next) {
            continue;
        }
        // The step due now plus the whole steps missed since: 40 ms late gives 2 + 1 = 3. At 200
        // ms it would be 13, which is cut to 4.
        int due = std::min(kMostCatchUp, static_cast<int>((now() - next) / kStep) + 1);
        for (int step = 0; step < due; ++step) {
            // Uses the scheduled time, not the clock, so samples taken while catching up still lie
            // one step apart.
            controls.sampleAccelerometer(next - start);
            next += kStep;
            director->mainLoop(static_cast<float>(kStep), step == due - 1);
        }
        // If the cap left the schedule behind, this drops the remaining delay; a schedule already
        // ahead is kept.
        next = std::max(next, now());
    }
}
