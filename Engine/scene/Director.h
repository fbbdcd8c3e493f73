#pragma once
// The director runs the game: it owns the scene stack, the scheduler, the action manager and the event
// dispatcher, holds the view and the renderer, and runs one frame each time the host calls mainLoop().
//
// A frame, in this order: work posted from other threads (runOnMainThread) and input, actions, scheduled calls,
// physics, queued scene changes, drawing (when asked), release of pending objects. Time comes from the host.
// Scene changes are queued and carried out between frames; a change asked for during a transition is dropped.

#include "core/Geometry.h"
#include "core/Ref.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qe {

class ActionManager;
class EventDispatcher;
class GLView;
class InputQueue;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

// What the director tells about a scene change when it begins.
struct SceneChange
{
    Scene* scene = nullptr;          // the scene that comes in (inside its transition)
    std::string transition = "none"; // "fade", "page" or "none"
    float seconds = 0;
    Color3B color{0, 0, 0}; // fades only
    bool physics = false;
    bool pushed = false;
};

class Director
{
public:
    static Director* getInstance();

    // --- view and parts ---
    GLView* openGLView() const { return view_.get(); }
    // Takes the view and makes the renderer in its GL context (the view's context must be current).
    void setOpenGLView(GLView* view);
    // Null until a view with a working GL context is set: nothing is drawn then.
    Renderer* renderer() const { return renderer_.get(); }
    Scheduler* scheduler() const { return scheduler_.get(); }
    ActionManager* actionManager() const { return actionManager_.get(); }
    EventDispatcher* eventDispatcher() const { return eventDispatcher_.get(); }
    // Where hosts put raw input; applied at the start of each frame.
    InputQueue* inputQueue() const { return inputQueue_.get(); }

    // The design size, in points.
    Size getWinSize() const;
    Size visibleSize() const;
    Vec2 visibleOrigin() const;

    // --- scenes ---
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // The covered scene exits and is kept, paused.
    void pushScene(Scene* scene);
    // Popping the last scene ends the run.
    void popScene();
    void popToRootScene();
    // Pops until `level` scenes are left; level 0 ends the run.
    void popToSceneStackLevel(int level);
    // The scene the game sees as running: during a transition, still the old one.
    Scene* runningScene() const;
    int sceneStackDepth() const { return static_cast<int>(stack_.size()); }
    // True while a transition runs.
    bool isChangingScene() const;
    // Called by a transition when it has run its course; carried out in this frame's scene changes.
    void finishTransition(TransitionScene* transition);
    // Called when each change begins.
    void setSceneChangeListener(std::function<void(const SceneChange&)> listener)
    {
        sceneChangeListener_ = std::move(listener);
    }

    // --- the loop ---
    // One frame of `dt` seconds, clamped so that time does not jump after a stall. Draws when `draw` is true.
    void mainLoop(float dt, bool draw = true);
    // Draws the running scene (and the overlay node) without changing state.
    void drawScene();
    // Runs `fn` on the main thread at the start of the next frame; callable from any thread.
    void runOnMainThread(std::function<void()> fn);
    // The background: the loop does no work until resume().
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Ends the run after this frame: the stack is emptied and every scene exits.
    void end();
    bool isEnded() const { return ended_; }
    unsigned totalFrames() const { return frames_; }
    // The intended frame interval (the host's loop uses it).
    float animationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    // The longest step one frame may take.
    static constexpr float kMaxStep = 0.1f;
    // Releases pictures that nothing uses, and the frames of pictures that nothing shows or keeps.
    void purgeCachedData();
    // Back to a fresh state: no scenes, no actions, no schedules, no posted work (used at shutdown and by tests).
    void reset();

private:
    Director();
    ~Director();
    struct Change;
    void queueChange(Change change);
    void carryOutChanges();
    void completeTransition();
    void reportChange(Scene* top, bool pushed);
    void applyInput();
    void runPosted();
    void stepPhysics(float dt);

    Ref<GLView> view_;
    std::unique_ptr<Renderer> renderer_;
    Ref<Scheduler> scheduler_;
    Ref<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<InputQueue> inputQueue_;

    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    std::vector<Change> changes_;
    // Set by the running transition when it is done.
    bool transitionDone_ = false;
    bool resumed_ = false;
    std::function<void(const SceneChange&)> sceneChangeListener_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    bool paused_ = false;
    bool ended_ = false;
    unsigned frames_ = 0;
    float animationInterval_ = 1.0f / 60;
};

} // namespace qe
