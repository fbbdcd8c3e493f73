/*
 * Runs a cooking step in which pepper, flour and salt go into a bag in that order and are then
 * mixed by shaking or dragging. It works as a chain of callbacks: each method starts a flight, a
 * drag or a timer, and its end calls the next method, so a callback that is dropped stalls the
 * step. For each ingredient the prop that is carried is swapped for a second node at the bag that
 * does the pouring, while a layer inside the bag fades in. The pepper pours only while pressed;
 * flour and salt run by themselves once dropped. After the salt, armZip() takes over, and the
 * mixing methods turn the running counts into the opacity of the mixed contents.
 */
#include "MakeNugStep1Layer.h"

#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "render/Sprite.h"

#include <algorithm>
#include <vector>

using namespace qe;

namespace {

const ClassRegistration<MakeNugStep1Layer> registration{"MakeNugStep1Layer"};
const RegistHelp listed("MakeNugStep1Layer", [] { return MakeNugStep1Layer::create(); });

const std::string kMusic = "sound/chicken.mp3";
const std::string kPepperSound = "sound/dough_mix.mp3";
const std::string kPowderSound = "sound/add_powder.mp3";
const std::string kBagShadow = "stagedeck/PNG/Chicken_Nuggets/9-10/bag_shadow.png";
const std::string kShakerUp = "stagedeck/PNG/Chicken_Nuggets/1-3/papper0_1.png";
const std::string kShakerDown = "stagedeck/PNG/Chicken_Nuggets/1-3/papper0_2.png";
const std::string kPepperGrain = "png/cho1.png";
const std::string kSaltGrain = "png/salt.png";
const std::string kTick = "updatePapper";
// The separate ingredients in the bag, faded together by setLayersIn() and hidden together by
// showMixed().
const char* const kLayersIn[] = {"bag_papper_in", "bag_salt_in", "bag_flour_in"};

constexpr int kOverContents = 10;
constexpr int kHeldTag = 100;
constexpr float kRoteFlight = 1.0f;
constexpr float kShakerFrame = 0.5f;
constexpr float kDropSeconds = 1.0f;
constexpr float kDropHeight = 100;
constexpr float kLeave = 1000;
constexpr float kLeaveSeconds = 1.0f;
constexpr float kPepperLeaveUp = 50;

constexpr float kToBagSeconds = 0.5f;
constexpr float kTipSeconds = 1.0f;
constexpr float kScoopTip = -35;
constexpr float kScoopPourTip = -36;
constexpr float kSaltTip = -180;
constexpr float kShakeDistance = 5;
constexpr float kShakeSeconds = 0.05f;
constexpr float kFillSeconds = 2.5f;
// Shorter than kFillSeconds: the scoop is empty after 2 s, while the flour in the bag goes on
// appearing until 2.5 s.
constexpr float kScoopEmpties = 2.0f;
constexpr float kDip = 160;
constexpr float kDipSeconds = 2.0f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kAsideSeconds = 0.5f;
// Runs beside pourAndLeave(), whose dip takes 2 s, so the grains stop 0.4 s into the rise.
constexpr float kPourSeconds = 2.4f;
constexpr float kSettleSeconds = 0.4f;
constexpr float kGoneSeconds = 1.5f;
constexpr float kUprightSeconds = 0.5f;

// Opacity gained per counted shake, about 0.51: 100 shakes give 50, and 255 is reached at 501.
constexpr float kShakeOpacity = 130.0f / 255.0f;
// Opacity gained per counted drag, about 1.14: 100 drags give 113, and 255 is reached at 225.
constexpr float kDragOpacity = 290.0f / 255.0f;
constexpr float kDragWinRise = 100;
constexpr float kDragWinHeight = 200;
constexpr int kDragWinJumps = 2;
constexpr float kDragWinSeconds = 1.0f;
// Longer than the 1 s jump of the bag, so the contents are swapped after it has landed.
constexpr float kShownAfterDrag = 1.3f;

// Down 160 in 2 s, back up in 1 s, then 1000 to the left in 0.5 s: 3.5 s in all.
ActionInterval* pourAndLeave()
{
    return Sequence::create({MoveBy::create(kDipSeconds, Vec2(0, -kDip)), MoveBy::create(kRiseSeconds, Vec2(0, kDip)),
                             MoveBy::create(kAsideSeconds, Vec2(-kLeave, 0))});
}

// Both parts start together and the longer one sets the length: upright after 0.5 s, finished
// after 1.5 s.
ActionInterval* goneUpright()
{
    return Spawn::create({MoveBy::create(kGoneSeconds, Vec2(-kLeave, 0)), RotateTo::create(kUprightSeconds, 0)});
}

} // namespace

bool MakeNugStep1Layer::init()
{
    if (!initStep(kSceneFile, {"bag_bg", "shake", "shake1", "salt", "bag_salt", "bag_salt_p", "bag_flour",
                               "bag_flour_p", "bag_papper", "bag_papper_p", "papper", "flour", "bag_papper_in",
                               "bag_salt_in", "bag_flour_in", "flour_scoop", "bag_over"})) {
        return false;
    }
    for (const char* name : {"bag_down", "bag_1", "bag_salt", "bag_flour", "bag_papper", "bag_close", "bag_3", "bag_2",
                             "bag_up", "bag_btn"}) {
        // One shared order for the bag's parts and the pouring props, so that siblings with a
        // lower order are drawn beneath them.
        node(name)->setLocalZOrder(kOverContents);
    }
    node("arrows")->setVisible(false);
    Node* mixed = node("bag_over");
    // Visible but fully transparent, so that mixing has only to raise the opacity.
    mixed->setOpacity(0);
    mixed->setVisible(true);
    return true;
}

void MakeNugStep1Layer::stepEntered()
{
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
}

void MakeNugStep1Layer::showUI()
{
    bagFliesIn([this] { bagArrived(); });
}

void MakeNugStep1Layer::bagArrived()
{
    Node* shaker = node("papper");
    shaker->setVisible(true);
    Node* bag = this->bag();
    // The shadow is optional: if its picture gives no sprite, the bag goes on without one.
    if (Sprite* shadow = Sprite::create(kBagShadow)) {
        Size size = bag->contentSize();
        shadow->setPosition(size.width / 2, size.height / 2);
        bag->addChild(shadow, -1);
    }
    ActionHelper::showBezier(
        shaker, shaker->position(), ShowDirection::Left, [this] { papperArrived(); }, kFlight);
}

void MakeNugStep1Layer::papperArrived()
{
    hintDrag(node("papper"), bag());
    addCompoent();
}

void MakeNugStep1Layer::addCompoent()
{
    // Only the drop matters here. Flour and salt go through carryOntoBag() instead, because
    // something at their resting place must be hidden while they are held.
    if (TouchMoveComponent* drag = dragOnto(node("papper"), bag(), MoveComponentType::DragToTarget)) {
        drag->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { papperDropped(); });
    }
}

void MakeNugStep1Layer::papperDropped()
{
    Node* shaker = node("papper");
    // Switched off before the jump, so that the shaker cannot be dragged away during the second it
    // is in the air.
    shaker->getComponent("TouchMoveComponent")->setEnabled(false);
    // Aims at the pouring shaker, which takes this one's place in papperOverBag(); landing
    // elsewhere would make the swap show as a leap.
    Vec2 over = PlinthHelper::getLocationPosByOtherNode(shaker, node("bag_papper"), Vec2(0.5f, 0.5f));
    shaker->runAction(Sequence::create(
        {JumpTo::create(kDropSeconds, over, kDropHeight, 1), CallFunc::create([this] { papperOverBag(); })}));
}

void MakeNugStep1Layer::papperOverBag()
{
    node("papper")->setVisible(false);
    Node* pouring = node("bag_papper");
    pouring->setVisible(true);
    hintBob(pouring);
    papperCompoent();
}

void MakeNugStep1Layer::papperCompoent()
{
    Node* in = node("bag_papper_in");
    in->setVisible(true);
    // Starts transparent; updatePapper() raises the opacity tick by tick while the shaker is
    // pressed.
    in->setOpacity(0);
    if (TouchNodeComponent* press = tapOn(node("bag_papper"))) {
        press->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { pepperPressed(); });
        press->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { pepperReleased(); });
    }
}

void MakeNugStep1Layer::pepperPressed()
{
    auto* shaking = Animation::create();
    shaking->addSpriteFrameWithFile(kShakerUp);
    shaking->addSpriteFrameWithFile(kShakerDown);
    shaking->setDelayPerUnit(kShakerFrame);
    node("bag_papper_up")->runAction(RepeatForever::create(Animate::create(shaking)));
    restartParticles(node("bag_papper_p"), kPepperGrain);
    // Scheduled under a key so that both pepperReleased() and pepperDone() can stop it.
    schedule([this](float dt) { updatePapper(dt); }, kPepperTick, kTick);
    SoundPlayer::getInstance()->playEffectLoop(kPepperSound);
}

// Letting go pauses the pouring; the progress stays for the next press.
void MakeNugStep1Layer::pepperReleased()
{
    log("ComponentTouchEnd");
    SoundPlayer::getInstance()->stopAllEffect();
    stopParticles(node("bag_papper_p"));
    // Each press starts a new endless animation, so the old one has to end here or they would pile
    // up.
    node("bag_papper_up")->stopAllActions();
    unschedule(kTick);
}

void MakeNugStep1Layer::updatePapper(float)
{
    // The count is itself the layer's opacity, so kPepperFull must fit into 0 to 255. Capping it
    // makes sure the equality test below is met.
    pepper = std::min(kPepperFull, pepper + 1);
    node("bag_papper_in")->setOpacity(uint8_t(pepper));
    if (pepper == kPepperFull) {
        pepperDone();
    }
}

void MakeNugStep1Layer::pepperDone()
{
    // Called from the tick while the finger may still be down, so the timer and the sound are
    // stopped here without waiting for the release. Switching off the touch component then keeps
    // another press from starting the pouring again.
    pepper = kPepperDone;
    node("bag_papper_in")->setOpacity(255);
    node("bag_papper_p")->setVisible(false);
    unschedule(kTick);
    SoundPlayer::getInstance()->stopAllEffect();
    Node* shaker = node("bag_papper");
    shaker->getComponent("TouchNodeComponent")->setEnabled(false);
    shaker->runAction(Sequence::create(
        {MoveBy::create(kLeaveSeconds, Vec2(kLeave, kPepperLeaveUp)), CallFunc::create([this] { flourCompoent(); })}));
}

void MakeNugStep1Layer::flourCompoent()
{
    Node* sack = node("flour");
    sack->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showRote(
        sack, sack->position(), ShowDirection::Right, [this] { flourArrived(); }, kRoteFlight);
}

void MakeNugStep1Layer::flourArrived()
{
    hintDrag(node("flour"), bag());
    // The scoop is what moves, but the sack is its holder: the sack stays in place and only its
    // tagged child disappears while the scoop is carried.
    carryOntoBag(node("flour_scoop"), node("flour"), [this] { flourDropped(); });
}

void MakeNugStep1Layer::flourDropped()
{
    tipOverBag(node("flour_scoop"), node("bag_flour"), kScoopTip, nullptr, [this] { flourPouring(); });
}

void MakeNugStep1Layer::flourPouring()
{
    // The carried scoop gives way to the pouring one, while the sack, no longer needed, slides off
    // to the right.
    node("flour_scoop")->setVisible(false);
    Node* pouring = node("bag_flour");
    pouring->setVisible(true);
    restartParticles(node("bag_flour_p"));
    node("flour")->runAction(MoveBy::create(kLeaveSeconds, Vec2(kLeave, 0)));
    Node* in = node("bag_flour_in");
    in->setVisible(true);
    in->setOpacity(0);
    in->runAction(FadeIn::create(kFillSeconds));
    SoundPlayer::getInstance()->playEffect(kPowderSound);
    node("bag_flour_in_small")->runAction(FadeOut::create(kScoopEmpties));
    pouring->runAction(Spawn::create({RotateTo::create(kAsideSeconds, kScoopPourTip), pourAndLeave()}));
    // A timer separate from the movement above: the grains have to stop while the scoop is still
    // rising, not when its action ends.
    ActionHelper::delayFunc(kPourSeconds, this, [this] { flourPoured(); });
}

void MakeNugStep1Layer::flourPoured()
{
    stopParticles(node("bag_flour_p"));
    // The particle node stays visible a little longer, so that grains already in the air are not
    // cut off.
    ActionHelper::delayFunc(kSettleSeconds, this, [this] { scoopLeaves(); });
}

void MakeNugStep1Layer::scoopLeaves()
{
    node("bag_flour_p")->setVisible(false);
    // This scoop has been hidden since flourPouring(), so its flight serves as a wait. The salt
    // comes 2.4 + 0.4 + 1.5 = 4.3 s after the pouring began, when the visible scoop has finished
    // its 3.5 s movement.
    node("flour_scoop")->runAction(Sequence::create({goneUpright(), CallFunc::create([this] { saltCompoent(); })}));
}

void MakeNugStep1Layer::saltCompoent()
{
    Node* shaker = node("salt");
    shaker->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showRote(
        shaker, shaker->position(), ShowDirection::Left, [this] { saltArrived(); }, kRoteFlight);
}

void MakeNugStep1Layer::saltArrived()
{
    Node* shaker = node("salt");
    hintDrag(shaker, bag());
    // The shaker is its own holder, so it stays visible and only its tagged child is hidden while
    // it is held.
    carryOntoBag(shaker, shaker, [this] { saltDropped(); });
}

void MakeNugStep1Layer::saltDropped()
{
    // Turned upside down, the shaker shakes once more before saltPouring() swaps it for the
    // pouring one.
    tipOverBag(node("salt"), node("bag_salt"), kSaltTip, ActionHelper::createShakeAction(kShakeDistance, kShakeSeconds),
               [this] { saltPouring(); });
}

// The prop is carried to the bag; what shows it at rest (the scoop in the sack, the shaker's shadow) is the
// holder's child of tag 100 and stays behind while it is held.
void MakeNugStep1Layer::carryOntoBag(Node* prop, Node* holder, Callback dropped)
{
    TouchMoveComponent* drag = dragOnto(prop, bag(), MoveComponentType::DragToTarget);
    if (!drag) {
        return;
    }
    drag->addListners(ComponentTouchBegan, [prop, holder](ZRComponent*, OperateListner*) { lift(prop, holder, true); });
    // A drag that is given up restores the resting look: the tagged child shows again, and a prop
    // separate from its holder is hidden.
    drag->addListners(ComponentTouchCancle, [this, prop, holder](ZRComponent*, OperateListner*) {
        stopPrompt();
        lift(prop, holder, false);
    });
    drag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    drag->addListners(ComponentTouchEnd, [dropped](ZRComponent*, OperateListner*) { dropped(); });
}

void MakeNugStep1Layer::lift(Node* prop, Node* holder, bool held)
{
    // The holder must have a child with this tag; the result is used without a check.
    holder->getChildByTag(kHeldTag)->setVisible(!held);
    if (prop != holder) {
        prop->setVisible(held);
    }
}

// The dropped prop goes over its pouring place while it tips, then `then`.
void MakeNugStep1Layer::tipOverBag(Node* prop, Node* place, float tip, FiniteTimeAction* after, Callback then)
{
    // Callers come here from the drop callback of this very component, so it exists. It is
    // switched off so that a finger cannot fight the movement below.
    prop->getComponent("TouchMoveComponent")->setEnabled(false);
    stopPrompt();
    Vec2 over = PlinthHelper::getLocationPosByOtherNode(prop, place, Vec2(0.5f, 0.5f));
    // Move and turn start together; the turn takes 1 s against 0.5 s, so the prop is over its
    // place before it is fully tipped.
    std::vector<FiniteTimeAction*> steps{
        Spawn::create({MoveTo::create(kToBagSeconds, over), RotateTo::create(kTipSeconds, tip)})};
    // Flour passes null here and goes straight on to `then`.
    if (after) {
        steps.push_back(after);
    }
    steps.push_back(CallFunc::create(std::move(then)));
    prop->runAction(Sequence::create(steps));
}

void MakeNugStep1Layer::saltPouring()
{
    node("salt")->setVisible(false);
    Node* pouring = node("bag_salt");
    pouring->setVisible(true);
    restartParticles(node("bag_salt_p"), kSaltGrain);
    Node* in = node("bag_salt_in");
    in->setVisible(true);
    in->setOpacity(0);
    in->runAction(FadeIn::create(kFillSeconds));
    SoundPlayer::getInstance()->playEffect(kPowderSound);
    pouring->runAction(pourAndLeave());
    ActionHelper::delayFunc(kPourSeconds, this, [this] { saltPoured(); });
}

void MakeNugStep1Layer::saltPoured()
{
    stopParticles(node("bag_salt_p"));
    ActionHelper::delayFunc(kSettleSeconds, this, [this] { saltLeaves(); });
}

void MakeNugStep1Layer::saltLeaves()
{
    node("bag_salt_p")->setVisible(false);
    node("bag_salt")->runAction(goneUpright());
    // As with the flour, the callback hangs on the hidden prop, so armZip() runs only after the
    // full 1.5 s.
    node("salt")->runAction(Sequence::create({goneUpright(), CallFunc::create([this] { armZip(); })}));
}

void MakeNugStep1Layer::setLayersIn(int opacity)
{
    for (const char* name : kLayersIn) {
        node(name)->setOpacity(uint8_t(opacity));
    }
}

void MakeNugStep1Layer::showMixed()
{
    node("bag_over")->setVisible(true);
    for (const char* name : kLayersIn) {
        node(name)->setVisible(false);
    }
}

void MakeNugStep1Layer::mixedByShaking()
{
    // After the win the contents are at their final look, and a late shake must not set the
    // opacity back to a value worked out from the count.
    if (mixingWon()) {
        return;
    }
    float mixed = std::min(255.0f, float(shakeCount()) * kShakeOpacity);
    node("bag_over")->setOpacity(uint8_t(mixed));
    // A cross-fade whose two sides add up to 255: at 100 shakes the mixed contents have 50 and the
    // separate layers 205.
    setLayersIn(255 - int(mixed));
}

void MakeNugStep1Layer::shakeWon()
{
    node("bag_over")->setOpacity(255);
    showMixed();
    // The bag can also be mixed by dragging, so that side is shut down once shaking has won.
    stopDragLoop();
    nextStep();
}

void MakeNugStep1Layer::mixedByDragging()
{
    Node* bag = this->bag();
    // Held within kDragReach of dragCentre on each axis. This comes before the test for the win,
    // so the limit applies after it too.
    bag->setPosition(std::clamp(bag->positionX(), dragCentre.x - kDragReach, dragCentre.x + kDragReach),
                     std::clamp(bag->positionY(), dragCentre.y - kDragReach, dragCentre.y + kDragReach));
    if (mixingWon()) {
        return;
    }
    // Dragging fades in the mixed contents only; the separate layers keep their opacity until
    // showMixed() hides them.
    node("bag_over")->setOpacity(uint8_t(std::min(255, int(float(dragCount()) * kDragOpacity))));
}

void MakeNugStep1Layer::dragWon()
{
    bag()->runAction(JumpBy::create(kDragWinSeconds, Vec2(0, kDragWinRise), kDragWinHeight, kDragWinJumps));
    // The swap and the next step wait together, so the step does not move on while the bag is
    // still jumping.
    ActionHelper::delayFunc(kShownAfterDrag, this, [this] {
        showMixed();
        nextStep();
    });
}

void MakeNugStep1Layer::leave()
{
    ScreenChanges::request("MakeNugStep1Layer.done");
}
