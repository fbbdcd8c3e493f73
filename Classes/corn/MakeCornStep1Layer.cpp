/*
 * Runs the stripping of the cobs as a chain of timed callbacks. showUI flies in the bowl and then
 * the plate; a dropped cob locks the plate's drags, jumps over the bowl and is replaced by the
 * "cron_do" cob, which is held and swiped row by row. row starts again at 0 for each cob in
 * cronDo, while rowsTotal keeps counting and decides on hints, the plate's exit and the end.
 * cobLeft unlocks the drags again and, after the twelfth row, finishes the step.
 */
#include "MakeCornStep1Layer.h"

#include "FillLevelClip.h"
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
#include "render/Sprite.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<MakeCornStep1Layer> registration{"MakeCornStep1Layer"};
const RegistHelp listed("MakeCornStep1Layer", [] { return MakeCornStep1Layer::create(); });

const std::string kMusic = "sound/corn.mp3";
const std::string kStripSound = "sound/add sugar.mp3";
const std::string kKernel = "stagedeck/PNG/cron/01/cron_only.png";

constexpr int kPlateOnTop = 200;
constexpr int kBowlBelow = 100;
constexpr int kRimZOrder = 1000;
constexpr float kHeapScale = 0.5f;
constexpr float kBowlFlight = 1.25f;
constexpr float kPlateFlight = 1.0f;

constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kGrowScale = 1.4f;
constexpr float kSettleScale = 1.2f;
constexpr float kScaleStep = 0.5f;
constexpr float kPlateLeaves = 1000;
constexpr float kLeaveSeconds = 1.0f;
const Vec2 kParked{5000, 50000};
constexpr float kStripDelay = 0.5f;

constexpr float kHoldMove = 0.25f;
constexpr float kRowWidth = 0.25f;
constexpr float kSwipeAbove = 100;
constexpr float kSwipeLength = 50;
constexpr float kSwipeStep = 3;
constexpr float kRowSeconds = 2.5f;
constexpr float kCobLeaves = 1000;
constexpr float kRowsBack = 0.05f;

} // namespace

bool MakeCornStep1Layer::init()
{
    if (!initStep(kSceneFile, {"bowl", "plate", "bowl_cron", "cron_do"})) {
        return false;
    }
    // Taken before anything moves the cob: holdRow measures its offsets from this point and
    // cobLeft puts the cob back on it.
    cobHome = cob()->position();
    return true;
}

void MakeCornStep1Layer::stepEntered()
{
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
}

Node* MakeCornStep1Layer::plateCob(int i) const
{
    return node(fmt::format("plate_cron_{}", i));
}

void MakeCornStep1Layer::showUI()
{
    node("plate")->setLocalZOrder(kPlateOnTop);
    node("bowl")->setLocalZOrder(kBowlBelow);
    fillBowlWithHeap();
    node("bowl_up")->setLocalZOrder(kRimZOrder);
    Node* bowl = node("bowl");
    bowl->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        bowl, bowl->position(), ShowDirection::Right, [this] { bowlArrived(); }, kBowlFlight);
}

// The heap starts a whole heap's depth under the bowl's middle and rises a row at a time.
void MakeCornStep1Layer::fillBowlWithHeap()
{
    Node* bowl = node("bowl");
    FillLevelClip clip = FillLevelClip::make(node("bowl_cron"), bowl);
    if (!clip.content) {
        return;
    }
    clip.stencil->setScale(kHeapScale);
    heap = clip.content;
    Size area = bowl->contentSize();
    heap->setPosition(area.width / 2, area.height / 2 - kHeapDepth);
    heap->setScale(kHeapScale);
}

void MakeCornStep1Layer::bowlArrived()
{
    Node* plate = node("plate");
    plate->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showRote(
        plate, plate->position(), ShowDirection::Left, [this] { plateArrived(); }, kPlateFlight);
}

void MakeCornStep1Layer::plateArrived()
{
    hintDrag(node("plate"), node("bowl"));
    addCompoent();
}

void MakeCornStep1Layer::addCompoent()
{
    for (int i = 1; i <= kCobs; ++i) {
        Node* cob = plateCob(i);
        TouchMoveComponent* drag = dragOnto(cob, node("bowl"), MoveComponentType::DragToTarget);
        if (drag) {
            drag->addListners(ComponentTouchEnd, [this, cob](ZRComponent*, OperateListner*) { cobDropped(cob); });
        }
    }
}

// Locks all three cobs from the drop until cobLeft, so a second one can't be dropped while another
// is being stripped. A cob without a drag component is skipped.
void MakeCornStep1Layer::setCobsDraggable(bool on)
{
    for (int i = 1; i <= kCobs; ++i) {
        if (Component* drag = plateCob(i)->getComponent("TouchMoveComponent")) {
            drag->setEnabled(on);
        }
    }
}

void MakeCornStep1Layer::cobDropped(Node* cob)
{
    setCobsDraggable(false);
    Vec2 over = PlinthHelper::getLocationPosByOtherNode(cob, this->cob(), Vec2(0.5f, 0.5f));
    cob->runAction(Spawn::create({
        JumpTo::create(kJumpSeconds, over, kJumpHeight, 1),
        Sequence::create({ScaleTo::create(kScaleStep, kGrowScale), ScaleTo::create(kScaleStep, kSettleScale)}),
    }));
    // The landing is timed apart from the flight: the jump takes 1 s and the two scale steps 0.5 s
    // each, so cobLanded comes as both end.
    cob->runAction(
        Sequence::create({DelayTime::create(kJumpSeconds), CallFunc::create([this, cob] { cobLanded(cob); })}));
}

void MakeCornStep1Layer::cobLanded(Node* cob)
{
    Node* plate = node("plate");
    plate->setLocalZOrder(kBowlBelow);
    node("bowl")->setLocalZOrder(kPlateOnTop);
    // Cobs land with 0, 4 and 8 rows stripped in all, so only the third passes 7 and sends the
    // plate away.
    if (rowsTotal > kHintedRows) {
        plate->runAction(MoveBy::create(kLeaveSeconds, Vec2(-kPlateLeaves, 0)));
    }
    cob->setVisible(false);
    // Parked far away because cobLeft enables the drags of all three cobs again, the used ones
    // included.
    cob->setPosition(kParked);
    this->cob()->setVisible(true);
    ActionHelper::delayFunc(kStripDelay, this, [this] { cronDo(); });
}

void MakeCornStep1Layer::cronDo()
{
    row = 0;
    Node* cob = this->cob();
    // The same node serves for each cob, so the drag of the round before must go first, or its
    // listener would answer swipes too.
    cob->removeAllComponents();
    TouchMoveComponent* drag = dragOnto(cob, node("bowl"), MoveComponentType::FreeDrag);
    if (drag) {
        // Stays off until rowHeld, so swipes during the move to the hold point do nothing.
        drag->setEnabled(false);
        drag->addListners(ComponentTouchMove,
                          [this](ZRComponent*, OperateListner* event) { swiped(event->data.value<Vec2>()); });
    }
    holdRow();
}

// Each row is held a quarter of the cob further left, so the row to strip always lies over the same spot.
void MakeCornStep1Layer::holdRow()
{
    Node* cob = this->cob();
    float width = cob->contentSize().width;
    // With a cob 400 wide, rows 0 to 3 are held 200 right of cobHome, 100 right, on it, and 100
    // left.
    Vec2 hold(cobHome.x + (2 - row) * width * kRowWidth, cobHome.y);
    cob->runAction(Sequence::create({MoveTo::create(kHoldMove, hold), CallFunc::create([this] { rowHeld(); })}));
}

void MakeCornStep1Layer::rowHeld()
{
    Node* cob = this->cob();
    holdPoint = cob->position();
    if (Component* drag = cob->getComponent("TouchMoveComponent")) {
        drag->setEnabled(true);
    }
    // The first hold of each of the first two cobs; later rows were hinted when the last one fell.
    if (row == 0 && rowsTotal <= kHintedRows) {
        hintSwipe();
    }
}

void MakeCornStep1Layer::hintSwipe()
{
    Vec2 at =
        PlinthHelper::getLocationPosByOtherNode(fingerPrompt, cob(), Vec2(row * kRowWidth, 0)) + Vec2(0, kSwipeAbove);
    hintMove(at, at + Vec2(kSwipeLength, 0));
}

void MakeCornStep1Layer::swiped(Vec2 delta)
{
    stopPrompt();
    Node* cob = this->cob();
    // Undoes what the free drag did to the position, so the swipe counts only as a gesture.
    cob->setPosition(holdPoint);
    // Each move event is judged alone: 3 or less to the right, or a move to the left, strips
    // nothing, and small moves don't add up.
    if (delta.x <= kSwipeStep) {
        return;
    }
    // Off until the next rowHeld, so the rest of this swipe can't strip the row a second time.
    cob->getComponent("TouchMoveComponent")->setEnabled(false);
    std::string number = std::to_string(row + 1);
    restartParticles(node("cron_do_p" + number), kKernel);
    node("cron_do_up" + number)->runAction(FadeOut::create(kRowSeconds));
    SoundPlayer::getInstance()->playEffect(kStripSound);
    // A row lifts the heap by 180 / 12 = 15, so the twelfth brings it to the bowl's middle.
    heap->runAction(MoveBy::create(kRowSeconds, Vec2(0, kHeapRise)));
    ActionHelper::delayFunc(kRowSeconds, this, [this] { rowStripped(); });
}

void MakeCornStep1Layer::rowStripped()
{
    // The kernels of this row have fallen.
    stopParticles(node("cron_do_p" + std::to_string(row + 1)));
    ++row;
    ++rowsTotal;
    if (row == kRowsPerCob) {
        cobLeaves();
        return;
    }
    // True at totals 1 and 5, the second row of the first two cobs; the third cob's 9 is over the
    // limit.
    if (rowsTotal <= kLastHintedRow && row == 1) {
        hintSwipe();
    }
    holdRow();
}

void MakeCornStep1Layer::cobLeaves()
{
    cob()->runAction(Sequence::create(
        {MoveBy::create(kLeaveSeconds, Vec2(kCobLeaves, 0)), CallFunc::create([this] { cobLeft(); })}));
}

void MakeCornStep1Layer::cobLeft()
{
    Node* cob = this->cob();
    cob->setVisible(false);
    cob->setPosition(cobHome);
    for (int i = 1; i <= kRowsPerCob; ++i) {
        node(fmt::format("cron_do_up{}", i))->runAction(FadeIn::create(kRowsBack));
    }
    // The total here is 4, 8 or 12: 12 ends the step, 4 hints at the next cob, and 8 does neither.
    if (rowsTotal == kRowsInAll) {
        finish([this] { leave(); });
    } else if (rowsTotal <= kLastHintedRow) {
        hintDrag(node("plate"), node("bowl"));
    }
    setCobsDraggable(true);
    node("plate")->setLocalZOrder(kPlateOnTop);
    node("bowl")->setLocalZOrder(kBowlBelow);
}

void MakeCornStep1Layer::leave()
{
    SoundPlayer::getInstance()->stopAllEffect();
    ScreenChanges::request("MakeCornStep1Layer.done");
}
