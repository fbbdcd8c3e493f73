/*
 * Runs the dish choice as a chain of timed steps, each started by the end of the one before. The
 * box flies in, its arrival adds the tap that opens it, and the opening shows the dishes and,
 * after the sparkle, makes dishes and bubbles touchable. Either kind of touch first switches off
 * all the others and then ends in one screen change request. The picture of a dish depends on its
 * stored flag in FoodData.
 */
#include "ChooseLayer.h"

#include "FoodData.h"
#include "ScreenChanges.h"
#include "UILayer.h"

#include "components/TouchNodeComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<ChooseLayer> registration{"ChooseLayer"};
const RegistHelp listed("ChooseLayer", [] { return ChooseLayer::create(); });

const std::string kVoice = "sound/quillfarevoice over/choose page.mp3";
const std::string kTap = "sound/choose.mp3";
constexpr const char* kToMakePicture = "stagedeck/PNG/choose/{}_s.png";

constexpr int kSceneZOrder = 1;
constexpr int kFingerZOrder = 1000;
constexpr float kShowDelay = 0.1f;
constexpr float kBoxFlight = 1.25f;
constexpr float kDishFade = 0.15f;
constexpr float kSparkleTime = 2.3f;

constexpr float kTipStagger = 0.25f;
constexpr float kTipGrow = 0.5f;
constexpr float kTipTilt = 10;
constexpr float kTipTiltStep = 0.9f;
constexpr float kTipSettle = 0.25f;
constexpr float kTipRestStep = 2.5f;
constexpr float kTipShrink = 0.5f;
constexpr float kTipToChange = 1.0f;

// Does nothing for a null node or one without a touch component, so it can be called whether or
// not the touches have been added.
void setTouchable(Node* node, bool on)
{
    if (Component* tap = node ? node->getComponent("TouchNodeComponent") : nullptr) {
        tap->setEnabled(on);
    }
}

ParticleSystem* particlesOf(Node* node)
{
    return dynamic_cast<ParticleSystem*>(node);
}

} // namespace

bool ChooseLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    sideBtns.clear();
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer, kSceneZOrder);
    addChild(UILayer::create(), UILayer::kZOrder);
    if (Node* finger = node("finger")) {
        // The scene file's finger takes the place of the base's own hand.
        if (fingerPrompt) {
            fingerPrompt->removeFromParent();
        }
        fingerPrompt = finger;
        finger->setLocalZOrder(kFingerZOrder);
    }
    // The box stays hidden until its flight and the others until it is opened. Absent nodes are
    // passed over here, but later steps use most of them unchecked, so the scene file has to
    // supply them.
    for (const char* name : {"milk", "corn", "cheesy", "chicken", "box", "box_open", "box_p"}) {
        if (Node* hidden = node(name)) {
            hidden->setVisible(false);
        }
    }
    for (int i = 0; i < int(kDishes.size()); ++i) {
        if (Node* bubble = tip(i)) {
            bubble->setVisible(false);
        }
    }
    return true;
}

void ChooseLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    ActionHelper::delayFunc(kShowDelay, this, [this] { showUI(); });
}

void ChooseLayer::showUI()
{
    Node* box = node("box");
    box->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // The box's place in the scene file is the target of the flight, and boxArrived runs when it
    // ends, so the box takes no tap from this layer while it is moving.
    ActionHelper::showBezier(
        box, box->position(), ShowDirection::Right, [this] { boxArrived(); }, kBoxFlight);
}

void ChooseLayer::boxArrived()
{
    SoundPlayer::getInstance()->playEffect(kVoice);
    Node* box = node("box");
    if (fingerPrompt && fingerPrompt->parent()) {
        // The finger and the box may have different parents, so the box's middle goes through
        // world coordinates into the space of the finger's parent.
        Vec2 middle = box->convertToWorldSpace(Vec2(box->contentSize().width / 2, box->contentSize().height / 2));
        fingerPrompt->setPosition(fingerPrompt->parent()->convertToNodeSpace(middle));
        fingerPrompt->setVisible(true);
        fingerPrompt->runAction(ActionHelper::createUpDownPrompt());
    }
    auto* tap = TouchNodeComponent::create();
    box->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [this](ZRComponent* component, OperateListner*) { openBox(component); });
}

void ChooseLayer::openBox(ZRComponent* tap)
{
    stopPrompt();
    // The box opens once: a second tap would restart the sparkle and add a second set of touch
    // components to the dishes.
    tap->setEnabled(false);
    node("box_close")->setVisible(false);
    node("box_open")->setVisible(true);
    SoundPlayer::getInstance()->playEffect(kTap);
    Node* sparkle = node("box_p");
    sparkle->setVisible(true);
    if (ParticleSystem* particles = particlesOf(sparkle)) {
        particles->resetSystem();
    }
    for (const char* key : kDishes) {
        showDish(key);
    }
    // Choosing starts only when the sparkle has run its 2.3 seconds, well after the 0.15 second
    // fade of the dishes.
    ActionHelper::delayFunc(kSparkleTime, this, [this] {
        if (ParticleSystem* particles = particlesOf(node("box_p"))) {
            particles->stopSystem();
        }
        addCompoent();
        addTipsCompoent();
    });
}

void ChooseLayer::showDish(const std::string& key)
{
    // State 0, which is also what an unknown key reads as, means still to make: "corn" then shows
    // "stagedeck/PNG/choose/corn_s.png".
    if (FoodData::getNameState(key) == 0) {
        studioLayer->changeNode(key, fmt::format(fmt::runtime(kToMakePicture), key));
    }
    // Looked up after changeNode, so that the fade runs on whatever node now answers to the key.
    Node* picture = node(key);
    picture->setOpacity(0);
    picture->setVisible(true);
    picture->runAction(FadeIn::create(kDishFade));
}

void ChooseLayer::addCompoent()
{
    for (int i = 0; i < int(kDishes.size()); ++i) {
        bobTip(i);
        // The handlers outlive this loop, so they capture their own copy of the key.
        std::string key = kDishes[i];
        auto* tap = TouchNodeComponent::create();
        dish(i)->addComponent(tap);
        tap->addListners(ComponentTouchBegan, [this, key](ZRComponent*, OperateListner*) { dishTouched(key); });
        tap->addListners(ComponentTouchEnd, [key](ZRComponent*, OperateListner*) { log("dish {} released", key); });
    }
}

// Loops one bubble through growing, tilting left, tilting right and resting. The random numbers
// are drawn once, so a bubble keeps its rhythm for all its loops: each tilt takes 0 to 8.1 seconds
// (9 * 0.9) and the rest 0 to 10 seconds (4 * 2.5).
void ChooseLayer::bobTip(int index)
{
    int rest = std::rand() % 5;
    int tiltLeft = std::rand() % 10;
    int tiltRight = std::rand() % 10;
    Node* bubble = tip(index);
    bubble->setVisible(true);
    // The scale returns to 0 at the start of every loop, and the stagger is part of the loop too:
    // the bubble at index 2 waits 0.75 seconds before it grows each time.
    bubble->runAction(RepeatForever::create(Sequence::create({
        CallFunc::create([bubble] {
            bubble->setVisible(true);
            bubble->setScale(0);
        }),
        DelayTime::create((index + 1) * kTipStagger),
        ScaleTo::create(kTipGrow, 1),
        RotateTo::create(tiltLeft * kTipTiltStep, -kTipTilt),
        RotateTo::create(tiltRight * kTipTiltStep, kTipTilt),
        ScaleTo::create(kTipSettle, 1),
        DelayTime::create(rest * kTipRestStep),
    })));
}

void ChooseLayer::addTipsCompoent()
{
    for (int i = 0; i < int(kDishes.size()); ++i) {
        auto* tap = TouchNodeComponent::create();
        tip(i)->addComponent(tap);
        tap->addListners(ComponentTouchBegan, [this, i](ZRComponent*, OperateListner*) { tipTouched(i); });
    }
}

// Must run before a change is requested or scheduled, since a dish or bubble left touchable could
// ask for a second one.
void ChooseLayer::stopChoosing()
{
    stopPrompt();
    for (int i = 0; i < int(kDishes.size()); ++i) {
        setTouchable(dish(i), false);
        setTouchable(tip(i), false);
    }
}

void ChooseLayer::dishTouched(const std::string& key)
{
    stopChoosing();
    next(key);
}

void ChooseLayer::tipTouched(int index)
{
    Node* bubble = tip(index);
    // The endless loop has to stop first, or it would go on setting the scale against the actions
    // below.
    bubble->stopAllActions();
    stopChoosing();
    for (int i = 0; i < int(kDishes.size()); ++i) {
        if (i != index) {
            tip(i)->stopAllActions();
            tip(i)->runAction(ScaleTo::create(kTipShrink, 0));
        }
    }
    std::string key = kDishes[index];
    // The loop may have been stopped at any scale, so the bubble first grows to full size. The
    // change follows at least 1.5 seconds after the touch, while a touch on the dish itself
    // requests it at once.
    bubble->runAction(
        Sequence::create({ScaleTo::create(kTipGrow, 1), ActionHelper::getScaleBtnAction(),
                          DelayTime::create(kTipToChange), CallFunc::create([this, key] { next(key); })}));
}

void ChooseLayer::next(const std::string& key)
{
    // The dish becomes part of the request's name, as in "ChooseLayer.corn", so renaming a key in
    // kDishes also changes the request.
    ScreenChanges::request("ChooseLayer." + key);
}
