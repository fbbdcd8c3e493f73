/*
 * Takes the chicken pieces through batter and crumbs as a chain of callbacks: they jump from the
 * basket into the bowl, gain a batter coat while the spoon stirs, are scooped out, tipped onto the
 * tray, rubbed until crumbed and gathered up again. Each stage is started by the end of an
 * animation, a tap, a drop or a full counter, so the order lives in the callbacks and not in a
 * step switch. Every piece has three nodes, for basket, bowl and tray, which trade places through
 * visibility, while a coat child of rising opacity shows the progress. Physics bodies are attached
 * once things have landed, and the watches stop before the pieces are taken out again.
 */
#include "MakeNugStep5Layer.h"

#include "ContentCentre.h"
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
#include "particles/ParticleSystem.h"
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "render/Sprite.h"
#include "scene/Scene.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>

using namespace qe;

// A closed ring of points around (0, 0), about 160 units out on each side. The same list builds
// the bowl's physics edge and is given to the inBowl watch, so both work with one outline.
const std::vector<Vec2> MakeNugStep5Layer::bowlWall{
    {9.2f, 162.5f},     {68.3f, 150.1f},   {97.5f, 129.5f},   {126.9f, 94.9f},   {145.9f, 65.4f},
    {154.5f, 31.7f},    {154.0f, -4.5f},   {150.5f, -50.3f},  {134.1f, -90.3f},  {110.7f, -115.5f},
    {73.0f, -134.9f},   {45.1f, -152.7f},  {-4.5f, -159.7f},  {-56.7f, -151.3f}, {-96.9f, -137.2f},
    {-122.4f, -110.6f}, {-143.6f, -81.5f}, {-156.2f, -54.4f}, {-160.0f, -15.0f}, {-149.1f, 33.8f},
    {-133.5f, 68.8f},   {-115.6f, 96.6f},  {-70.1f, 134.5f},  {-45.7f, 154.4f},  {7.0f, 163.8f}};
const std::vector<Vec2> MakeNugStep5Layer::spoonEdge{
    {-24.3f, -24.8f},   {-58.5f, -51.1f},  {-84.7f, -67.4f},  {-92.6f, -100.9f}, {-103.6f, -121.9f},
    {-101.1f, -146.4f}, {-80.0f, -165.2f}, {-51.6f, -156.5f}, {-33.3f, -143.5f}, {-20.1f, -107.7f},
    {-9.6f, -79.6f},    {-7.1f, -46.7f},   {-7.1f, -37.2f}};
// Serves both as the tray's physics edge and as the outline for the onTray watch, like bowlWall
// does for the bowl.
const std::vector<Vec2> MakeNugStep5Layer::trayWall{
    {-200.2f, 135.0f},  {-151.7f, 143.7f},  {-89.4f, 142.4f},   {-21.2f, 139.8f},  {40.3f, 141.2f},
    {120.3f, 136.8f},   {180.8f, 138.0f},   {213.6f, 124.2f},   {218.2f, 49.9f},   {217.7f, 10.9f},
    {221.3f, -40.2f},   {220.6f, -80.0f},   {218.8f, -133.9f},  {189.3f, -153.0f}, {78.0f, -157.7f},
    {-139.4f, -157.2f}, {-203.3f, -151.5f}, {-224.2f, -123.1f}, {-220.6f, 110.0f}, {-202.3f, 134.9f}};

namespace {

const ClassRegistration<MakeNugStep5Layer> registration{"MakeNugStep5Layer"};
const RegistHelp listed("MakeNugStep5Layer", [] { return MakeNugStep5Layer::create(); });

const std::string kFolder = "stagedeck/PNG/Chicken_Nuggets/11-16/";
const std::string kBatterSound = "sound/general/add batter.mp3";
const std::string kRubSound = "sound/swipe.mp3";
const std::string kCrumbedParticles = "particles/decorateParticle.plist";

// Coats are found again by this tag and not through stored pointers, so no other child of a piece
// may use it.
constexpr int kCoatTag = 100;
constexpr int kPieceZOrder = 100;
constexpr float kBowlFlight = 0.9f;
constexpr float kBasketFlight = 0.9f;
constexpr float kShake = 5;
constexpr float kShakeSeconds = 0.05f;
constexpr float kPieceStagger = 0.2f;
constexpr float kJump = 1.0f;
constexpr float kJumpHeight = 100;
constexpr float kSwell = 1.2f;
// Half of a swell: growing and shrinking take 0.5 s each, which together fill the 1.0 s of kJump,
// so a piece is back at normal size when it lands.
constexpr float kSwellSeconds = 0.5f;
constexpr float kAway = 1000;
constexpr float kLeaves = 1.0f;
const Vec2 kSpoonParked{5000, 5000};
const PhysicsMaterial kWallMaterial{0, 0, 0};
const PhysicsMaterial kPieceMaterial{0.1f, 0.5f, 0.5f};
constexpr float kBorder = 3;
constexpr float kDamping = 5;
// A piece set back inside a wall lands a little more than its radius from it.
constexpr float kKeepMargin = MakeNugStep5Layer::kPieceRadius + 2;

constexpr float kScoopMove = 0.5f;
constexpr float kBowlLeaves = 0.5f;
constexpr float kTrayFlight = 0.9f;
const Vec2 kOverTray{0, 300};
constexpr float kTip = -100;
constexpr float kTipSeconds = 0.5f;
constexpr float kPourStagger = 0.1f;
// The tipped basket waits this long while the pieces fall. Piece i lands 0.1 * i + 0.5 s after the
// pour starts, so the last landing has to stay below 1.5 s, or the basket moves off with pieces
// still in flight.
constexpr float kPourRest = 1.5f;
constexpr float kWiggle = 17;
constexpr float kWiggleSeconds = 0.25f;
const Vec2 kBesideTray{100, 0};
const Vec2 kCarryBy{-300, 0};
constexpr float kCarrySeconds = 2.0f;
constexpr int kFirstCoatStandIn = 3;
constexpr float kSlideTick = 0.02f;

// Gravity is off because bowl and tray are seen from above: a piece should rest where it was
// pushed and not sink to the lower edge. The damping brings a pushed piece to a stop.
PhysicsBody* pieceBody()
{
    PhysicsBody* body = PhysicsBody::createCircle(MakeNugStep5Layer::kPieceRadius, kPieceMaterial);
    body->setGravityEnable(false);
    body->setLinearDamping(kDamping);
    return body;
}

// Gives whole degrees from 0 to 359.
float randomTurn()
{
    return float(std::rand() % 360);
}

// Takes twice the given seconds, and ends at scale 1 whatever the scale was before.
FiniteTimeAction* swell(float to, float seconds)
{
    return Sequence::create({ScaleTo::create(seconds, to), ScaleTo::create(seconds, 1.0f)});
}

// A node that is not a Sprite is left as it is, without any error.
void setPicture(Node* node, const std::string& file)
{
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setTexture(file);
    }
}

// The coat starts fully transparent and is a child of the piece, so it moves and turns with it.
// When the picture can't be loaded the result is null and nothing is added; the code that later
// raises the opacity looks the coat up by tag and skips a piece without one.
Sprite* addCoat(Node* piece, const std::string& file)
{
    Sprite* coat = Sprite::create(file);
    if (coat) {
        coat->setPosition(PlinthHelper::getNodeCenterLocal(piece));
        coat->setOpacity(0);
        piece->addChild(coat, 0, kCoatTag);
    }
    return coat;
}

} // namespace

bool MakeNugStep5Layer::init()
{
    if (!initStep(kSceneFile, {"bowl", "sifter", "salve", "spoon"})) {
        return false;
    }
    // Start position and basket spots are recorded before any animation runs, because the pieces
    // are later flown out of the basket and put back to exactly these places.
    basketStart = node("sifter")->position();
    for (int i = 0; i < kPieces; ++i) {
        bowlPiece(i)->setVisible(false);
        // The tray pieces already wear the battered picture, numbered _2, since they first appear
        // after the batter stage. The crumbed look, _3, comes later as a coat on top.
        setPicture(trayPiece(i), fmt::format("{}chicken{}_2.png", kFolder, i));
        trayPiece(i)->setVisible(false);
        basketSpots.push_back(basketPiece(i)->position());
    }
    Node* bowl = node("bowl");
    stir.buildBowl(bowl);
    auto* wash = dynamic_cast<Sprite*>(node("bowl_in"));
    // The wash picture is copied into the stirred contents and the original hidden, so that only
    // the copy shows. If bowl_in is no Sprite, nothing is copied and nothing is hidden.
    if (Sprite* copy = wash ? Sprite::createWithSpriteFrame(wash->spriteFrame()) : nullptr) {
        copy->setPosition(PlinthHelper::getNodeCenterLocal(stir.contents()));
        stir.contents()->addChild(copy);
        wash->setVisible(false);
    }
    return true;
}

void MakeNugStep5Layer::stepEntered()
{
    // The step may be entered without a running scene or physics world, so both are checked first.
    if (Scene* running = scene(); running && running->physicsWorld()) {
        running->physicsWorld()->setDebugDraw(false);
    }
}

Node* MakeNugStep5Layer::basketPiece(int i) const
{
    return node(fmt::format("chicken_{}", i));
}

Node* MakeNugStep5Layer::bowlPiece(int i) const
{
    return node(fmt::format("bowl_c_{}", i));
}

Node* MakeNugStep5Layer::trayPiece(int i) const
{
    return node(fmt::format("chicken_{}_0", i));
}

void MakeNugStep5Layer::showUI()
{
    Node* bowl = node("bowl");
    bowl->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // The bowl's place in the scene file is passed as the spot where the flight ends. The basket
    // follows only from the callback, after the bowl has arrived.
    ActionHelper::showEaseElastic(
        bowl, bowl->position(), ShowDirection::Left, [this] { bowlArrived(); }, kBowlFlight);
}

void MakeNugStep5Layer::bowlArrived()
{
    Node* basket = node("sifter");
    basket->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showEaseElastic(
        basket, basket->position(), ShowDirection::Right, [this] { basketArrived(); }, kBasketFlight);
}

void MakeNugStep5Layer::basketArrived()
{
    hintBob(node("sifter"));
    addCompoent();
}

void MakeNugStep5Layer::addCompoent()
{
    if (TouchNodeComponent* tap = tapOn(node("sifter"))) {
        tap->addListners(ComponentTouchBegan, [this](ZRComponent* tap, OperateListner*) {
            // One tap is enough. A second one would start the jumps again and hang another coat on
            // every bowl piece.
            tap->setEnabled(false);
            tipIntoBowl();
        });
    }
}

void MakeNugStep5Layer::tipIntoBowl()
{
    node("sifter")->runAction(ActionHelper::createShakeAction(kShake, kShakeSeconds));
    for (int i = 0; i < kPieces; ++i) {
        Node* target = bowlPiece(i);
        target->setLocalZOrder(kPieceZOrder);
        addCoat(target, fmt::format("{}chicken{}_2.png", kFolder, i));
        Node* piece = basketPiece(i);
        // The jumps are staggered by 0.2 s: piece 0 lands after 1.0 s, piece 2 after 0.4 + 1.0 =
        // 1.4 s. As all jumps last equally long, the piece with the highest index lands last,
        // which landInBowl() relies on.
        piece->runAction(Sequence::create({
            DelayTime::create(kPieceStagger * float(i)),
            Spawn::create(
                {JumpTo::create(kJump, centreFor(piece, target), kJumpHeight, 1), swell(kSwell, kSwellSeconds)}),
            CallFunc::create([this, i] { landInBowl(i); }),
        }));
    }
}

void MakeNugStep5Layer::landInBowl(int i)
{
    SoundPlayer::getInstance()->playEffect(kBatterSound);
    bowlPiece(i)->setVisible(true);
    Node* piece = basketPiece(i);
    // The basket piece hands over to the bowl piece that has just become visible. While hidden it
    // returns to its spot and takes the battered picture, ready for liftPieces() to fade it in.
    piece->setVisible(false);
    piece->setPosition(basketSpots[i]);
    setPicture(piece, fmt::format("{}chicken{}_2.png", kFolder, i));
    // Only the last landing goes on to the spoon, so stirring can't begin while pieces are still
    // in the air.
    if (i == kPieces - 1) {
        showSpoonOneCompoent();
        node("sifter")->runAction(MoveBy::create(kLeaves, Vec2(kAway, 0)));
    }
}

void MakeNugStep5Layer::showSpoonOneCompoent()
{
    StirSpoon::Stroke stroke{kBatterTick, nullptr, true};
    stir.bring(
        this, fingerPrompt.get(), node("spoon"), node("bowl"), stroke, [this](float dt) { updateOne(dt); },
        [this] { spoonArrived(); });
}

// The bodies are created only now, when the bowl is at rest and all pieces lie in it. From here
// the spoon's edge can push the pieces about and the bowl's edge holds them in.
void MakeNugStep5Layer::spoonArrived()
{
    Node* bowl = node("bowl");
    bowl->setPhysicsBody(PhysicsBody::createEdgePolygon(bowlWall, kWallMaterial, kBorder));
    node("spoon")->setPhysicsBody(PhysicsBody::createEdgePolygon(spoonEdge, kWallMaterial, kBorder));
    std::vector<Node*> pieces;
    for (int i = 0; i < kPieces; ++i) {
        bowlPiece(i)->setPhysicsBody(pieceBody());
        pieces.push_back(bowlPiece(i));
    }
    inBowl.watch(this, bowl, bowlWall, pieces, kKeepMargin);
}

void MakeNugStep5Layer::updateOne(float)
{
    // The value -1 marks the batter as finished. Without this check a late tick would compute -1 +
    // 1 = 0, make the coats transparent again and restart the count.
    if (batterCoat == -1) {
        return;
    }
    // One counter serves all pieces, so their coats thicken evenly. The cap makes the comparison
    // with kCoated below hit exactly.
    batterCoat = std::min(batterCoat + 1, kCoated);
    for (int i = 0; i < kPieces; ++i) {
        if (Node* coat = bowlPiece(i)->getChildByTag(kCoatTag)) {
            coat->setOpacity(uint8_t(batterCoat));
        }
    }
    if (batterCoat == kCoated) {
        battered();
    }
}

void MakeNugStep5Layer::battered()
{
    // Set first, so that any further tick returns at once and this method runs a single time.
    batterCoat = -1;
    stir.stopStroke();
    Node* spoon = node("spoon");
    if (Component* drag = spoon->getComponent("TouchMoveComponent")) {
        drag->setEnabled(false);
    }
    // Lifted out of the bowl, the spoon no longer sweeps the pieces along.
    if (PhysicsBody* body = spoon->physicsBody()) {
        body->setEnabled(false);
    }
    spoon->runAction(
        Sequence::create({MoveBy::create(kLeaves, Vec2(-kAway, 0)), Hide::create(), Place::create(kSpoonParked)}));
    // Cancels the slide of kAway made in landInBowl(), which brings the basket back to where it
    // stood. The drag is attached only when it has arrived.
    node("sifter")->runAction(Sequence::create({MoveBy::create(kLeaves, Vec2(-kAway, 0)), CallFunc::create([this] {
                                                    hintDrag(node("sifter"), node("bowl"));
                                                    sifterCompoent();
                                                })}));
}

void MakeNugStep5Layer::sifterCompoent()
{
    Node* basket = node("sifter");
    basket->setVisible(true);
    // Read after the basket has come back, since this is the place that scooped() and
    // tipOntoTray() return it to.
    basketStart = basket->position();
    dropBasketOnTray([this] { scoop(); });
}

void MakeNugStep5Layer::scoop()
{
    Node* basket = node("sifter");
    // The watch ends before the pieces are lifted, or it could set them back inside the bowl's
    // wall on their way out.
    inBowl.stop();
    // The basket reaches the bowl before liftPieces() runs, because the targets worked out there
    // depend on where the basket stands.
    basket->runAction(Sequence::create(
        {MoveTo::create(kScoopMove, centreFor(basket, node("bowl"))), CallFunc::create([this] { liftPieces(); })}));
}

// Cross-fades each pair: the bowl piece moves to its basket twin and fades out while the twin
// fades in over the same time.
void MakeNugStep5Layer::liftPieces()
{
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = basketPiece(i);
        // Made transparent before it is shown, otherwise the piece would flash at full opacity
        // before the fade.
        piece->setOpacity(0);
        piece->setVisible(true);
        piece->runAction(FadeIn::create(kScoopMove));
        // Lifted out, a piece leaves the bowl's physics.
        Node* wet = bowlPiece(i);
        if (PhysicsBody* body = wet->physicsBody()) {
            body->setEnabled(false);
        }
        FiniteTimeAction* lift =
            Spawn::create({MoveTo::create(kScoopMove, centreFor(wet, piece)), FadeOut::create(kScoopMove)});
        // All lifts take equally long, so a callback on one of them is enough to start scooped()
        // once.
        if (i == kPieces - 1) {
            wet->runAction(Sequence::create({lift, CallFunc::create([this] { scooped(); })}));
        } else {
            wet->runAction(lift);
        }
    }
}

void MakeNugStep5Layer::scooped()
{
    Node* basket = node("sifter");
    basket->runAction(
        Spawn::create({JumpTo::create(kJump, basketStart, kJumpHeight, 1), swell(kSwell, kSwellSeconds)}));
    node("bowl")->runAction(MoveBy::create(kBowlLeaves, Vec2(kAway, 0)));
    Node* tray = node("salve");
    tray->setVisible(true);
    ActionHelper::showEaseElastic(
        tray, tray->position(), ShowDirection::Left, [this] { trayArrived(); }, kTrayFlight);
}

void MakeNugStep5Layer::trayArrived()
{
    hintDrag(node("sifter"), node("salve"));
    // The tray gets its wall only after its flight, when it stands still.
    node("salve")->setPhysicsBody(PhysicsBody::createEdgePolygon(trayWall, kWallMaterial, kBorder));
    sifterTwoCompoent();
}

void MakeNugStep5Layer::sifterTwoCompoent()
{
    dropBasketOnTray([this] { tipOntoTray(); });
}

void MakeNugStep5Layer::tipOntoTray()
{
    Node* basket = node("sifter");
    // The order matters: the basket is tipped and shaken before the pieces leave it, and waits
    // until they are down. It is put back to basketStart while hidden, because pieceCrumbed()
    // later flies it in to the position it then has.
    basket->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kTipSeconds, centreFor(basket, node("salve")) + kOverTray),
                       RotateTo::create(kTipSeconds, kTip)}),
        ActionHelper::createShakeAction(kShake, kShakeSeconds),
        CallFunc::create([this] { pourOntoTray(); }),
        DelayTime::create(kPourRest),
        Spawn::create({MoveBy::create(kTipSeconds, Vec2(kAway, 0)), RotateTo::create(kTipSeconds, 0)}),
        Hide::create(),
        Place::create(basketStart),
    }));
}

void MakeNugStep5Layer::pourOntoTray()
{
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = basketPiece(i);
        piece->runAction(Sequence::create({
            DelayTime::create(kPourStagger * float(i)),
            Spawn::create({MoveTo::create(kTipSeconds, centreFor(piece, trayPiece(i))),
                           RotateBy::create(kTipSeconds, randomTurn())}),
            CallFunc::create([this, i] { landOnTray(i); }),
        }));
    }
}

void MakeNugStep5Layer::landOnTray(int i)
{
    Node* piece = basketPiece(i);
    piece->setVisible(false);
    piece->setPosition(basketSpots[i]);
    Node* onTray = trayPiece(i);
    onTray->setVisible(true);
    onTray->setPhysicsBody(pieceBody());
    // User data holds the rubbing progress of a tray piece: 0 when it lands, growing with each
    // drag move, and -1 once it is crumbed.
    onTray->setUserData(0);
    // The earlier pieces stop here. The watch and the rubbing need every tray piece to be visible
    // and to have its body, which holds only after the last landing.
    if (i < kPieces - 1) {
        return;
    }
    std::vector<Node*> pieces;
    for (int k = 0; k < kPieces; ++k) {
        pieces.push_back(trayPiece(k));
    }
    // The local node onTray hides the member of that name, so the watch has to be reached through
    // this.
    this->onTray.watch(this, node("salve"), trayWall, pieces, kKeepMargin);
    fingerPrompt->stopAllActions();
    fingerPrompt->setPosition(handPointAt(onTray));
    fingerPrompt->setVisible(true);
    // Moves 17 units left and 17 back, so the finger doesn't drift however long the loop runs.
    fingerPrompt->runAction(RepeatForever::create(Sequence::create(
        {MoveBy::create(kWiggleSeconds, Vec2(-kWiggle, 0)), MoveBy::create(kWiggleSeconds, Vec2(kWiggle, 0))})));
    chickenCompoent();
}

void MakeNugStep5Layer::chickenCompoent()
{
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = trayPiece(i);
        Sprite* coat = addCoat(piece, fmt::format("{}chicken{}_3.png", kFolder, i));
        if (coat && i == 0) {
            coat->setTexture(fmt::format("{}chicken{}_3.png", kFolder, kFirstCoatStandIn));
        }
        rub(piece);
    }
}

// Makes one tray piece draggable and turns the dragging into progress. The member latch is shared
// by all pieces: the first move of a stroke sets it and starts the sound loop, and standing still,
// lifting or cancelling clears it.
void MakeNugStep5Layer::rub(Node* piece)
{
    TouchMoveComponent* drag = TouchMoveComponent::create();
    if (!drag) {
        return;
    }
    piece->addComponent(drag);
    drag->setMoveType(MoveComponentType::FreeDrag);
    drag->setBrintTop(true);
    piece->setVisible(true);
    piece->setLocalZOrder(kPieceZOrder);
    latch = false;
    auto still = [this](ZRComponent*, OperateListner*) {
        latch = false;
        SoundPlayer::getInstance()->stopAllEffect();
    };
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    drag->addListners(ComponentTouchCancle, still);
    drag->addListners(ComponentTouchMoveStand, still);
    drag->addListners(ComponentTouchEnd, still);
    drag->addListners(ComponentTouchMove, [this, piece](ZRComponent*, OperateListner*) {
        stopPrompt();
        // Move events arrive in quick succession, and without the latch each of them would start
        // another sound loop.
        if (!latch) {
            latch = true;
            SoundPlayer::getInstance()->playEffectLoop(kRubSound);
        }
        Vec2 p = piece->position();
        // A free drag follows the finger anywhere, so the position is forced back into the tray's
        // range after each move.
        piece->setPosition(std::clamp(p.x, kTrayMinX, kTrayMaxX), std::clamp(p.y, kTrayMinY, kTrayMaxY));
        // A crumbed piece makes no more progress, so it can't be counted twice.
        if (piece->userData() == -1) {
            return;
        }
        piece->setUserData(piece->userData() + kRubStep);
        if (Node* coat = piece->getChildByTag(kCoatTag)) {
            // Limited before the narrowing cast: a progress of 260 would otherwise wrap to 4 and
            // make the coat nearly vanish.
            coat->setOpacity(uint8_t(std::min<intptr_t>(piece->userData(), 255)));
        }
        if (piece->userData() >= kRubbed) {
            pieceCrumbed(piece);
        }
    });
}

void MakeNugStep5Layer::pieceCrumbed(Node* piece)
{
    piece->getComponent("TouchMoveComponent")->setEnabled(false);
    piece->setUserData(-1);
    if (ParticleSystem* sparkle = ParticleSystem::create(kCrumbedParticles)) {
        sparkle->setPosition(PlinthHelper::getNodeCenterLocal(piece));
        piece->addChild(sparkle);
    }
    SoundPlayer::getInstance()->playEffect(doneSound);
    // Only the piece that brings the count to kPieces continues; the others end here with their
    // sparkle and sound.
    if (++piecesCrumbed < kPieces) {
        return;
    }
    SoundPlayer::getInstance()->stopAllEffect();
    Node* basket = node("sifter");
    basket->setVisible(true);
    ActionHelper::showEaseElastic(
        basket, basket->position(), ShowDirection::Left,
        [this] {
            hintDrag(node("sifter"), node("salve"));
            showSifterOver();
        },
        kBasketFlight);
}

void MakeNugStep5Layer::showSifterOver()
{
    dropBasketOnTray([this] { carryAway(); });
}

// The basket's drags all end on the tray's rectangle, taken where the tray stands in the scene file.
void MakeNugStep5Layer::dropBasketOnTray(Callback dropped)
{
    Node* basket = node("sifter");
    // Removes the tap or drag of the previous stage, so that a drop runs only the callback of the
    // current one.
    basket->removeAllComponents();
    dragOnto(basket, node("salve"), std::move(dropped));
}

void MakeNugStep5Layer::carryAway()
{
    Node* basket = node("sifter");
    // collect() starts the pieces flying while the basket is already being carried to the left.
    // Only when it is upright again and centred on the layer does collected() end the step.
    basket->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kTipSeconds, centreFor(basket, node("salve")) + kBesideTray),
                       RotateTo::create(kTipSeconds, kTip)}),
        CallFunc::create([this] { collect(); }),
        MoveBy::create(kCarrySeconds, kCarryBy),
        Spawn::create({MoveTo::create(kTipSeconds, centreFor(basket, this)), RotateTo::create(kTipSeconds, 0)}),
        CallFunc::create([this] { collected(); }),
    }));
}

void MakeNugStep5Layer::collect()
{
    // Stopped before the swap, as the tray pieces are hidden from here on. This is the member;
    // inside the loop the same name means the tray node.
    onTray.stop();
    for (int i = 0; i < kPieces; ++i) {
        Node* piece = basketPiece(i);
        Node* onTray = trayPiece(i);
        setPicture(piece, fmt::format("{}chicken{}_3.png", kFolder, i));
        // The basket piece, now with the crumbed picture, is laid exactly over its tray twin
        // before the two swap visibility, so the change isn't noticed. It then flies to its
        // recorded spot in the basket.
        piece->setPosition(centreFor(piece, onTray));
        onTray->setVisible(false);
        piece->setVisible(true);
        piece->runAction(Sequence::create({DelayTime::create(kPourStagger * float(i)),
                                           Spawn::create({MoveTo::create(kTipSeconds, basketSpots[i]),
                                                          RotateBy::create(kTipSeconds, randomTurn())})}));
    }
}

void MakeNugStep5Layer::collected()
{
    SoundPlayer::getInstance()->stopAllEffect();
    finish([] { ScreenChanges::request("MakeNugStep5Layer.done"); });
}

void MakeNugStep5Layer::moveCompoent()
{
    Node* basket = node("sifter");
    slideHeight = basket->positionY();
    for (int i = 0; i < kPieces; ++i) {
        if (!basketPiece(i)->getChildByTag(kCoatTag)) {
            addCoat(basketPiece(i), fmt::format("{}chicken{}_3.png", kFolder, i));
        }
    }
    TouchMoveComponent* drag = TouchMoveComponent::create();
    if (!drag) {
        return;
    }
    basket->addComponent(drag);
    drag->setMoveType(MoveComponentType::FreeDrag);
    drag->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
    drag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { slide(); });
    for (const std::string& end : {ComponentTouchMoveStand, ComponentTouchEnd, ComponentTouchCancle}) {
        drag->addListners(end, [this](ZRComponent*, OperateListner*) { stopSliding(); });
    }
}

void MakeNugStep5Layer::slide()
{
    Node* basket = node("sifter");
    basket->setPositionY(slideHeight);
    if (latch) {
        return;
    }
    latch = true;
    SoundPlayer::getInstance()->playEffectLoop(kRubSound);
    schedule([this](float dt) { updateTwo(dt); }, kSlideTick, "updateTwo");
}

void MakeNugStep5Layer::stopSliding()
{
    latch = false;
    SoundPlayer::getInstance()->stopAllEffect();
    unschedule("updateTwo");
}

void MakeNugStep5Layer::updateTwo(float)
{
    for (int i = 0; i < kPieces; ++i) {
        if (Node* coat = basketPiece(i)->getChildByTag(kCoatTag)) {
            // The sum is an int and is capped at 255 before the cast, so a full coat stays full
            // and doesn't wrap to 0.
            coat->setOpacity(uint8_t(std::min(255, coat->opacity() + 1)));
        }
    }
}
