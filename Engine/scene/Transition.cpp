#include "scene/Transition.h"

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
    out_ = out;
    out_->onExitTransitionDidStart();
    onEnter();
    in_->onEnter();
    run();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    if (out_ && out_->isRunning()) {
        out_->onExit();
    }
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
            double t = duration_ > 0 ? std::min(1.0, *elapsed / duration_) : 1.0;
            showingIn_ = t >= 0.5;
            double thickness = showingIn_ ? (1 - t) * 2 : t * 2;
            veil_->setOpacity(static_cast<uint8_t>(std::clamp(thickness, 0.0, 1.0) * 255 + 0.5));
            if (t >= 1.0) {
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
    auto elapsed = std::make_shared<double>(0);
    schedule(
        [this, elapsed](float dt) {
            *elapsed += dt;
            progress_ = duration_ > 0 ? static_cast<float>(std::min(1.0, *elapsed / duration_)) : 1.0f;
            if (progress_ >= 1.0f) {
                unschedule(kProgressKey);
                finish();
            }
        },
        kProgressKey);
}

void TransitionPageTurn::drawScenes(Renderer& renderer, const Mat4& transform)
{
    // The page (the old scene, or backwards the new one) leaves across the other.
    Scene* under = backwards_ ? out_.get() : in_.get();
    Scene* page = backwards_ ? in_.get() : out_.get();
    float travel = backwards_ ? 1.0f - progress_ : progress_;
    under->visit(renderer, transform, true);
    Mat4 slid = transform;
    slid[3] += transform[0] * (-travel * contentSize().width);
    page->visit(renderer, slid, true);
}

} // namespace qe
