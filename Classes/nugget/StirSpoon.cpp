/*
 * Turns a drag of the spoon into strokes: the first move starts the timer, sound, waves and
 * particles together, and standing still, lifting or cancelling ends a stroke and lets the next
 * move start another. latch_ marks a running stroke and keeps further moves from starting it
 * twice. buildBowl has to run before the spoon is dragged, because the handlers use the grid
 * without testing it. The screen is held by a plain pointer and must outlast the drag.
 */
#include "StirSpoon.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "screens/BaseStepLayer.h"

#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/grid/GridAction.h"

#include <algorithm>

using namespace qe;

const std::string StirSpoon::stirSound = "sound/stir the batter.mp3";
const std::string StirSpoon::wetSpoon = "stagedeck/PNG/Chicken_Nuggets/11-16/spoon1.png";
const std::string StirSpoon::drySpoon = "stagedeck/PNG/Chicken_Nuggets/11-16/spoon0.png";
const std::string StirSpoon::tickKey = "updateOne";

// The contents hang under the grid and not directly in the bowl, so the waves bend them while the
// bowl's own picture stays still.
void StirSpoon::buildBowl(Node* bowl)
{
    grid_ = NodeGrid::create();
    grid_->setPosition(0, 0);
    bowl->addChild(grid_.get(), kGridZOrder);
    contents_ = Node::create();
    contents_->setContentSize(bowl->contentSize());
    grid_->addChild(contents_.get());
    contents_->setAnchorPoint(Vec2(0.5f, 0.5f));
    contents_->setPosition(PlinthHelper::getLocationPosByOtherNode(contents_.get(), bowl, Vec2(0.5f, 0.5f)));
}

void StirSpoon::bring(BaseStepLayer* screen, Node* hand, Node* spoon, Node* bowl, Stroke stroke, Tick tick,
                      Callback arrived)
{
    screen_ = screen;
    spoon_ = spoon;
    stroke_ = stroke;
    tick_ = std::move(tick);
    spoon->setVisible(true);
    bowl->setVisible(true);
    wire();
    spoon->setLocalZOrder(kSpoonZOrder);
    SoundPlayer::getInstance()->playEffect(BaseStepLayer::flyInSound);
    // Held weakly, since the hand may be gone by the time the spoon lands. The hint is then
    // skipped, but the drag is still switched on and `arrived` still runs.
    Weak<Node> keepHand(hand);
    ActionHelper::showBezier(
        spoon, spoon->position(), ShowDirection::Right,
        [this, keepHand, bowl, arrived = std::move(arrived)] { arrive(keepHand.get(), bowl, arrived); }, kSpoonFlight);
}

void StirSpoon::wire()
{
    TouchMoveComponent* drag = TouchMoveComponent::create();
    if (!drag) {
        return;
    }
    drag_ = drag;
    spoon_->addComponent(drag);
    drag->setMoveType(MoveComponentType::FreeDrag);
    // Stays off until arrive, so a touch can't fight the flight.
    drag->setEnabled(false);
    drag->setBrintTop(true);
    latch_ = false;
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { screen_->stopPrompt(); });
    drag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { moved(); });
    drag->addListners(ComponentTouchMoveStand, [this](ZRComponent*, OperateListner*) { stood(); });
    drag->addListners(ComponentTouchCancle, [this](ZRComponent*, OperateListner*) { cancelled(); });
    drag->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { lifted(); });
}

void StirSpoon::arrive(Node* hand, Node* bowl, const Callback& arrived)
{
    if (TouchMoveComponent* drag = drag_.get()) {
        drag->setEnabled(true);
    }
    if (hand) {
        hand->stopAllActions();
        Vec2 centre = PlinthHelper::getLocationPosByOtherNode(hand, bowl, Vec2(0.5f, 0.5f));
        ActionHelper::runMoveOvalByHideAction(hand, centre, kHintRadius, kHintRadius, kHintSeconds, false);
    }
    if (arrived) {
        arrived();
    }
}

void StirSpoon::moved()
{
    screen_->stopPrompt();
    Vec2 p = spoon_->position();
    // Holds the spoon over the bowl whatever the finger does: a drag to (420, 230) leaves it at
    // (390, 250).
    spoon_->setPosition(std::clamp(p.x, kMinX, kMaxX), std::clamp(p.y, kMinY, kMaxY));
    if (!latch_) {
        latch_ = true;
        startStroke();
    }
}

void StirSpoon::startStroke()
{
    // One fixed key serves all strokes, which lets stopTicks end the timer without holding on to
    // the tick itself.
    screen_->schedule(tick_, stroke_.tickSeconds, tickKey);
    SoundPlayer::getInstance()->playEffectLoop(stirSound);
    if (stroke_.roll) {
        stopRoll();
        stroke_.roll->setLocalZOrder(kRollZOrder);
        if (auto* particles = dynamic_cast<ParticleSystem*>(stroke_.roll)) {
            particles->resetSystem();
        }
        stroke_.roll->setVisible(true);
    }
    grid_->runAction(Waves3D::create(kWaveSeconds, GridSize{kWaveTiles, kWaveTiles}, kWaves, kWaveAmplitude));
    setSpoonPicture(wetSpoon);
}

void StirSpoon::stood()
{
    screen_->stopPrompt();
    SoundPlayer::getInstance()->stopAllEffect();
    stopTicks();
    latch_ = false;
    stopRoll();
    // Without this flag the waves roll on through a pause, until the finger lifts or is cancelled
    // or stopStroke is called.
    if (stroke_.standFlattens) {
        grid_->stopAllActions();
    }
}

void StirSpoon::cancelled()
{
    screen_->stopPrompt();
    SoundPlayer::getInstance()->stopAllEffect();
    stopTicks();
    latch_ = false;
    grid_->stopAllActions();
}

void StirSpoon::lifted()
{
    SoundPlayer::getInstance()->stopAllEffect();
    stopTicks();
    latch_ = false;
    grid_->stopAllActions();
    stopRoll();
    setSpoonPicture(drySpoon);
}

// Leaves the latch as it is. If the finger is still moving, its moves start nothing more until
// releaseLatch is called or the finger stands, lifts or is cancelled.
void StirSpoon::stopStroke()
{
    stopRoll();
    grid_->stopAllActions();
    stopTicks();
    SoundPlayer::getInstance()->stopAllEffect();
}

void StirSpoon::stopTicks()
{
    screen_->unschedule(tickKey);
}

void StirSpoon::stopRoll()
{
    // The cast gives null both for a stroke without a roll and for a node that isn't a particle
    // system, so either is passed over.
    if (auto* particles = dynamic_cast<ParticleSystem*>(stroke_.roll)) {
        particles->stopSystem();
    }
}

void StirSpoon::setSpoonPicture(const std::string& file)
{
    if (auto* sprite = dynamic_cast<Sprite*>(spoon_.get())) {
        sprite->setTexture(file);
    }
}
