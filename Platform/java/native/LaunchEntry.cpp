// The launch activity's way into the game: the engine's window on the desktop, with the desktop's start-up.

#include "app/Game.h"
#include "view/WindowView.h"
#include "window/Controls.h"
#include "window/WindowLoop.h"

#include "systemfunction/android/JavaText.h"
#include "systemfunction/android/JniLog.h"

#include "audio/AudioEngine.h"
#include "core/Ref.h"
#include "scene/Director.h"

#include <SDL.h>
#include <jni.h>

namespace {

constexpr int kWindowWidth = 480;
constexpr int kWindowHeight = 720;
constexpr float kFrameSeconds = 1.0f / 60;

// `frames` frames of game time, each drawn and shown.
void runFrames(int frames)
{
    for (int i = 0; i < frames && !qe::Director::getInstance()->isEnded(); ++i) {
        qe::Director::getInstance()->mainLoop(kFrameSeconds, true);
    }
}

int runGame(const std::string& resources, const std::string& writable, int frames)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        jniLog(std::string("No display for the game's window: ") + SDL_GetError());
        return -1;
    }
    returnFreedMemory();
    std::string error;
    qe::Ref<WindowView> view = WindowView::create(kWindowWidth, kWindowHeight, false, error);
    int ran = -1;
    if (!view) {
        jniLog(error);
    } else {
        prepareFiles(resources, writable);
        qe::AudioEngine::getInstance()->start(false);
        if (!startGame(view)) {
            jniLog("The window's OpenGL ES 2 context cannot draw.");
        } else if (frames > 0) {
            runFrames(frames);
            ran = static_cast<int>(qe::Director::getInstance()->totalFrames());
        } else {
            Controls controls(*view, *qe::Director::getInstance()->inputQueue());
            runWindowLoop(*view, controls);
            ran = static_cast<int>(qe::Director::getInstance()->totalFrames());
        }
        stopGame();
    }
    view = nullptr;
    SDL_Quit();
    return ran;
}

} // namespace

extern "C" {

// Runs the game until its window closes, or for `frames` frames when that is more than 0. Answers the frames
// run, or -1 when there is no window to run it in.
JNIEXPORT jint JNICALL Java_com_common_android_LaunchActivity_nativeRun(JNIEnv* env, jclass, jstring resources,
                                                                        jstring writable, jint frames)
{
    jniLog("Java_com_common_android_LaunchActivity_nativeRun");
    std::string folder = fromJavaString(env, writable);
    if (!folder.ends_with('/')) {
        folder += '/';
    }
    return runGame(fromJavaString(env, resources), folder, frames);
}

} // extern "C"
