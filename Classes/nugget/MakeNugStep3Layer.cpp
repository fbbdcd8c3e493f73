/*
 * Runs the coating step on top of the zip bag base class, which reports shaking and dragging
 * through the overridden hooks. The opening is a chain of callbacks: bag, bowl, tap, pieces
 * jumping, zip armed. From then on the hooks push the pieces about inside the bag, run the air
 * puff and change the pieces' pictures when the counts are reached. The places recorded in init
 * are where the pieces glide back to after a drag or a win, so init has to come before any
 * movement.
 */
#include "MakeNugStep3Layer.h"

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

#include <fmt/format.h>

#include <cstdlib>

using namespace qe;

namespace {

const ClassRegistration<MakeNugStep3Layer> registration{"MakeNugStep3Layer"};
const RegistHelp listed("MakeNugStep3Layer", [] { return MakeNugStep3Layer::create(); });

const std::string kLandSound = "sound/general/add batter.mp3";
const std::string kPuffFrames = "stagedeck/PNG/Chicken_Nuggets/9-10/gas{}.png";
// These go into the file names; 3 is not in the run, so a plain counting loop would not do.
const int kPuffNumbers[] = {0, 1, 2, 4};
const std::string kCoated = "stagedeck/PNG/Chicken_Nuggets/9-10/chicken{}_{}.png";

constexpr float kRoteFlight = 1.0f;
constexpr float kTip = 45;
constexpr float kTipSeconds = 0.5f;
constexpr float kJumpApart = 0.1f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrowScale = 1.2f;
constexpr float kLandScale = 1.4f;
constexpr float kFadeSeconds = 0.2f;
// The zip is armed when this piece lands; the last one is still in the air.
constexpr int kZipArmingPiece = 7;
constexpr float kLeave = 1000;
constexpr float kBowlLeaves = 0.5f;
constexpr float kPuffFrame = 0.25f;
constexpr float kHomeSeconds = 0.5f;
constexpr float kHomeTurn = 360;
constexpr float kNextAfterDrag = 0.3f;

} // namespace

bool MakeNugStep3Layer::init()
{
    if (!initStep(kSceneFile, {"bowl", "shake", "shake1", "bag_bg", "baggas", "sifter"})) {
        return false;
    }
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = this->piece(i);
        piece->setVisible(false);
        // Recorded in piece order before anything moves, so resting[i] belongs to piece i.
        resting.push_back(piece->position());
    }
    for (int i = 0; i < kSifterPieces; ++i) {
        node(fmt::format("chicken_{}", i))->setVisible(false);
    }
    node("arrows")->setVisible(false);
    return true;
}

Node* MakeNugStep3Layer::piece(int i) const
{
    return node(fmt::format("chicken{}", i));
}

// Bowl pieces are numbered from 1 and bag pieces from 0, so bowlPiece(a + 1) is the partner of
// piece(a).
Node* MakeNugStep3Layer::bowlPiece(int i) const
{
    return node(fmt::format("bowl_{}", i));
}

void MakeNugStep3Layer::showUI()
{
    bagFliesIn([this] { bagArrived(); });
}

void MakeNugStep3Layer::bagArrived()
{
    Node* bowl = node("bowl");
    bowl->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showRote(
        bowl, bowl->position(), ShowDirection::Left, [this] { bowlArrived(); }, kRoteFlight);
}

void MakeNugStep3Layer::bowlArrived()
{
    Node* bowl = node("bowl");
    hintBob(bowl);
    if (TouchNodeComponent* tap = tapOn(bowl)) {
        tap->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { bowlTapped(); });
    }
}

void MakeNugStep3Layer::bowlTapped()
{
    Node* bowl = node("bowl");
    // Disabled before the bowl tips, so a second tap cannot send the pieces off twice.
    bowl->getComponent("TouchNodeComponent")->setEnabled(false);
    bowl->runAction(
        Sequence::create({RotateTo::create(kTipSeconds, kTip), CallFunc::create([this] { piecesJump(); })}));
}

// The piece in the bag is made visible but transparent, ready for the cross-fade on landing. Piece
// a starts after 0.1 * a seconds and flies for 1.0 s: piece 0 lands at 1.0 s, piece 7 at 1.7 s and
// piece 8 at 1.8 s. The two scalings of 0.5 s fill the flight exactly.
void MakeNugStep3Layer::piecesJump()
{
    for (int a = 0; a < kPieces; ++a) {
        Node* inBag = piece(a);
        inBag->setVisible(true);
        inBag->setOpacity(0);
        Node* flying = bowlPiece(a + 1);
        Vec2 onto = PlinthHelper::getLocationPosByOtherNode(flying, inBag, Vec2(0.5f, 0.5f));
        flying->runAction(Sequence::create({
            DelayTime::create(kJumpApart * float(a)),
            Spawn::create({JumpTo::create(kJumpSeconds, onto, kJumpHeight, 1),
                           RotateTo::create(kJumpSeconds, float(std::rand() % 360)),
                           Sequence::create({ScaleTo::create(kGrowSeconds, kGrowScale),
                                             ScaleTo::create(kGrowSeconds, kLandScale)})}),
            CallFunc::create([this, a] { pieceLanded(a); }),
        }));
    }
}

void MakeNugStep3Layer::pieceLanded(int a)
{
    SoundPlayer::getInstance()->playEffect(kLandSound);
    piece(a)->runAction(FadeIn::create(kFadeSeconds));
    bowlPiece(a + 1)->runAction(FadeOut::create(kFadeSeconds));
    if (a == kZipArmingPiece) {
        zipReady();
    }
}

void MakeNugStep3Layer::zipReady()
{
    node("bowl")->runAction(MoveBy::create(kBowlLeaves, Vec2(kLeave, 0)));
    armZip();
}

void MakeNugStep3Layer::actionStart()
{
    auto* puff = dynamic_cast<Sprite*>(node("baggas"));
    if (!puff) {
        return;
    }
    puff->setVisible(true);
    auto* frames = Animation::create();
    for (int n : kPuffNumbers) {
        frames->addSpriteFrameWithFile(fmt::format(fmt::runtime(kPuffFrames), n));
    }
    frames->setDelayPerUnit(kPuffFrame);
    // A second start while the puff runs would lay a second loop over the first.
    puff->stopAllActions();
    puff->runAction(RepeatForever::create(Animate::create(frames)));
}

void MakeNugStep3Layer::actionOver()
{
    Node* puff = node("baggas");
    puff->setVisible(false);
    puff->stopAllActions();
}

// Stage 1 picks the suffix "1", and other values pick "ok". This also stops whatever the pieces
// are doing, so a glide home has to be started after this call, as shakeWon and dragWon do.
void MakeNugStep3Layer::checkChange(int stage)
{
    std::string suffix = stage == 1 ? "1" : "ok";
    for (int i = 0; i < kPieces; ++i) {
        if (auto* piece = dynamic_cast<Sprite*>(this->piece(i))) {
            piece->setTexture(fmt::format(fmt::runtime(kCoated), i, suffix));
            piece->stopAllActions();
        }
    }
}

void MakeNugStep3Layer::chickenMoveToOrgin()
{
    for (int i = 0; i < kPieces; ++i) {
        piece(i)->runAction(Spawn::create(
            {MoveTo::create(kHomeSeconds, resting[size_t(i)]), RotateBy::create(kHomeSeconds, kHomeTurn)}));
    }
}

// Each piece keeps to its own box in the bag; the boxes shrink from piece to piece, and the order of the clamps
// decides where a piece whose box is empty stays.
void MakeNugStep3Layer::movePieces(Vec2 by)
{
    // Piece 0 has k = 44 and may move within x 101 to 390 and y 44 to 465. Piece 8 has k = 204,
    // which puts its right limit at 434 - 204 = 230 and its left limit at 57 + 204 = 261; the left
    // clamp comes later and wins, so its x stays at 261.
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = this->piece(i);
        Vec2 p = piece->position() + by;
        float k = kBoxInset + kBoxStep * float(i);
        if (p.x >= kBoxRight - k) {
            p.x = kBoxRight - k;
        }
        if (p.x <= k + kBoxLeft) {
            p.x = k + kBoxLeft;
        }
        if (p.y >= kBoxTop - k) {
            p.y = kBoxTop - k;
        }
        if (p.y <= k) {
            p.y = k;
        }
        piece->setPosition(p);
    }
}

void MakeNugStep3Layer::shakeMoved(Vec2 by)
{
    movePieces(by);
}

void MakeNugStep3Layer::shakeSoundStarted()
{
    // While a puff started by shaking is running, further sounds neither restart it nor queue a
    // second puffDone.
    if (puffRunning) {
        return;
    }
    puffRunning = true;
    actionStart();
    ActionHelper::delayFunc(ZipBagLayer::kSoundReset, this, [this] { puffDone(); });
}

void MakeNugStep3Layer::puffDone()
{
    puffRunning = false;
    actionOver();
}

void MakeNugStep3Layer::mixedByShaking()
{
    // The equality changes the pictures at one count instead of on each later shake; it needs this
    // hook to be called when the count is exactly 70.
    if (shakeCount() == kShakesToStage1) {
        checkChange(1);
    }
}

void MakeNugStep3Layer::shakeWon()
{
    checkChange(2);
    actionOver();
    nextStep();
    chickenMoveToOrgin();
}

void MakeNugStep3Layer::dragStarted()
{
    actionStart();
}

void MakeNugStep3Layer::dragEnded()
{
    actionOver();
    chickenMoveToOrgin();
}

void MakeNugStep3Layer::dragSoundStarted()
{
    actionStart();
}

void MakeNugStep3Layer::bagDragged(Vec2 delta)
{
    log("{:f}  {:f}", delta.x, delta.y);
    movePieces(delta);
}

void MakeNugStep3Layer::mixedByDragging()
{
    if (dragCount() == kDragsToStage1) {
        checkChange(1);
    }
}

void MakeNugStep3Layer::dragWon()
{
    checkChange(2);
    actionOver();
    chickenMoveToOrgin();
    // The next step is requested 0.3 s into the pieces' glide of 0.5 s, whereas shakeWon requests
    // it at once.
    ActionHelper::delayFunc(kNextAfterDrag, this, [this] { nextStep(); });
}

void MakeNugStep3Layer::addCompoent()
{
    dragOnto(node("bowl"), node("machine_rotate"));
}

void MakeNugStep3Layer::leave()
{
    ScreenChanges::request("MakeNugStep3Layer.done");
}
