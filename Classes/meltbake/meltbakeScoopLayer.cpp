/*
 * Takes a spoon through two servings of mash onto a plate. The first round goes tap, dip, pull
 * upwards, next button, drag and pour; the second starts at scoopNext and goes from the dip to the
 * drag without the pull. Steps hand over through callbacks and delays, and the components on the
 * hand decide which touch counts at the moment. Both rounds share dragToPlate and pourFromSpoon,
 * which take the follow-up as a member pointer, and one spoonMash sprite, created in addMoveUp and
 * rescaled for the second round.
 */
#include "meltbakeScoopLayer.h"

#include "meltbakeMotions.h"

#include "ScreenChanges.h"
#include "components/TouchLineComonent.h"
#include "components/TouchMoveComponent.h"
#include "components/TouchNodeComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "mixbowl/MaskedCopy.h"
#include "poses/FrameStatus.h"
#include "registry/MainScene.h"
#include "shapes/ZRRect.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "input/EventDispatcher.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "render/grid/NodeGrid.h"
#include "scene/Director.h"
#include "ui/Widget.h"

#include <algorithm>

using namespace qe;

namespace {
const RegistHelp listed("meltbakeScoopLayer", [] { return meltbakeScoopLayer::create(); });
const ClassRegistration<meltbakeScoopLayer> registration{"meltbakeScoopLayer"};

const std::string kSpoonMash = "meltbake/PNG/5-6/mashdpotatoes2.png";
const std::string kLiftSound = "sound/lasi.mp3";
constexpr float kHandIn = 1.0f;
constexpr float kPlateIn = 0.9f;
constexpr float kNextIn = 1.1f;
constexpr float kHintSeconds = 0.8f;
const Vec2 kHintDown{-25, -25};
constexpr float kHintUp = 80;
constexpr float kPromptToPlate = 1.3f;
constexpr float kPotDropDelay = 0.6f;
constexpr float kPotDropSeconds = 0.4f;
const Vec2 kPotDrop{0, -45};
constexpr float kPoseSeconds = 0.6f;
// Where the mash hangs, as a share of its height. Its anchor, its placement and the stretch sums
// in addMoveUp and lift have to use the same value.
constexpr float kMashAnchorY = 0.74f;
const Vec2 kMashScale{0.9f, 0.21f};
constexpr float kTopMargin = 50;
constexpr float kMoveBackSeconds = 0.6f;
const Vec2 kMashBack{0.8f, 0.33f};
constexpr float kMashBackSeconds = 0.5f;
constexpr float kLeave = 0.8f;
constexpr float kPourSeconds = 5.6f;
constexpr float kRunOffSeconds = 2.4f;
constexpr float kHandRise = 350;
const Vec2 kMashStretched{0.9f, 1.5f};
// Equals kPourSeconds + kRunOffSeconds (5.6 + 2.4), so the portion is full just as the last mash
// leaves the spoon.
constexpr float kPortionGrow = 8;
constexpr float kNextScoopDelay = 0.5f;
const Vec2 kSecondDip{-80, 130};
const Vec2 kSecondDipLow{-15, -85};
constexpr float kSecondLiftDelay = 1;
const Vec2 kSecondMash{0.8f, 0.23f};
constexpr float kPortionGap = 40;
constexpr float kPlateJumpSeconds = 0.9f;
constexpr float kPlateGrow = 1.1f;
const Vec2 kPlateJump{0, 150};
constexpr float kPlateJumpHeight = 200;
constexpr float kToDecoration = 1.8f;
constexpr float kClipThreshold = 0.1f;
constexpr float kPotStencil = 0.95f;
} // namespace

bool meltbakeScoopLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    meltbake::openScene(this, studioLayer, kSceneFile, fingerPrompt, {"hand", "btn_next", "plate"});
    // The mash that hangs from the spoon once it dips: decoded ahead.
    TextureCache::getInstance()->preload({kSpoonMash});
    makeMaskedCopy(dynamic_cast<Sprite*>(node("pot_potatoes")), "pot_potatoes", kClipThreshold, kPotStencil);
    // Makes room for two portions: the first sits 40 points above its place in the scene, and
    // serveAgain puts the second 40 below the first, back at the original height.
    if (Node* portion = node("cheesyInPlate")) {
        portion->setPositionY(portion->positionY() + kPortionGap);
    }
    return true;
}

void meltbakeScoopLayer::onEnter()
{
    BaseStepLayer::onEnter();
    meltbake::zoomIn(node("bg"), node("OpotionLayer"));
    ActionHelper::delayFunc(meltbake::kZoomSeconds, this, [this] { showSpoon(); });
}

// Reads the position from the scene's own animation and not from the node, whose current position
// changes with drags and moves.
Vec2 meltbakeScoopLayer::posePosition(const std::string& name, const std::string& animation) const
{
    FrameStatus* pose = FrameStatus::create(name);
    pose->setSearchAction(studioLayer->getAction());
    return pose->searchPostion(animation);
}

void meltbakeScoopLayer::hintScoop()
{
    Vec2 at = node("hand")->position();
    ActionHelper::runMoveHideAction(fingerPrompt, at, at + kHintDown, kHintSeconds);
}

void meltbakeScoopLayer::showSpoon()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* hand = node("hand");
    ActionHelper::showBackOut(
        hand, hand->position(), ShowDirection::Right,
        [this, hand] {
            // The tap is added when the hand has arrived, so a touch during the flight cannot
            // start the dip.
            TouchNodeComponent* tap = TouchNodeComponent::create();
            tap->addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner*) { scoop(c); });
            hand->addComponent(tap);
            hintScoop();
        },
        kHandIn);
    hand->setVisible(true);
}

// Runs once per scoop, so the contents go down 45 points in the first round and 45 more in the
// second. The 0.6 s delay matches the one in showScooped, so the level falls as the spoon fills.
void meltbakeScoopLayer::potLevelDrops()
{
    meltbake::showScooped(node("onHand1"));
    if (Node* inPot = node("pot_potatoes")) {
        inPot->runAction(
            Sequence::create({DelayTime::create(kPotDropDelay), MoveBy::create(kPotDropSeconds, kPotDrop)}));
    }
}

void meltbakeScoopLayer::scoop(ZRComponent* tap)
{
    // Moves can repeat within one touch; disabling the tap at the first one keeps the dip from
    // being started again.
    tap->setEnabled(false);
    stopPrompt();
    Node* hand = node("hand");
    Vec2 g = posePosition("hand", "getPos");
    FrameStatus* pose = FrameStatus::create("hand");
    pose->setSearchAction(studioLayer->getAction());
    std::vector<FiniteTimeAction*> steps{meltbake::dip(g, meltbake::kDipLow)};
    // Without such an animation the return is left out and the pull is set up right after the dip.
    if (FiniteTimeAction* back = pose->createAction(kPoseSeconds, "getPos")) {
        steps.push_back(back);
    }
    steps.push_back(CallFunc::create([this] { addMoveUp(); }));
    hand->runAction(Sequence::create(steps));
    potLevelDrops();
}

// Sets up the pull: hangs the wobbling mash, gives the hand a component directed upwards and
// records the values that lift measures against.
void meltbakeScoopLayer::addMoveUp()
{
    Node* container = node("handContainer");
    Node* hand = node("hand");
    grid = NodeGrid::create();
    container->addChild(grid);
    spoonMash = PlinthHelper::AddSprite(kSpoonMash, grid, PlinthHelper::getNodeCenterLocal(container));
    if (spoonMash) {
        Size size = spoonMash->contentSize();
        // Anchor and position use the same share of the height, so later scaling stretches the
        // mash about the point where it hangs.
        spoonMash->setAnchorPoint(Vec2(0.5f, kMashAnchorY));
        spoonMash->setPosition(size.width / 2, size.height * kMashAnchorY);
        spoonMash->setScale(kMashScale.x, kMashScale.y);
    }
    grid->runAction(RepeatForever::create(meltbake::mashWaves()));

    TouchLineComonent* line = TouchLineComonent::create();
    line->setDirection(Vec2(0, 1));
    line->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner* l) { lift(l); });
    for (const std::string* event : {&ComponentTouchEnd, &ComponentTouchCancle}) {
        line->addListners(*event, [this](ZRComponent*, OperateListner*) { stopLiftSound(); });
    }
    hand->addComponent(line);

    Size visible = Director::getInstance()->visibleSize();
    // The ceiling lies 50 points under the top of the visible area. It is converted to the space
    // of the hand's parent because lift compares it with the hand's own position.
    liftTop = hand->parent()->convertToNodeSpace(Vec2(visible.width, visible.height - kTopMargin)).y;
    liftStart = hand->positionY();
    // The length of the mash below its anchor at the start, read after the scale is set: a height
    // of 200 gives 200 * 0.21 * 0.74 = 31.08.
    mashBase = spoonMash ? spoonMash->contentSize().height * spoonMash->scaleY() * kMashAnchorY : 0;
    Vec2 at = hand->position();
    fingerPrompt->setPosition(at);
    ActionHelper::runMoveHideAction(fingerPrompt, at, at + Vec2(0, kHintUp), kHintSeconds);
}

void meltbakeScoopLayer::stopLiftSound()
{
    SoundPlayer::getInstance()->stopEffectLoop(loopSoundId);
    // The value -1 marks that no loop is running, so the next upward move can start one.
    loopSoundId = -1;
}

void meltbakeScoopLayer::lift(OperateListner* listener)
{
    Node* hand = node("hand");
    Vec2 delta = listener->data.value<Vec2>();
    Vec2 to = hand->position() + delta;
    // The height is capped before the stretch is computed, so hand and mash stop together at
    // liftTop.
    to.y = std::min(to.y, liftTop);
    // At or below the starting height there is neither movement nor a new sound, which also keeps
    // the mash from shrinking under its first length.
    if (to.y <= liftStart) {
        return;
    }
    if (loopSoundId == -1 && delta.y > 0) {
        loopSoundId = SoundPlayer::getInstance()->playEffectLoop(kLiftSound);
    }
    hand->setPosition(to);
    if (spoonMash) {
        // The part below the anchor grows by exactly the rise. With a height of 200 and a rise of
        // 100, (100 + 31.08) / 148 gives a scale of about 0.89; a rise of 0 would give back 0.21.
        spoonMash->setScaleY((to.y - liftStart + mashBase) / (spoonMash->contentSize().height * kMashAnchorY));
    }
    if (to.y - liftStart > kLiftForNext) {
        stopPrompt();
        Node* next = node("btn_next");
        // Later moves find the button visible, so it does not fly in again.
        if (next && !next->isVisible()) {
            ActionHelper::showBackInOut(next, next->position(), ShowDirection::Right, nullptr, kNextIn);
            next->setVisible(true);
        }
    }
}

void meltbakeScoopLayer::touchEnd(Widget* widget)
{
    if (widget->name() != "btn_next") {
        return;
    }
    widget->setVisible(false);
    Node* hand = node("hand");
    // lift shows the button whenever it is hidden and the hand is high enough, so the pull has to
    // be switched off once the button has been used.
    if (Component* line = hand->getComponent("TouchLineComonent")) {
        line->setEnabled(false);
    }
    for (const char* name : {"hand", "pot"}) {
        FrameStatus* pose = FrameStatus::create(name);
        pose->setSearchAction(studioLayer->getAction());
        // A node without a moveBack animation stays where it is.
        if (FiniteTimeAction* back = pose->createAction(kMoveBackSeconds, "moveBack")) {
            node(name)->runAction(back);
        }
    }
    if (spoonMash) {
        spoonMash->runAction(ScaleTo::create(kMashBackSeconds, kMashBack.x, kMashBack.y));
    }
    ActionHelper::hide(node("oven"), ShowDirection::Right, nullptr, true, kLeave);
    ActionHelper::delayFunc(kLeave, this, [this] { showPlate(); });
}

void meltbakeScoopLayer::showPlate()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* plate = node("plate");
    // Dragging starts when the plate has arrived, with serve as the first round's follow-up.
    ActionHelper::showBackOut(
        plate, plate->position(), ShowDirection::Left, [this] { dragToPlate(&meltbakeScoopLayer::serve); }, kPlateIn);
    plate->setVisible(true);
}

// Lets the hand be dragged and calls served when the touch ends; the pointer is what separates the
// first serving from the second.
void meltbakeScoopLayer::dragToPlate(void (meltbakeScoopLayer::*served)(ZRComponent*))
{
    Node* hand = node("hand");
    TouchMoveComponent* drag = TouchMoveComponent::create();
    drag->setMoveType(MoveComponentType::DragToTarget);
    drag->setCheckPoint(hand->anchorPoint());
    drag->setTarget(ZRRect::create(PlinthHelper::getNodeRectInWorld(node("limit"))));
    drag->addListners(ComponentTouchEnd, [this, served](ZRComponent* c, OperateListner*) { (this->*served)(c); });
    hand->addComponent(drag);
    fingerPrompt->setVisible(true);
    ActionHelper::runBezierMoveHideAction(fingerPrompt, hand->position(), node("plate")->position(), kPromptToPlate);
}

// For 5.6 s the hand rises by 350 and the mash stretches, then the mash thins to nothing in 2.4 s.
// The portion grows during these 8 s, and the follow-up runs at 8.5 s. ScaleTo ends at 1, so the
// portion has to start smaller for the growth to be seen.
void meltbakeScoopLayer::pourFromSpoon(ZRComponent* drag, Node* portion, void (meltbakeScoopLayer::*then)())
{
    drag->setEnabled(false);
    stopPrompt();
    drag->playSound();
    if (Node* onSpoon = node("onHand1")) {
        onSpoon->runAction(Sequence::create(
            {DelayTime::create(kPourSeconds), ScaleTo::create(kRunOffSeconds, 0.25f, 1), Hide::create()}));
    }
    node("hand")->runAction(MoveBy::create(kPourSeconds, Vec2(0, kHandRise)));
    if (spoonMash) {
        spoonMash->runAction(Sequence::create({ScaleTo::create(kPourSeconds, kMashStretched.x, kMashStretched.y),
                                               ScaleTo::create(kRunOffSeconds, 0, kMashStretched.y)}));
    }
    // The callback comes 8 s later; the weak handle refers to the drag without holding it.
    Weak<ZRComponent> keep(drag);
    portion->runAction(FadeIn::create(kRunOffSeconds));
    // The sound is stopped before the follow-up runs, because scoopNext removes the hand's
    // components, this drag among them.
    portion->runAction(
        Sequence::create({ScaleTo::create(kPortionGrow, 1), CallFunc::create([keep] { keep->stopSound(); }),
                          DelayTime::create(kNextScoopDelay), CallFunc::create([this, then] { (this->*then)(); })}));
}

void meltbakeScoopLayer::serve(ZRComponent* drag)
{
    // The rise in pourFromSpoon is relative, so the hand is first put on a known point instead of
    // wherever the finger let go.
    node("hand")->setPosition(posePosition("hand", "getPos"));
    pourFromSpoon(drag, node("cheesyInPlate"), &meltbakeScoopLayer::scoopNext);
}

void meltbakeScoopLayer::scoopNext()
{
    Node* hand = node("hand");
    // Clears the old tap, line and drag from the first round, so touches on the hand go to the new
    // tap.
    hand->removeAllComponents();
    TouchNodeComponent* tap = TouchNodeComponent::create();
    tap->addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner*) { scoopAgain(c); });
    hand->addComponent(tap);
    hintScoop();
    hand->setVisible(true);
}

void meltbakeScoopLayer::scoopAgain(ZRComponent* tap)
{
    tap->setEnabled(false);
    stopPrompt();
    Node* hand = node("hand");
    // The point is worked out from the pot itself, which touchEnd may have moved. Measured from
    // it, the dip rises to (15, 20) and ends at (-15, -85).
    Vec2 b = PlinthHelper::getLocationPosByOtherNode(hand, node("pot"), Vec2(0.5f, 0.5f)) + kSecondDip;
    hand->runAction(meltbake::dip(b, kSecondDipLow));
    potLevelDrops();
    // The wait is as long as the dip, 0.4 + 0.6 s, so the drag starts with the spoon at its lowest
    // point.
    ActionHelper::delayFunc(kSecondLiftDelay, this, [this] {
        if (spoonMash) {
            // The first pour left the mash with zero width; without this it would stay unseen in
            // the second round.
            spoonMash->setScale(kSecondMash.x, kSecondMash.y);
        }
        addMoveUpNext();
    });
}

void meltbakeScoopLayer::addMoveUpNext()
{
    dragToPlate(&meltbakeScoopLayer::serveAgain);
}

void meltbakeScoopLayer::serveAgain(ZRComponent* drag)
{
    // The hand is lowered by the same 40 points as the second portion, so both pours start at the
    // same distance from their portion.
    node("hand")->setPosition(posePosition("hand", "getPos") - Vec2(0, kPortionGap));
    auto* first = dynamic_cast<Sprite*>(node("cheesyInPlate"));
    if (!first || !first->spriteFrame()) {
        return;
    }
    Sprite* second = Sprite::createWithSpriteFrame(first->spriteFrame());
    second->setPosition(first->position() - Vec2(0, kPortionGap));
    // Starts from nothing, since pourFromSpoon grows the portion to 1 and fades it in.
    second->setScale(0);
    second->setOpacity(0);
    second->setAnchorPoint(first->anchorPoint());
    first->parent()->addChild(second, first->localZOrder());
    pourFromSpoon(drag, second, &meltbakeScoopLayer::endAll);
}

void meltbakeScoopLayer::endAll()
{
    ActionHelper::hide(node("hand"), ShowDirection::Right, nullptr, true, kLeave);
    Node* plate = node("plate");
    // Growth and jump run side by side for 0.9 s, leaving the plate 150 points higher at a scale
    // of 1.1.
    plate->runAction(ScaleTo::create(kPlateJumpSeconds, kPlateGrow));
    plate->runAction(JumpTo::create(kPlateJumpSeconds, plate->position() + kPlateJump, kPlateJumpHeight, 1));
    // The request comes 2.7 s after this step begins: 0.9 s for the jump and 1.8 s with the served
    // plate on view.
    ActionHelper::delayFunc(kPlateJumpSeconds + kToDecoration, this,
                            [] { ScreenChanges::request("meltbakeScoopLayer.done"); });
}
