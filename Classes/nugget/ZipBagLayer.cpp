/*
 * Takes a bag through two stages: its zip is closed by dragging a slider, then its contents are
 * mixed by shaking the device or dragging the bag. Both ways of mixing are open at once and share
 * the bag, the hint signs and the mixing sound. Each keeps its own count, and the first to reach
 * its goal wins for both. Calls such as shakeMoved, dragStarted and dragWon pass progress and
 * outcome on, and nextStep then carries the bag to the middle and finishes.
 */
#include "ZipBagLayer.h"

#include "ShakeComponent.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "core/Log.h"

#include <algorithm>

using namespace qe;

const std::string ZipBagLayer::zipSound = "sound/ding.mp3";
const std::string ZipBagLayer::mixSound = "sound/Handeled ice crusher.mp3";

namespace {

// The mixing hint: the shake sign rocks, then the drag sign bobs, then a rest.
constexpr float kRock = 10;
constexpr float kRockSeconds = 1.0f;
constexpr float kBetweenSigns = 0.5f;
constexpr float kBob = 10;
constexpr float kBobSeconds = 1.0f;
constexpr float kSignsShown = 2.0f;
constexpr float kRest = 0.3f;

} // namespace

void ZipBagLayer::bagFliesIn(Callback arrived)
{
    Node* bag = this->bag();
    bag->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(bag, bag->position(), ShowDirection::Right, std::move(arrived), kFlight);
}

void ZipBagLayer::moveBtnCompoent()
{
    Node* slider = node("bag_btn");
    // The slider's height and the parts' places are read before any drag. Later moves are worked
    // out from them, so no error builds up however often the slider goes back and forth.
    sliderY = slider->positionY();
    for (size_t i = 0; i < kZipParts.size(); ++i) {
        zipStarts[i] = node(kZipParts[i])->positionX();
    }
    node("bag_close")->setVisible(true);
    auto* drag = TouchMoveComponent::create();
    if (!drag) {
        return;
    }
    slider->addComponent(drag);
    drag->setMoveType(MoveComponentType::FreeDrag);
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    drag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { zipMoved(); });
}

void ZipBagLayer::armZip()
{
    moveBtnCompoent();
    Node* arrows = node("arrows");
    arrows->setLocalZOrder(kArrowsOnTop);
    arrows->setVisible(true);
    Vec2 from = handPointAt(node("bag_btn"));
    hintMove(from, from + Vec2(kZipHint, 0));
}

// The drag is free in both directions, so the height is put back on each move and x is held
// between kZipStart and kZipEnd. Reaching the end closes the zip.
void ZipBagLayer::zipMoved()
{
    stopPrompt();
    node("arrows")->setVisible(false);
    Node* slider = node("bag_btn");
    slider->setPositionY(sliderY);
    float x = slider->positionX();
    log("{:f}", x);
    if (x >= kZipEnd) {
        x = kZipEnd;
        slider->setPositionX(x);
        zipClosed();
    } else if (x <= kZipStart) {
        x = kZipStart;
        slider->setPositionX(x);
    }
    // Runs after zipClosed too, with x already held to kZipEnd, so the parts come to rest in their
    // fully closed places.
    placeZip(x - kZipStart);
}

// The closed zip follows the slider to the right while the open lips give way to the left.
void ZipBagLayer::placeZip(float travel)
{
    // One entry per zip part, in the order of kZipParts, which must not hold more than these six.
    // With a travel of 30 the first part stands 30 to the right of its start, the second 30 to the
    // left, and the next pair kZipOffset further out.
    const float ahead[] = {travel, -travel, travel + kZipOffset, -travel - kZipOffset, travel, -travel};
    for (size_t i = 0; i < kZipParts.size(); ++i) {
        node(kZipParts[i])->setPositionX(zipStarts[i] + ahead[i]);
    }
    node("bag_open1")->setRotation(travel * kBackLipTurn / kZipTurnDivisor);
    node("bag_open2")->setRotation(travel * kFrontLipTurn / kZipTurnDivisor);
}

void ZipBagLayer::zipClosed()
{
    // Keeps later moves at the end of the track from closing the zip again and starting the mixing
    // twice.
    node("bag_btn")->getComponent("TouchMoveComponent")->setEnabled(false);
    SoundPlayer::getInstance()->playEffect(zipSound);
    ActionHelper::delayFunc(kMixDelay, this, [this] { startMixing(); });
}

void ZipBagLayer::startMixing()
{
    node("bag_btn")->getComponent("TouchMoveComponent")->setEnabled(false);
    showTips();
    // Mixing opens once the lift is over, so the bag doesn't move under the finger and
    // addFourCompoent records the raised place as dragCentre.
    bag()->runAction(
        Sequence::create({MoveBy::create(kLiftSeconds, Vec2(0, kLift)), CallFunc::create([this] { openBothWays(); })}));
}

void ZipBagLayer::openBothWays()
{
    addThreeCompoent();
    addFourCompoent();
}

void ZipBagLayer::showTips()
{
    Node* shake = node("shake");
    Node* drag = node("shake1");
    auto* bob =
        Sequence::create({MoveBy::create(kBobSeconds, Vec2(0, kBob)), MoveBy::create(kBobSeconds, Vec2(0, -kBob))});
    // The whole loop runs on the first sign and drives the second through targeted actions. A
    // round lasts 2.0 + 0.5 + 2.0 + 0.3 = 4.8 s, and both signs end it where they began.
    shake->runAction(RepeatForever::create(Sequence::create({
        Show::create(),
        MoveBy::create(kRockSeconds, Vec2(kRock, 0)),
        MoveBy::create(kRockSeconds, Vec2(-kRock, 0)),
        DelayTime::create(kBetweenSigns),
        Hide::create(),
        TargetedAction::create(drag, Show::create()),
        Spawn::create({TargetedAction::create(drag, bob), DelayTime::create(kSignsShown)}),
        Hide::create(),
        TargetedAction::create(drag, Hide::create()),
        DelayTime::create(kRest),
    })));
}

void ZipBagLayer::hideHints(bool silence)
{
    for (const char* name : {"shake", "shake1"}) {
        Node* hint = node(name);
        hint->setVisible(false);
        if (silence) {
            // The loop in showTips keeps calling Show, which would bring a merely hidden sign back
            // in the next round. At zero opacity it stays unseen for good.
            hint->setOpacity(0);
        }
    }
}

void ZipBagLayer::addThreeCompoent()
{
    auto* shake = ShakeComponent::create();
    if (!shake) {
        return;
    }
    addComponent(shake);
    shake->addListners(ShakeComponent::shakeStart,
                       [this](ZRComponent*, OperateListner* event) { shaken(event->data.value<Vec3>()); });
}

void ZipBagLayer::shaken(Vec3 sample)
{
    if (shakes > kShakesHinted) {
        hideHints(true);
    }
    for (int i = 0; i < shakeLogLines(); ++i) {
        log("{:f}  {:f}", sample.x, sample.y);
    }
    Vec2 by(sample.x * kShakeScale, sample.y * kShakeScale);
    Node* bag = this->bag();
    bag->setPosition(bag->position() + by);
    // The bag is moved first and then held to its box, while shakeMoved below gets the full
    // movement, including any part the box cut off.
    bag->setPosition(std::clamp(bag->positionX(), kBagMinX, kBagMaxX),
                     std::clamp(bag->positionY(), kBagMinY, kBagMaxY));
    shakeMoved(by);
    // Shake samples can come faster than the sound lasts. The flag lets it start once and holds it
    // back until resetShakeSound clears it after kSoundReset.
    if (!shakeSoundPlaying) {
        shakeSoundPlaying = true;
        SoundPlayer::getInstance()->playEffect(mixSound);
        ActionHelper::delayFunc(kSoundReset, this, [this] { resetShakeSound(); });
        shakeSoundStarted();
    }
    ++shakes;
    mixedByShaking();
    // An exact match after a step of one, so the win comes on a single sample. mixedByShaking has
    // already seen the final count by then.
    if (shakes == kShakesToWin) {
        winByShaking();
    }
}

// Stops the drag way's loop too, so the next drag move starts it again.
void ZipBagLayer::resetShakeSound()
{
    SoundPlayer::getInstance()->stopAllEffect();
    shakeSoundPlaying = false;
    dragSoundPlaying = false;
}

void ZipBagLayer::winByShaking()
{
    // Both counts go to kWon, so whatever the other way had gathered no longer stands.
    shakes = kWon;
    drags = kWon;
    won = true;
    getComponent("ShakeComponent")->setEnabled(false);
    shakeWon();
}

void ZipBagLayer::addFourCompoent()
{
    auto* drag = TouchMoveComponent::create();
    if (!drag) {
        return;
    }
    Node* bag = this->bag();
    bag->addComponent(drag);
    drag->setMoveType(MoveComponentType::FreeDrag);
    drag->setBrintTop(true);
    dragCentre = bag->position();
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) {
        stopPrompt();
        dragStarted();
    });
    drag->addListners(ComponentTouchCancle, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    drag->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { dragReleased(); });
    drag->addListners(ComponentTouchMove,
                      [this](ZRComponent*, OperateListner* event) { dragMoved(event->data.value<Vec2>()); });
}

void ZipBagLayer::dragReleased()
{
    // Cleared so that the first move of the next drag starts a new loop and stores its id.
    dragSoundPlaying = false;
    stopDragLoop();
    dragEnded();
}

void ZipBagLayer::stopDragLoop()
{
    SoundPlayer::getInstance()->stopEffectLoop(dragLoopId);
}

void ZipBagLayer::dragMoved(Vec2 delta)
{
    stopPrompt();
    if (!dragSoundPlaying) {
        dragSoundPlaying = true;
        // Started on the first move and not on the touch, so holding the bag still makes no sound.
        // The id lets stopDragLoop end this loop alone.
        dragLoopId = SoundPlayer::getInstance()->playEffectLoop(mixSound);
        dragSoundStarted();
    }
    bagDragged(delta);
    // Hides the signs for the moment, and the loop in showTips may show them again. At
    // kDragsHinted moves they are made transparent and stay away.
    hideHints(false);
    ++drags;
    if (drags == kDragsHinted) {
        hideHints(true);
    }
    mixedByDragging();
    if (drags == kDragsToWin) {
        winByDragging();
    }
}

void ZipBagLayer::winByDragging()
{
    shakes = kWon;
    drags = kWon;
    won = true;
    bag()->getComponent("TouchMoveComponent")->setEnabled(false);
    SoundPlayer::getInstance()->stopAllEffect();
    dragWon();
}

void ZipBagLayer::nextStep()
{
    Node* bag = this->bag();
    Vec2 middle = PlinthHelper::getLocationPosByOtherNode(bag, this, Vec2(0.5f, 0.5f));
    // The step is finished after the jump, so the bag is seen to reach the middle before leave can
    // run.
    bag->runAction(Sequence::create(
        {JumpTo::create(kJumpSeconds, middle, kJumpHeight, 1), CallFunc::create([this] { finishMixing(); })}));
}

void ZipBagLayer::finishMixing()
{
    finish([this] { leave(); });
}

// A drag that goes on after the other way won starts a loop that no touch end stops once the screen is gone.
void ZipBagLayer::onExit()
{
    if (dragSoundPlaying) {
        stopDragLoop();
        dragSoundPlaying = false;
    }
    RecipeStepLayer::onExit();
}
