/*
 * Boils the corn in a fixed chain where each stage starts the next from a callback: stove, tap on
 * the knob, flames and pot, glass of water, bowl of kernels, boiling, lifting the pot. The child's
 * part is one tap and three drags; the rest runs on timed sequences, whose lengths must therefore
 * fit together. The pot collects the water, kernels and bubbles as its children. The water is
 * found again by its tag, and the kernels and bubbles through the lists kernels and bubbles, which
 * boil and potLifted need later.
 */
#include "MakeCornStep2Layer.h"

#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "render/Sprite.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<MakeCornStep2Layer> registration{"MakeCornStep2Layer"};
const RegistHelp listed("MakeCornStep2Layer", [] { return MakeCornStep2Layer::create(); });

const std::string kKnobOn = "stagedeck/PNG/cron/02/on_btn.png";
const std::string kFireSound = "sound/fire.mp3";
const std::string kWaterPicture = "stagedeck/PNG/cron/02/pot_water.png";
const std::string kWaterSound = "stagedeck/sound/add water.mp3";
const std::string kKernelPicture = "stagedeck/PNG/cron/02/pot_cron_boiling_0{}.png";
const std::string kKernelSound = "sound/add sugar.mp3";
const std::string kKernelTexture = "stagedeck/PNG/cron/01/cron_only.png";
const std::string kBoilingPicture = "stagedeck/PNG/cron/02/pot_water_boiling.png";
const std::string kBubblePicture = "png/bubble.png";

constexpr int kShadowTag = 100;
constexpr int kShadowZOrder = -1;
constexpr int kWaterTag = 101;
// Within the pot the water (200) is drawn over the kernels (150), and these over the bubbles
// (100).
constexpr int kWaterZOrder = 200;
const Vec2 kWaterAt{261, 254};
constexpr int kKernelZOrder = 150;
constexpr int kBubbleZOrder = 100;

constexpr float kStoveFlight = 1.25f;
constexpr float kPotFlight = 1.25f;
constexpr float kGlassFlight = 0.9f;
constexpr float kBowlFlight = 1.0f;
constexpr float kSteamDelay = 0.3f;
constexpr float kFlameFade = 0.2f;
constexpr float kFlameDelay = 0.2f;
constexpr float kFlameBreath = 0.8f;

constexpr float kToPot = 0.5f;
constexpr float kTilt = 1.0f;
constexpr float kPourFill = 2.5f;
constexpr float kSway = 1.5f;
const Vec2 kSwayOut{60, 70};
const Vec2 kSwayBack{-100, -40};
const Vec2 kGlassOverPot{50, 300};
const Vec2 kBowlOverPot{-100, 300};
constexpr float kGlassRest = 1.4f;
constexpr float kBowlRest = 0.4f;
constexpr float kBowlEmpty = 3.4f;
constexpr float kAway = 1000;
constexpr float kAwaySeconds = 1.5f;
constexpr float kUpright = 0.5f;
constexpr float kToBoil = 2.3f;
constexpr float kKernelStagger = 0.017f;
constexpr float kKernelFade = 0.2f;
constexpr float kPourAgain = 1.5f;
constexpr float kBowlKernelsGo = 5.0f;

constexpr uint8_t kBoilingOpacity = 150;
constexpr float kBoilingFade = 0.5f;
constexpr float kBoilSeconds = 4.3f;
constexpr float kPotLeaves = 0.5f;
constexpr float kLiftHint = 150;

// A point of the pot's circle of contents, drawn as the pot's recipe draws it.
Vec2 randomPointInPot()
{
    // The angle runs from 0 to 313 * 0.02 = 6.26, just short of a full turn in radians. The radius
    // is a whole number below kPotRadius, each equally likely, so points lie denser towards the
    // centre. A draw of 157 gives 3.14, which is straight below the centre.
    float a = float(std::rand() % 314) * 2 * 0.01f;
    float r = float(std::rand() % MakeCornStep2Layer::kPotRadius);
    return {MakeCornStep2Layer::kPotCentre + r * std::sin(a), MakeCornStep2Layer::kPotCentre + r * std::cos(a)};
}

// Both angles are absolute, and each is followed by its own seconds: (-122, 0.35, -125, 0.75)
// turns to -122 degrees, then to -125, in 1.1 s together.
FiniteTimeAction* tiltTwice(float a, float firstSeconds, float b, float secondSeconds)
{
    return Sequence::create({RotateTo::create(firstSeconds, a), RotateTo::create(secondSeconds, b)});
}

} // namespace

bool MakeCornStep2Layer::init()
{
    if (!initStep(kSceneFile, {"stove", "bowl", "stove_fire0", "stove_fire1", "stove_fire2", "pot", "glass",
                               "pot_smoke", "bowl_p1", "glass_p", "bowl_p"})) {
        return false;
    }
    Node* shadow = node("glass_shadow");
    shadow->setLocalZOrder(kShadowZOrder);
    // The tag is how addCompoent and pourWater find the shadow among the glass's children.
    shadow->setTag(kShadowTag);
    return true;
}

void MakeCornStep2Layer::showUI()
{
    Node* stove = node("stove");
    stove->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        stove, stove->position(), ShowDirection::Right, [this] { stoveArrived(); }, kStoveFlight);
}

void MakeCornStep2Layer::stoveArrived()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* knob = node("stove_btn");
    hintBob(knob);
    if (TouchNodeComponent* tap = tapOn(knob)) {
        tap->addListners(ComponentTouchBegan, [this](ZRComponent* tap, OperateListner*) {
            // Switched off first, so a second touch can't light the fire and bring the pot again.
            tap->setEnabled(false);
            lightFire();
        });
    }
}

void MakeCornStep2Layer::lightFire()
{
    studioLayer->changeNode("stove_btn", kKnobOn);
    // Loops through all later stages until leave() stops the effects.
    SoundPlayer::getInstance()->playEffectLoop(kFireSound);
    for (const char* name : {"stove_fire0", "stove_fire1"}) {
        Node* flame = node(name);
        flame->setOpacity(0);
        flame->setVisible(true);
        flame->runAction(FadeIn::create(kFlameFade));
        flicker(flame);
    }
    // The third flame waits 0.2 s and fades in for 0.2 s before it flickers, so it runs 0.4 s
    // behind the other two in a 1.6 s cycle.
    Node* late = node("stove_fire2");
    late->setOpacity(0);
    late->setVisible(true);
    late->runAction(Sequence::create({DelayTime::create(kFlameDelay), FadeIn::create(kFlameFade),
                                      CallFunc::create([this, late] { flicker(late); })}));
    Node* pot = node("pot");
    pot->setVisible(true);
    ActionHelper::showBezier(
        pot, pot->position(), ShowDirection::Right, [this] { potArrived(); }, kPotFlight);
}

void MakeCornStep2Layer::flicker(Node* flame)
{
    flame->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kFlameBreath, 1.02f), ScaleTo::create(kFlameBreath, 0.98f)})));
}

void MakeCornStep2Layer::potArrived()
{
    ActionHelper::delayFunc(kSteamDelay, this, [this] { bringGlass(); });
}

void MakeCornStep2Layer::bringGlass()
{
    restartParticles(node("pot_smoke"));
    Node* glass = node("glass");
    glass->setVisible(true);
    ActionHelper::showEaseElastic(
        glass, glass->position(), ShowDirection::Right, [this] { glassArrived(); }, kGlassFlight);
}

void MakeCornStep2Layer::glassArrived()
{
    hintDrag(node("glass"), node("pot"));
    // The glass gets its drag only on arrival, so its entrance can't be interrupted; the bowl's
    // drag, by contrast, is there before the bowl flies in.
    addCompoent();
}

void MakeCornStep2Layer::addCompoent()
{
    Node* glass = node("glass");
    TouchMoveComponent* drag = dragOnto(glass, node("pot"), MoveComponentType::DragToTarget);
    if (!drag) {
        return;
    }
    drag->addListners(ComponentTouchBegan, [glass](ZRComponent*, OperateListner*) {
        glass->stopAllActions();
        glass->getChildByTag(kShadowTag)->setVisible(false);
    });
    drag->addListners(ComponentTouchEnd, [this](ZRComponent* drag, OperateListner*) {
        // Off before the pour, or the child could pull the glass out of the running sequence.
        drag->setEnabled(false);
        pourWater();
    });
}

void MakeCornStep2Layer::pourWater()
{
    Node* glass = node("glass");
    glass->getChildByTag(kShadowTag)->setVisible(false);
    Node* pot = node("pot");
    Vec2 over =
        PlinthHelper::getNodePosLocation(glass, pot->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(pot)));
    // A spawn lasts as long as its longest part, so the tilt takes 1 s, though the glass is over
    // the pot after 0.5 s. The water runs from 1 s to 4 s, through two sways of 1.5 s; the glass
    // then rests 1.4 s, leaves in 1.5 s, and the bowl is called at 6.9 s.
    glass->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kToPot, over + kGlassOverPot), RotateTo::create(kTilt, -119)}),
        CallFunc::create([this] { waterRuns(); }),
        Spawn::create({MoveBy::create(kSway, kSwayOut), tiltTwice(-122, 0.35f, -125, 0.75f)}),
        Spawn::create({MoveBy::create(kSway, kSwayBack), tiltTwice(-118, 0.75f, -116, 0.75f)}),
        CallFunc::create([this] { stopParticles(node("glass_p")); }),
        DelayTime::create(kGlassRest),
        Spawn::create({MoveBy::create(kAwaySeconds, Vec2(kAway, 0)), RotateTo::create(kUpright, 0)}),
        CallFunc::create([this] { addCornCompoent(); }),
    }));
}

void MakeCornStep2Layer::waterRuns()
{
    restartParticles(node("glass_p"));
    // Without this picture the pour still goes on, but boil finds no water under the tag and
    // leaves out the bubbles.
    if (Sprite* water = Sprite::create(kWaterPicture)) {
        water->setOpacity(0);
        water->setPosition(kWaterAt);
        water->setName("bowl_water");
        node("pot")->addChild(water, kWaterZOrder, kWaterTag);
        water->runAction(FadeIn::create(kPourFill));
    }
    // Fades over the same 2.5 s as the water in the pot appears, so one seems to flow into the
    // other.
    node("glass_in")->runAction(FadeOut::create(kPourFill));
    SoundPlayer::getInstance()->playEffect(kWaterSound);
}

void MakeCornStep2Layer::addCornCompoent()
{
    Node* bowl = node("bowl");
    // Must be read before showRote starts, since the entrance changes the anchor and catchBowl
    // needs the original.
    bowlAnchor = bowl->anchorPoint();
    TouchMoveComponent* drag = dragOnto(bowl, node("pot"), MoveComponentType::DragToTarget);
    if (drag) {
        drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { catchBowl(); });
        drag->addListners(ComponentTouchEnd, [this](ZRComponent* drag, OperateListner*) {
            drag->setEnabled(false);
            pourKernels();
        });
    }
    bowl->setVisible(true);
    ActionHelper::showRote(
        bowl, bowl->position(), ShowDirection::Right, [this] { bowlArrived(); }, kBowlFlight);
}

void MakeCornStep2Layer::bowlArrived()
{
    hintDrag(node("bowl"), node("pot"));
}

// The wobbling entrance rocks the bowl about its foot; stopped half way, it would keep that anchor and tilt and
// pour beside the pot. It gets back what the entrance would have restored, where it is on screen.
void MakeCornStep2Layer::catchBowl()
{
    Node* bowl = node("bowl");
    bowl->stopAllActions();
    Size size = bowl->contentSize();
    // The centre is worked out while the bowl still has its tilted state; after the resets below,
    // the same local point would lie elsewhere on screen. With an anchor of (0.5, 0.5) and a size
    // of 200 by 100 the local point is (100, 50).
    Vec2 centre = bowl->convertToWorldSpace(Vec2(size.width * bowlAnchor.x, size.height * bowlAnchor.y));
    bowl->setRotation(0);
    bowl->setAnchorPoint(bowlAnchor);
    bowl->setPosition(PlinthHelper::getNodePosLocation(bowl, centre));
}

void MakeCornStep2Layer::pourKernels()
{
    Node* bowl = node("bowl");
    Node* pot = node("pot");
    Vec2 over = PlinthHelper::getNodePosLocation(bowl, pot->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(pot)));
    // Built like the water pour: the kernels start at 1 s and the sways end at 4 s. The two rests
    // add 3.8 s, so the bowl leaves at 7.8 s, after its contents, fading for 5 s from the first
    // second, are gone at 6 s. It is away at 9.3 s and boiling starts at 11.6 s.
    bowl->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kToPot, over + kBowlOverPot), RotateTo::create(kTilt, 84)}),
        CallFunc::create([this] { kernelsRun(); }),
        Spawn::create({MoveBy::create(kSway, kSwayOut), tiltTwice(86, 0.35f, 88, 0.75f)}),
        Spawn::create({MoveBy::create(kSway, kSwayBack), tiltTwice(83, 0.75f, 85, 0.75f)}),
        CallFunc::create([this] {
            stopParticles(node("bowl_p"));
            stopParticles(node("bowl_p1"));
        }),
        DelayTime::create(kBowlRest),
        DelayTime::create(kBowlEmpty),
        Spawn::create({MoveBy::create(kAwaySeconds, Vec2(kAway, 0)), RotateTo::create(kUpright, 0)}),
        DelayTime::create(kToBoil),
        CallFunc::create([this] { boil(); }),
    }));
}

void MakeCornStep2Layer::kernelsRun()
{
    restartParticles(node("bowl_p"), kKernelTexture);
    restartParticles(node("bowl_p1"), kKernelTexture);
    Node* pot = node("pot");
    for (int i = 0; i < kKernels; ++i) {
        Vec2 at = randomPointInPot();
        // k, from 1 to 4, picks the picture and is also the kernel's tag, which keeps clear of the
        // water's tag 101 that boil looks up.
        int k = std::rand() % 4 + 1;
        // The pattern is a std::string and not a compile-time constant, hence fmt::runtime; k = 3
        // gives "pot_cron_boiling_03.png".
        Sprite* kernel = Sprite::create(fmt::format(fmt::runtime(kKernelPicture), k));
        if (!kernel) {
            continue;
        }
        kernel->setPosition(at);
        kernel->setRotation(float(std::rand() % 360));
        kernel->setOpacity(0);
        pot->addChild(kernel, kKernelZOrder, k);
        kernels.emplace_back(kernel);
        // Kernels appear one after another, 0.017 s apart: the one with i = 100 starts to fade in
        // after 1.7 s.
        kernel->runAction(Sequence::create({DelayTime::create(i * kKernelStagger), FadeIn::create(kKernelFade)}));
    }
    SoundPlayer* sound = SoundPlayer::getInstance();
    sound->playEffect(kKernelSound);
    // The sound and both streams start afresh 1.5 s and 3 s after the first time.
    for (int again = 1; again <= 2; ++again) {
        ActionHelper::delayFunc(again * kPourAgain, this, [this] {
            SoundPlayer::getInstance()->playEffect(kKernelSound);
            restartParticles(node("bowl_p"));
            restartParticles(node("bowl_p1"));
        });
    }
    node("bowl_cron")->runAction(FadeOut::create(kBowlKernelsGo));
}

void MakeCornStep2Layer::boil()
{
    // addBubbles uses the water node without a check, so it may run only when the water exists.
    if (node("pot")->getChildByTag(kWaterTag)) {
        addBubbles();
    }
    for (const Ref<Sprite>& kernel : kernels) {
        // Between 0 and 19.9 s, drawn once per kernel and waited before each hop, not just the
        // first. A draw of 57 gives a hop every 6.7 s: 5.7 s of rest and 1 s of turning, up 5 and
        // down again to the same place.
        float wait = float(std::rand() % 200) * 0.1f;
        kernel->runAction(RepeatForever::create(Sequence::create({
            DelayTime::create(wait),
            Spawn::create({RotateBy::create(1.0f, 360),
                           Sequence::create({MoveBy::create(0.5f, Vec2(0, 5)), MoveBy::create(0.5f, Vec2(0, -5))})}),
        })));
    }
    ActionHelper::delayFunc(kBoilSeconds, this, [this] { movePot(); });
}

void MakeCornStep2Layer::addBubbles()
{
    Node* pot = node("pot");
    Node* water = pot->getChildByTag(kWaterTag);
    if (Sprite* boiling = Sprite::create(kBoilingPicture)) {
        boiling->setPosition(PlinthHelper::getNodeCenterLocal(water));
        boiling->setOpacity(0);
        water->addChild(boiling);
        boiling->runAction(FadeTo::create(kBoilingFade, kBoilingOpacity));
    }
    for (int i = 0; i < kBubbles; ++i) {
        Sprite* bubble = Sprite::create(kBubblePicture);
        if (!bubble) {
            continue;
        }
        bubble->setPosition(randomPointInPot());
        bubble->setRotation(float(std::rand() % 360));
        pot->addChild(bubble, kBubbleZOrder);
        bubble->setVisible(true);
        bubbles.emplace_back(bubble);
        // The two pauses, up to 0.04 s and up to 0.2 s, make a bubble's cycle 0.4 to 0.64 s long,
        // so the bubbles don't swell in step.
        float before = float(std::rand() % 5) * 0.01f;
        float after = float(std::rand() % 5) * 0.05f;
        bubble->runAction(
            RepeatForever::create(Sequence::create({DelayTime::create(before), ScaleTo::create(0.15f, 1.2f),
                                                    ScaleTo::create(0.25f, 0.8f), DelayTime::create(after)})));
    }
}

void MakeCornStep2Layer::movePot()
{
    lift = 0;
    Node* pot = node("pot");
    // liftBy sets the pot from this point plus lift, so both must be set before the first move
    // event.
    potStart = pot->position();
    TouchMoveComponent* drag = TouchMoveComponent::create();
    if (drag) {
        pot->addComponent(drag);
        drag->setMoveType(MoveComponentType::FreeDrag);
        drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
        drag->addListners(ComponentTouchMove,
                          [this](ZRComponent*, OperateListner* event) { liftBy(event->data.value<Vec2>()); });
    }
    Vec2 from = handPointAt(pot);
    hintMove(from, from + Vec2(0, kLiftHint));
}

void MakeCornStep2Layer::liftBy(Vec2 delta)
{
    stopPrompt();
    Node* pot = node("pot");
    // An upward event adds one fixed step however far the finger went; a downward or sideways one
    // adds nothing, so the pot never sinks.
    if (delta.y > 0) {
        lift += kLiftStep;
    }
    // Overrides the free drag: x stays at the start and y follows lift alone.
    pot->setPosition(potStart.x, potStart.y + lift);
    log("lift {}", lift);
    // Tested for equality, so kLiftDone has to be a whole multiple of kLiftStep, or the step would
    // never end.
    if (lift == kLiftDone) {
        potLifted();
    }
}

void MakeCornStep2Layer::potLifted()
{
    // Without this, a further move event that isn't upward would leave lift at kLiftDone and
    // finish the step again.
    node("pot")->getComponent("TouchMoveComponent")->setEnabled(false);
    for (const Ref<Sprite>& kernel : kernels) {
        kernel->stopAllActions();
    }
    // Bubbles are hidden as well as stopped, while the kernels stay visible, frozen wherever their
    // hop had got to, and leave with the pot.
    for (const Ref<Sprite>& bubble : bubbles) {
        bubble->stopAllActions();
        bubble->setVisible(false);
    }
    finish([this] { potLeaves(); }, kBoilSeconds);
}

void MakeCornStep2Layer::potLeaves()
{
    // Starts from the lifted position; leave runs only when the 0.5 s move has ended, so the exit
    // is seen before the screen change is requested.
    node("pot")->runAction(
        Sequence::create({MoveBy::create(kPotLeaves, Vec2(kAway, 0)), CallFunc::create([this] { leave(); })}));
}

void MakeCornStep2Layer::leave()
{
    SoundPlayer::getInstance()->stopAllEffect();
    ScreenChanges::request("MakeCornStep2Layer.done");
}
