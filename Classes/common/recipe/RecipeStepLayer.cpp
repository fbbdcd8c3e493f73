/*
 * Takes a recipe step from loading to its end. `initStep` loads the scene file and adds the
 * overlay, the end of the entering transition runs `stepEntered` and, after a delay, `showUI`, and
 * `finish` plays the closing effects and later hands control to a callback. The hints share one
 * node, `fingerPrompt`, and stop its running actions first so that two hints do not move it at
 * once. `initStep` has to succeed before the rest is used, because it sets up `studioLayer`.
 */
#include "recipe/RecipeStepLayer.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"

#include "particles/ParticleSystem.h"
#include "render/TextureCache.h"

using namespace qe;

const std::string RecipeStepLayer::finishParticles = "particles/finish.plist";
const std::string RecipeStepLayer::doneSound = "sound/done.mp3";

bool RecipeStepLayer::initStep(const std::string& sceneFile, std::initializer_list<const char*> hidden)
{
    if (!loadStep(sceneFile, kFingerZOrder, hidden)) {
        return false;
    }
    // A cast from the mix-in across to Node. An unknown class name gives null, and the step then
    // runs without an overlay instead of failing.
    if (auto* overlay = dynamic_cast<Node*>(DynObject::createDynObject(kOverlayClass))) {
        addChild(overlay, kOverlayZOrder);
    }
    return true;
}

void RecipeStepLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    stepEntered();
    ActionHelper::delayFunc(kShowDelay, this, [this] { showUI(); });
}

Vec2 RecipeStepLayer::handPointAt(Node* target) const
{
    return PlinthHelper::getLocationPosByOtherNode(fingerPrompt, target, Vec2(0.5f, 0.5f));
}

void RecipeStepLayer::hintDrag(Node* from, Node* to)
{
    hintMove(handPointAt(from), handPointAt(to));
}

void RecipeStepLayer::hintMove(Vec2 from, Vec2 to)
{
    if (!fingerPrompt) {
        return;
    }
    fingerPrompt->stopAllActions();
    ActionHelper::runMoveHideAction(fingerPrompt, from, to, kHintSeconds);
}

void RecipeStepLayer::hintBob(Node* target)
{
    if (!fingerPrompt) {
        return;
    }
    fingerPrompt->stopAllActions();
    fingerPrompt->setPosition(handPointAt(target));
    fingerPrompt->setVisible(true);
    fingerPrompt->runAction(ActionHelper::createUpDownPrompt());
}

TouchNodeComponent* RecipeStepLayer::tapOn(Node* prop)
{
    auto* tap = TouchNodeComponent::create();
    if (!tap) {
        return nullptr;
    }
    prop->addComponent(tap);
    // A screen adds its own listeners to the returned component, after testing it for null.
    tap->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    return tap;
}

void RecipeStepLayer::finish(Callback then, float delay)
{
    if (ParticleSystem* burst = ParticleSystem::create(finishParticles)) {
        // The burst is a child of the scene-file layer, so half of that layer's size is its
        // middle: 1000 x 600 gives (500, 300). When the burst cannot be made, the sound and `then`
        // still follow.
        Size size = studioLayer->contentSize();
        burst->setPosition(size.width / 2, size.height / 2);
        studioLayer->addChild(burst);
    }
    SoundPlayer::getInstance()->playEffect(doneSound);
    ActionHelper::delayFunc(delay, this, std::move(then));
}

void RecipeStepLayer::restartParticles(Node* node, const std::string& texture)
{
    // Any node is shown, even one that turns out not to be a particle system.
    node->setVisible(true);
    auto* particles = dynamic_cast<ParticleSystem*>(node);
    if (!particles) {
        return;
    }
    // An empty name, or a picture that does not load, keeps the present texture.
    if (!texture.empty()) {
        if (Texture2D* picture = TextureCache::getInstance()->addImage(texture)) {
            particles->setTexture(picture);
        }
    }
    particles->resetSystem();
}

void RecipeStepLayer::stopParticles(Node* node)
{
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        particles->stopSystem();
    }
}
