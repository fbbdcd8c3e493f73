/*
 * Runs the frame loop and owns the scene stack. Requests to change scenes are only queued;
 * carryOutChanges() applies them once per step, after input, actions, timers and physics have run,
 * so a scene is not swapped out in the middle of its own callbacks. While a transition runs it is
 * itself the running scene, standing in the stack slot of the scene it brings in, until
 * completeTransition() puts that scene in its place. An emptied stack ends the loop until reset().
 */
#include "scene/Director.h"

#include "action/ActionManager.h"
#include "core/Log.h"
#include "input/EventDispatcher.h"
#include "input/InputQueue.h"
#include "input/Touch.h"
#include "net/HttpClient.h"
#include "physics/PhysicsWorld.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/Transition.h"

#include <algorithm>

namespace qe {

// One queued stack operation. Replace and Push carry a scene, which the reference keeps alive
// until the queue is carried out; level matters to PopToLevel alone.
struct Director::Change
{
    enum Kind
    {
        Replace,
        Push,
        Pop,
        PopToLevel,
        End
    };
    Kind kind;
    Ref<Scene> scene;
    int level = 0;
};

Director* Director::getInstance()
{
    // Lives for the whole run: nodes reach it from their destructors, also at exit.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(qe::create<Scheduler>()), actionManager_(qe::create<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()), inputQueue_(std::make_unique<InputQueue>())
{
}

Director::~Director() = default;

void Director::setOpenGLView(GLView* view)
{
    view_ = view;
    // The old renderer goes first, so if the context or the new renderer fails, renderer_ stays
    // null and drawScene() returns without drawing.
    renderer_.reset();
    if (!view || !view->makeCurrent()) {
        return;
    }
    auto renderer = std::make_unique<Renderer>();
    if (renderer->init()) {
        renderer_ = std::move(renderer);
    }
}

Size Director::getWinSize() const
{
    return view_ ? view_->designResolutionSize() : Size();
}

Size Director::visibleSize() const
{
    return view_ ? view_->visibleSize() : Size();
}

Vec2 Director::visibleOrigin() const
{
    return view_ ? view_->visibleOrigin() : Vec2(0, 0);
}

// --- scenes ---

Scene* Director::runningScene() const
{
    // During a transition this answers with the outgoing scene, not with the transition or the
    // scene coming in.
    if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
        return transition->outScene();
    }
    return running_.get();
}

bool Director::isChangingScene() const
{
    return dynamic_cast<TransitionScene*>(running_.get()) != nullptr;
}

void Director::queueChange(Change change)
{
    // Requests made during a transition are discarded, not postponed, so callers must ask again
    // afterwards. End alone gets through.
    if (isChangingScene() && change.kind != Change::End) {
        log("scene change dropped: a transition is running");
        return;
    }
    changes_.push_back(std::move(change));
}

void Director::runWithScene(Scene* scene)
{
    // The queue is checked as well as the stack, so a second call before the first has been
    // carried out is refused too.
    if (!stack_.empty() || !changes_.empty()) {
        log("runWithScene: a scene already runs");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (scene) {
        queueChange({Change::Replace, scene});
    }
}

void Director::pushScene(Scene* scene)
{
    if (scene) {
        queueChange({Change::Push, scene});
    }
}

void Director::popScene()
{
    queueChange({Change::Pop, nullptr});
}

void Director::popToRootScene()
{
    popToSceneStackLevel(1);
}

void Director::popToSceneStackLevel(int level)
{
    // The level is the number of scenes to keep: level 1 on a stack of four pops three. Negative
    // levels become 0, which empties the stack.
    queueChange({Change::PopToLevel, nullptr, std::max(0, level)});
}

void Director::end()
{
    queueChange({Change::End, nullptr});
}

void Director::finishTransition(TransitionScene* transition)
{
    // Only sets a flag, so a transition may call this from its own update without being released
    // under itself; the exchange happens in carryOutChanges(). Calls from a transition that is not
    // running are ignored.
    if (transition == running_.get()) {
        transitionDone_ = true;
    }
}

void Director::reportChange(Scene* top, bool pushed)
{
    if (!sceneChangeListener_ || !top) {
        return;
    }
    SceneChange change;
    change.scene = top;
    change.pushed = pushed;
    // A transition is unwrapped so that the listener hears of the scene coming in, and the physics
    // question below is put to that scene.
    if (auto* transition = dynamic_cast<TransitionScene*>(top)) {
        change.scene = transition->inScene();
        change.transition = transition->kind();
        change.seconds = transition->duration();
        change.color = transition->color();
    }
    change.physics = change.scene->hasPhysics();
    sceneChangeListener_(change);
}

void Director::carryOutChanges()
{
    // Comes before the queue, so that new changes are applied to a stack holding the real scene
    // instead of the finished transition.
    if (transitionDone_) {
        transitionDone_ = false;
        completeTransition();
    }
    if (changes_.empty()) {
        return;
    }
    // All of this frame's changes act on the stack first, so a scene that is covered and then dropped in the same
    // frame is never woken.
    std::vector<Change> changes;
    // Taking the queue over first means that changes requested by the scene callbacks below wait
    // for the next call.
    changes.swap(changes_);
    // Scenes dropped from the stack go after the running one has exited.
    std::vector<Ref<Scene>> dropped(stack_.begin(), stack_.end());
    bool pushed = false;
    for (Change& change : changes) {
        switch (change.kind) {
        case Change::Replace:
            if (stack_.empty()) {
                stack_.push_back(change.scene);
            } else {
                stack_.back() = change.scene;
            }
            pushed = false;
            break;
        case Change::Push:
            stack_.push_back(change.scene);
            pushed = true;
            break;
        case Change::Pop:
            if (!stack_.empty()) {
                stack_.pop_back();
            }
            pushed = false;
            break;
        case Change::PopToLevel:
            while (static_cast<int>(stack_.size()) > change.level) {
                stack_.pop_back();
            }
            pushed = false;
            break;
        case Change::End:
            stack_.clear();
            break;
        }
    }
    Ref<Scene> top = stack_.empty() ? nullptr : stack_.back();
    // Only the net result counts: with A running, pushing B and popping it in one frame leaves A
    // on top, and neither scene gets an enter or exit call.
    if (top == running_) {
        return;
    }
    reportChange(top, pushed);
    Ref<Scene> old = std::move(running_);
    auto* transition = dynamic_cast<TransitionScene*>(top.get());
    if (transition) {
        // Both scenes run until the transition ends; input waits.
        running_ = top;
        eventDispatcher_->setEnabled(false);
        // A transition needs something to leave, so when it is the very first scene an empty one
        // stands in.
        Scene* out = old ? old.get() : Scene::create();
        transition->start(out);
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        // A scene covered by a push is still in the stack and will be entered again, so it exits
        // without cleanup; one that was replaced or popped is cleaned up.
        if (std::find(stack_.begin(), stack_.end(), old) == stack_.end()) {
            old->cleanup();
        }
        old.reset();
    }
    dropped.clear();
    running_ = top;
    if (top) {
        top->onEnter();
        top->onEnterTransitionDidFinish();
    } else {
        ended_ = true;
    }
}

void Director::completeTransition()
{
    Ref<TransitionScene> transition = dynamic_cast<TransitionScene*>(running_.get());
    if (!transition) {
        return;
    }
    // These references keep both scenes alive while the transition is torn down below.
    Ref<Scene> in = transition->inScene();
    Ref<Scene> out = transition->outScene();
    auto slot = std::find(stack_.begin(), stack_.end(), Ref<Scene>(transition.get()));
    if (slot != stack_.end()) {
        *slot = in;
    }
    eventDispatcher_->setEnabled(true);
    running_ = in;
    in->onEnterTransitionDidFinish();
    // The transition lets go of both scenes; the old one exits, and goes unless the stack keeps it.
    transition->onExit();
    transition->cleanup();
    transition.reset();
    // After a pushed transition the stack [A, T] has become [A, B], so A is kept as it is; after a
    // replacing one [T] has become [B], so A is cleaned up.
    if (std::find(stack_.begin(), stack_.end(), out) == stack_.end()) {
        out->cleanup();
    }
}

// --- the loop ---

void Director::runOnMainThread(std::function<void()> fn)
{
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(fn));
}

void Director::runPosted()
{
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        // The lock covers just the swap, so a posted function can call runOnMainThread() without
        // deadlock; what it posts runs in the next step.
        posted.swap(posted_);
    }
    for (auto& fn : posted) {
        fn();
    }
}

void Director::applyInput()
{
    Rect visible(visibleOrigin(), visibleSize());
    inputQueue_->setMultipleTouchEnabled(view_ && view_->isMultipleTouchEnabled());
    inputQueue_->apply(*eventDispatcher_, visible);
}

void Director::stepPhysics(float dt)
{
    // Both scenes are on show during a transition, so both worlds keep moving.
    if (auto* transition = dynamic_cast<TransitionScene*>(running_.get())) {
        transition->outScene()->stepPhysics(dt);
        transition->inScene()->stepPhysics(dt);
    } else if (running_) {
        running_->stepPhysics(dt);
    }
}

void Director::mainLoop(float dt, bool draw)
{
    // Pausing stops the whole step, including posted functions, input and scene changes, not just
    // actions and timers.
    if (paused_ || ended_) {
        return;
    }
    // The first step after resume() is capped at one animation interval: if that is 0.02 s, a gap
    // of 5 s counts as 0.02 s. Other steps are capped at kMaxStep, and negative times become 0.
    dt = std::clamp(dt, 0.0f, resumed_ ? animationInterval_ : kMaxStep);
    resumed_ = false;
    ++frames_;
    scheduler_->startFrame();
    actionManager_->startFrame();

    // Responses, posted functions and input come before the actions and timers, so what they start
    // or alter can take effect in this same step.
    HttpClient::getInstance()->dispatchResponses();
    runPosted();
    applyInput();
    actionManager_->update(dt);
    scheduler_->update(dt);
    stepPhysics(dt);
    carryOutChanges();
    if (draw) {
        drawScene();
    }
    // Drained last, so autoreleased objects made during the step last until its drawing is done.
    AutoreleasePool::drain();
}

void Director::drawScene()
{
    if (!renderer_ || !view_) {
        return;
    }
    if (!view_->makeCurrent()) {
        return;
    }
    Size frame = view_->frameSize();
    Vec2 frameOrigin = view_->frameOrigin();
    renderer_->setViewport(visibleSize(), static_cast<int>(frame.width), static_cast<int>(frame.height),
                           static_cast<int>(frameOrigin.x), static_cast<int>(frameOrigin.y));
    renderer_->beginFrame();
    if (running_) {
        // The renderer's projection starts at the visible area's corner; world points start at the design area's.
        Vec2 origin = visibleOrigin();
        Mat4 world(1.0f);
        // With a visible origin of (0, 40), a point at design height 40 is moved to 0, the bottom
        // edge of the projection.
        world[3] = glm::vec4(-origin.x, -origin.y, 0, 1);
        running_->visit(*renderer_, world, false);
        if (PhysicsWorld* physics = running_->physicsWorld(); physics && physics->isDebugDrawEnabled()) {
            physics->drawDebug(*renderer_);
        }
    }
    renderer_->flush();
    view_->swapBuffers();
}

void Director::pause()
{
    paused_ = true;
}

void Director::resume()
{
    // Only leaving a real pause arms the shorter cap in mainLoop(); calling resume() while running
    // changes nothing.
    if (paused_) {
        paused_ = false;
        resumed_ = true;
    }
}

void Director::purgeCachedData()
{
    SpriteFrameCache::getInstance()->removeFramesOfUnusedPictures();
    TextureCache::getInstance()->removeUnusedTextures();
}

void Director::reset()
{
    changes_.clear();
    transitionDone_ = false;
    if (running_) {
        // The local reference holds the scene through its exit calls. Actions and timers are
        // removed after these, which also catches any that the calls add.
        Ref<Scene> old = std::move(running_);
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    stack_.clear();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    {
        // Other threads may still be posting, so this list is cleared under its lock.
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    eventDispatcher_->setEnabled(true);
    inputQueue_->clear();
    paused_ = ended_ = resumed_ = false;
    frames_ = 0;
    AutoreleasePool::drain();
}

} // namespace qe
