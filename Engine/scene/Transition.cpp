/*
 * Runs a timed change between two scenes from a scene that holds references to both. start() lets
 * the transition and the new scene enter, then run() sets the subclass's effect going. On each
 * visit drawScenes() draws one of the two directly, and the transition's own children, the veil or
 * the page, go on top. When the time is up finish() hands over to the director.
 */
#include "scene/Transition.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "render/grid/NodeGrid.h"
#include "render/grid/PageTurn3D.h"
#include "scene/Director.h"
#include "scene/Layer.h"

#include <algorithm>

namespace qe {

namespace {
const std::string kProgressKey = "qe.transition";
} // namespace

bool TransitionScene::initWithScene(float duration, Scene* in)
{
    if (!in || !Scene::init()) {
        return false;
    }
    duration_ = std::max(0.0f, duration);
    in_ = in;
    return true;
}

void TransitionScene::start(Scene* out)
{
    // Set before run(), where the page turn reads it; it is used at once, so it must not be null.
    out_ = out;
    out_->onExitTransitionDidStart();
    onEnter();
    in_->onEnter();
    run();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    // The old scene may have exited already; the test keeps it from exiting twice.
    if (out_ && out_->isRunning()) {
        out_->onExit();
    }
    // The new scene exits only if the director has not made it the running one. It then hears both
    // exit steps, since start() sent the first to the old scene alone.
    if (in_ && in_->isRunning() && Director::getInstance()->runningScene() != in_.get()) {
        in_->onExitTransitionDidStart();
        in_->onExit();
    }
}

void TransitionScene::finish()
{
    Director::getInstance()->finishTransition(this);
}

void TransitionScene::visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty)
{
    drawScenes(renderer, parentTransform);
    Scene::visit(renderer, parentTransform, parentDirty);
}

// --- fade ---

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color)
{
    return qe::create<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color)
{
    if (!initWithScene(duration, scene)) {
        return false;
    }
    color_ = color;
    Size size = contentSize();
    veil_ = LayerColor::create(Color4B(color, 0), size.width, size.height);
    addChild(veil_);
    return true;
}

void TransitionFade::run()
{
    // Time runs in this scene's own scheduled call: the veil thickens over the first half, thins over the second.
    auto elapsed = std::make_shared<double>(0);
    schedule(
        [this, elapsed](float dt) {
            *elapsed += dt;
            // A zero duration counts as done at the first call, which also avoids dividing by
            // zero.
            double t = duration_ > 0 ? std::min(1.0, *elapsed / duration_) : 1.0;
            showingIn_ = t >= 0.5;
            // At t 0.25 the veil is half opaque over the old scene, at 0.5 it is full and hides
            // the swap, and at 0.75 it is half opaque again over the new one.
            double thickness = showingIn_ ? (1 - t) * 2 : t * 2;
            veil_->setOpacity(static_cast<uint8_t>(std::clamp(thickness, 0.0, 1.0) * 255 + 0.5));
            if (t >= 1.0) {
                // Stopped before the hand-over, so finish() is not called again by a later frame.
                unschedule(kProgressKey);
                finish();
            }
        },
        kProgressKey);
}

void TransitionFade::drawScenes(Renderer& renderer, const Mat4& transform)
{
    Scene* shown = showingIn_ ? in_.get() : out_.get();
    shown->visit(renderer, transform, true);
}

// --- page turn ---

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards)
{
    return qe::create<TransitionPageTurn>(duration, scene, backwards);
}

bool TransitionPageTurn::init(float duration, Scene* scene, bool backwards)
{
    backwards_ = backwards;
    return initWithScene(duration, scene);
}

void TransitionPageTurn::run()
{
    // The page is the old scene (backwards, the new one), drawn through the grid over the other.
    page_ = NodeGrid::create();
    page_->setTarget(backwards_ ? in_.get() : out_.get());
    addChild(page_);
    Size size = contentSize();
    // Square tiles, twelve down the page, enough for a smooth roll.
    constexpr int kRows = 12;
    // Columns follow the scene's shape, rounded and at least one: 1024 x 768 gives 12 * 1024 / 768
    // = 16.
    int columns = std::max(1, static_cast<int>(kRows * size.width / std::max(1.0f, size.height) + 0.5f));
    GridAction* turn = PageTurn3D::create(duration_, GridSize{columns, kRows});
    FiniteTimeAction* curl = backwards_ ? static_cast<FiniteTimeAction*>(turn->reverse()) : turn;
    // The hand-over is the last step of the sequence, so it waits for the curl to end.
    page_->runAction(Sequence::create({curl, CallFunc::create([this] { finish(); })}));
}

void TransitionPageTurn::drawScenes(Renderer& renderer, const Mat4& transform)
{
    (backwards_ ? out_ : in_)->visit(renderer, transform, true);
}

} // namespace qe
