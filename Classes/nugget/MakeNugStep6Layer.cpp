/*
 * Drives the frying as a chain of callbacks: each flight, tap or finished action starts the next
 * stage, from the oven's arrival to the plate's last jump. A piece lives in two nodes matched by
 * index, a picture in the basket and a child of the pot that is made when the piece lands. User
 * data on these nodes is the shared state: the frying timer moves it on in the pot, the scoop
 * passes the piece to its basket picture, and the plate takes what that picture marks as scooped.
 * Pieces cook on separate timers, so the basket comes back for the first one done while others may
 * still fry.
 */
#include "MakeNugStep6Layer.h"

#include "ContentCentre.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"
#include "shapes/ZRRect.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<MakeNugStep6Layer> registration{"MakeNugStep6Layer"};
const RegistHelp listed("MakeNugStep6Layer", [] { return MakeNugStep6Layer::create(); });

const std::string kFolder = "stagedeck/PNG/Chicken_Nuggets/17-20/";
const std::string kKnobOn = kFolder + "btn1.png";
const std::string kFireSound = "sound/fire.mp3";
const std::string kFrySound = "sound/fry.mp3";
const std::string kBubble = "png/bubble.png";

constexpr float kOvenFlight = 1.25f;
constexpr float kPotFlight = 1.25f;
constexpr float kBasketFlight = 0.9f;
constexpr float kFireFade = 0.2f;
constexpr float kFlicker = 0.1f;
constexpr float kSmokeDelay = 0.3f;

// Added to the oil's centre to give the point the basket tips from, so the pieces fall from above
// the pot.
const Vec2 kOverOil{0, 400};
constexpr float kTip = -70;
constexpr float kTipSeconds = 0.5f;
constexpr float kPieceStagger = 0.2f;
constexpr float kJump = 0.5f;
constexpr float kJumpHeight = 100;
constexpr float kSplash = 1.6f;
constexpr float kInOilScale = 1.5f;
// Length of one half of the swell. Two halves of 0.25 s fill the 0.5 s of kJump, so a piece
// reaches its in-oil size just as it lands.
constexpr float kSplashSeconds = 0.25f;
constexpr float kAway = 1000;
constexpr float kLeaves = 0.5f;

constexpr int kBubbles = 20;
// Faint enough that the piece shows through its froth.
constexpr uint8_t kBubbleOpacity = 150;
// Multiplied by a random 0 to 4, which gives a bubble a pause of 0 to 0.04 s.
constexpr float kBubbleWait = 0.01f;
constexpr float kBubbleSwell = 1.2f;
constexpr float kBubbleShrink = 0.8f;
constexpr float kShake = 5;
constexpr float kShakeSeconds = 0.05f;

constexpr float kPlatingJump = 0.5f;
constexpr float kPlatingSwell = 1.2f;
constexpr float kPlateSwell = 1.4f;
constexpr float kBasketLeaves = 1.0f;

// The middle of `target`'s content box in the space of `parent`.
Vec2 centreInside(Node* parent, Node* target)
{
    return parent->convertToNodeSpace(target->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(target)));
}

// Takes twice `seconds`, once to reach `to` and once to reach `back`, so callers pass half the
// length of the jump it runs beside.
FiniteTimeAction* swell(float to, float back, float seconds)
{
    return Sequence::create({ScaleTo::create(seconds, to), ScaleTo::create(seconds, back)});
}

// Name of the piece in the pot, with an underscore. The basket's picture is chicken0 without one,
// and mixing the two up would find the wrong node. The name is also the key of the piece's frying
// timer.
std::string pieceName(int i)
{
    return fmt::format("chicken_{}", i);
}

} // namespace

bool MakeNugStep6Layer::init()
{
    if (!initStep(kSceneFile, {"plate_chicken", "oven", "pot", "pot_smoke", "oven_fire", "sifter", "plate_0", "plate_1",
                               "plate_2", "plate_3", "plate_4", "plate_5"})) {
        return false;
    }
    fryLoopId = kNoLoop;
    for (int i = 0; i < kPieces; ++i) {
        // Read while the pieces still lie in the basket. landInOil needs these spots to put the
        // pictures back after their jump has carried them off.
        basketSpots.push_back(basketPiece(i)->position());
    }
    return true;
}

Node* MakeNugStep6Layer::basketPiece(int i) const
{
    return node(fmt::format("chicken{}", i));
}

void MakeNugStep6Layer::showUI()
{
    Node* oven = node("oven");
    oven->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        oven, oven->position(), ShowDirection::Right, [this] { ovenArrived(); }, kOvenFlight);
}

void MakeNugStep6Layer::ovenArrived()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* knob = node("oven_on");
    hintBob(knob);
    if (TouchNodeComponent* tap = tapOn(knob)) {
        tap->addListners(ComponentTouchBegan, [this](ZRComponent* tap, OperateListner*) {
            // Switched off first, so a second tap can't light the stove again and start a second
            // chain of pot and basket.
            tap->setEnabled(false);
            stoveOn();
        });
    }
}

void MakeNugStep6Layer::stoveOn()
{
    studioLayer->changeNode("oven_on", kKnobOn);
    SoundPlayer::getInstance()->playEffectLoop(kFireSound);
    Node* fire = node("oven_fire");
    fire->setOpacity(0);
    fire->setVisible(true);
    // The two flame pictures are swapped once, not looped: 0.2 s of fade and two waits of 0.1 s
    // bring fireLit after about 0.4 s.
    fire->runAction(Sequence::create({
        FadeIn::create(kFireFade),
        CallFunc::create([this] { studioLayer->changeNode("oven_fire", kFolder + "fire1.png"); }),
        DelayTime::create(kFlicker),
        CallFunc::create([this] { studioLayer->changeNode("oven_fire", kFolder + "fire2.png"); }),
        DelayTime::create(kFlicker),
        CallFunc::create([this] { fireLit(); }),
    }));
}

void MakeNugStep6Layer::fireLit()
{
    node("oven_fire")->runAction(ActionHelper::createScaleAction());
    Node* pot = node("pot");
    pot->setVisible(true);
    ActionHelper::showBezier(
        pot, pot->position(), ShowDirection::Right, [this] { potArrived(); }, kPotFlight);
}

void MakeNugStep6Layer::potArrived()
{
    ActionHelper::delayFunc(kSmokeDelay, this, [this] {
        restartParticles(node("pot_smoke"));
        Node* basket = node("sifter");
        basket->setVisible(true);
        ActionHelper::showEaseElastic(
            basket, basket->position(), ShowDirection::Right, [this] { basketArrived(); }, kBasketFlight);
    });
}

void MakeNugStep6Layer::basketArrived()
{
    hintDrag(node("sifter"), node("pot_oil"));
    addCompoent();
}

void MakeNugStep6Layer::addCompoent()
{
    Node* basket = node("sifter");
    // Kept before the drag can move the basket, because the basket is put back here once it has
    // emptied and its second flight ends here.
    basketStart = basket->position();
    dragOnto(basket, node("pot"), [this] { tipIntoPot(); });
}

void MakeNugStep6Layer::tipIntoPot()
{
    Node* basket = node("sifter");
    basket->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kTipSeconds, centreFor(basket, node("pot_oil")) + kOverOil),
                       RotateTo::create(kTipSeconds, kTip)}),
        CallFunc::create([this] { jumpIntoOil(); }),
    }));
}

// Runs when the tipping has ended. The landing points are worked out once, and the pieces are
// moved in the basket's space, so the basket has to stay still until the last piece is down.
void MakeNugStep6Layer::jumpIntoOil()
{
    if (fryLoopId == kNoLoop) {
        fryLoopId = SoundPlayer::getInstance()->playEffectLoop(kFrySound);
    }
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = basketPiece(i);
        Node* spot = node(fmt::format("pot_pos{}", i));
        // Starts are 0.2 s apart: piece 0 lands after 0.5 s, piece 5 waits 1.0 s and lands after
        // 1.5 s.
        piece->runAction(Sequence::create({
            DelayTime::create(kPieceStagger * float(i)),
            Spawn::create({JumpTo::create(kJump, centreFor(piece, spot), kJumpHeight, 1),
                           swell(kSplash, kInOilScale, kSplashSeconds)}),
            CallFunc::create([this, i] { landInOil(i); }),
        }));
    }
}

void MakeNugStep6Layer::landInOil(int i)
{
    // jumpIntoOil has normally started the loop by now. The test against kNoLoop keeps six
    // landings from starting six loops and losing the earlier ids.
    if (fryLoopId == kNoLoop) {
        fryLoopId = SoundPlayer::getInstance()->playEffectLoop(kFrySound);
    }
    Node* carried = basketPiece(i);
    // The basket's picture is hidden, returned to its spot and given its picture 6 while nobody
    // sees it, so overSpot merely has to show it again.
    carried->setVisible(false);
    carried->setPosition(basketSpots[i]);
    if (auto* sprite = dynamic_cast<Sprite*>(carried)) {
        sprite->setTexture(fmt::format("{}chicken{}_6.png", kFolder, i));
    }
    Node* pot = node("pot");
    if (Sprite* piece = Sprite::create(fmt::format("{}chicken{}_{}.png", kFolder, i, kInOil))) {
        piece->setPosition(centreInside(pot, node(fmt::format("pot_pos{}", i))));
        pot->addChild(piece, 0, 100 * i);
        // Name and user data must be set before addCheeseCompoent, which uses the name as the
        // timer's key, and before the first tick, which counts on from the stage stored here.
        piece->setName(pieceName(i));
        piece->setUserData(kInOil);
        addCheeseCompoent(piece, i);
    }
    // The stagger makes the highest index land last, so the basket leaves with no piece still in
    // the air. Once hidden it is turned upright and put back at its start, ready for the second
    // flight.
    if (i == kPieces - 1) {
        Node* basket = node("sifter");
        basket->runAction(Sequence::create({MoveBy::create(kLeaves, Vec2(kAway, 0)), Hide::create(),
                                            RotateTo::create(0, 0), Place::create(basketStart)}));
    }
}

void MakeNugStep6Layer::addCheeseCompoent(Sprite* piece, int i)
{
    Size size = piece->contentSize();
    for (int b = 0; b < kBubbles; ++b) {
        Sprite* bubble = Sprite::create(kBubble);
        if (!bubble) {
            continue;
        }
        // The max keeps the remainder from dividing by zero when the picture is less than one unit
        // wide or high.
        bubble->setPosition(float(std::rand() % std::max(1, int(size.width))),
                            float(std::rand() % std::max(1, int(size.height))));
        bubble->setOpacity(kBubbleOpacity);
        piece->addChild(bubble);
        // The random wait is drawn once per bubble and repeated in each round, so bubbles with
        // different waits drift out of step instead of pulsing together.
        bubble->runAction(RepeatForever::create(Sequence::create({
            DelayTime::create(float(std::rand() % 5) * kBubbleWait),
            ScaleTo::create(0.15f, kBubbleSwell),
            ScaleTo::create(0.25f, kBubbleShrink),
        })));
    }
    schedule([this, piece, i](float) { fryTick(piece, i); }, kFryTick, piece->name());
}

// Stage 3 is set on landing. The first tick shows picture 4 and the second picture 5; the third
// finds 6 past kLastShade and marks the piece ready, about 13.5 s after it landed.
void MakeNugStep6Layer::fryTick(Sprite* piece, int i)
{
    int stage = int(piece->userData()) + 1;
    if (stage <= kLastShade) {
        piece->setTexture(fmt::format("{}chicken{}_{}.png", kFolder, i, stage));
        piece->setUserData(stage);
        return;
    }
    // The first piece done brings the basket back. Without the flag each later piece would replace
    // the basket's drag and fly it in again, perhaps out of the player's hand.
    if (!armed) {
        armed = true;
        sifterCompoent();
    }
    stopPrompt();
    unschedule(piece->name());
    piece->runAction(RepeatForever::create(ActionHelper::createShakeAction(kShake, kShakeSeconds)));
    piece->setUserData(kReady);
}

void MakeNugStep6Layer::sifterCompoent()
{
    Node* basket = node("sifter");
    // Drops the drag that tipped the pieces in, so that pulling the basket over the pot now scoops
    // instead of tipping again.
    basket->removeAllComponents();
    basket->setVisible(true);
    Node* plate = node("plate_chicken");
    plate->setVisible(true);
    TouchMoveComponent* drag = TouchMoveComponent::create();
    if (!drag) {
        return;
    }
    basket->addComponent(drag);
    drag->setMoveType(MoveComponentType::TrackTargets);
    drag->setCheckPoint(Vec2(kScoopX, kScoopY));
    drag->setBrintTop(true);
    std::vector<ZRPolygon*> targets;
    for (int i = 0; i < kPieces; ++i) {
        // Order matters: targets 0 to 5 are the spots in the pot and target 6 is the plate, and
        // the listener below tells them apart by that index. The plate is measured at rest, before
        // its flight starts.
        targets.push_back(ZRRect::create(PlinthHelper::getNodeRectInWorld(node(fmt::format("pot_pos{}", i)))));
    }
    targets.push_back(ZRRect::create(PlinthHelper::getNodeRectInWorld(plate)));
    drag->setTargets(targets);
    ActionHelper::showBezier(basket, basket->position(), ShowDirection::Right, nullptr, kPotFlight);
    ActionHelper::showBezier(plate, plate->position(), ShowDirection::Left, nullptr, kPotFlight);
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) {
        stopPrompt();
        // Ends the flight if the basket is caught on its way in, as the flight would otherwise
        // pull against the finger.
        node("sifter")->stopAllActions();
    });
    drag->addListners(ComponentTouchEnd, [](ZRComponent*, OperateListner*) { log("ComponentTouchEnd"); });
    drag->addListners(ComponentTouchMoveInRect, [this](ZRComponent*, OperateListner* event) {
        int c = event->data.value<int>();
        log("{}", c);
        stopPrompt();
        if (c >= 0 && c < kPieces) {
            overSpot(c);
        } else if (c == kPieces) {
            overPlate();
        }
    });
}

// Only a piece that is done comes out of the oil.
void MakeNugStep6Layer::overSpot(int c)
{
    bool taken = false;
    for (const Ref<Node>& child : node("pot")->children()) {
        // Passing over the spot again does nothing, because the piece is then marked kScooped and
        // no longer kReady. Its bubbles are its children and vanish with it.
        if (child->name() == pieceName(c) && child->userData() == kReady) {
            child->setUserData(kScooped);
            child->setVisible(false);
            taken = true;
        }
    }
    if (taken) {
        Node* carried = basketPiece(c);
        carried->setVisible(true);
        carried->setTag(c);
        carried->setUserData(kScooped);
    }
}

void MakeNugStep6Layer::overPlate()
{
    // Gathers first and changes afterwards. Several pieces can come off in one visit, and ones
    // already plated are skipped because their mark is no longer kScooped.
    std::vector<Node*> carried;
    for (const Ref<Node>& child : node("sifter")->children()) {
        if (child->userData() == kScooped && child->isVisible()) {
            carried.push_back(child.get());
        }
    }
    for (Node* piece : carried) {
        piece->setUserData(kReady);
        piece->setVisible(false);
        // Spots on the plate fill in order of arrival, not by piece number: if piece 4 comes first
        // it gets k = 0 and lands on plate_0.
        int k = piecesPlated++;
        // The sixth piece starts the ending before its own flight is set up. The basket takes 1.0
        // s to leave and the copy 0.5 s to land, so the piece is down before the plate moves.
        if (piecesPlated == kPieces) {
            allPlated();
        }
        plate(piece, k);
    }
}

// The copy flies from where the piece is seen in the basket to its spot on the plate.
void MakeNugStep6Layer::plate(Node* carried, int k)
{
    auto* picture = dynamic_cast<Sprite*>(carried);
    Sprite* copy = picture ? Sprite::createWithSpriteFrame(picture->spriteFrame()) : nullptr;
    if (!copy) {
        return;
    }
    Vec2 seen = carried->parent()->convertToWorldSpace(carried->position());
    copy->setPosition(studioLayer->convertToNodeSpace(seen));
    studioLayer->addChild(copy);
    Node* spot = node(fmt::format("plate_{}", k));
    Node* dish = node("plate_chicken");
    Vec2 landing = centreFor(node("sifter"), spot);
    copy->runAction(Sequence::create({
        Spawn::create(
            {JumpTo::create(kPlatingJump, landing, kJumpHeight, 1), swell(kPlatingSwell, 1.0f, kPlatingJump / 2)}),
        Hide::create(),
        CallFunc::create([copy, dish, spot] {
            // The flown copy belongs to the studio layer and would stay behind, so a second sprite
            // is made as a child of the plate and travels with it in leave.
            if (Sprite* onPlate = Sprite::createWithSpriteFrame(copy->spriteFrame())) {
                onPlate->setPosition(centreInside(dish, spot));
                dish->addChild(onPlate);
            }
        }),
    }));
}

void MakeNugStep6Layer::allPlated()
{
    SoundPlayer* sound = SoundPlayer::getInstance();
    sound->stopEffectLoop(fryLoopId);
    // The fire loop's id was not kept, so it is this call that ends it, along with any other
    // effect still playing.
    sound->stopAllEffect();
    Node* basket = node("sifter");
    basket->getComponent("TouchMoveComponent")->setEnabled(false);
    basket->runAction(
        Sequence::create({MoveBy::create(kBasketLeaves, Vec2(kAway, 0)), CallFunc::create([this] { leave(); })}));
}

void MakeNugStep6Layer::leave()
{
    Node* dish = node("plate_chicken");
    dish->runAction(Sequence::create({
        Spawn::create({JumpTo::create(kPlatingJump, centreFor(dish, this), kJumpHeight, 1),
                       swell(kPlateSwell, 1.0f, kPlatingJump / 2)}),
        CallFunc::create([this] { platedFinish(); }),
    }));
}

void MakeNugStep6Layer::platedFinish()
{
    SoundPlayer::getInstance()->stopAllEffect();
    finish([] {
        SoundPlayer::getInstance()->stopAllEffect();
        ScreenChanges::request("MakeNugStep6Layer.done");
    });
}
