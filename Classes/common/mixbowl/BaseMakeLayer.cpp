/*
 * Runs a mixing step from pouring to the finished mix. createDraOperate() counts the ingredients
 * and fallEnd() the poured ones; when the counts meet, showSpoon() brings in the spoon. The
 * spoon's single drag component then goes through stages: off while flying in, drawn to a target
 * for firstStirStage(), free for stir() and pauseStirring(), and off again in mixEnd(), which the
 * end of the mix pictures sets off. Parts are looked up by name, and many optional ones are
 * skipped when absent.
 */
#include "mixbowl/BaseMakeLayer.h"

#include "components/TouchAccleRoteComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "mixbowl/MaskedCopy.h"
#include "poses/FrameStatus.h"
#include "shapes/ZRRect.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "input/EventDispatcher.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/grid/GridAction.h"
#include "render/grid/NodeGrid.h"
#include "scene/Director.h"
#include "ui/Widget.h"

using namespace qe;

namespace {
constexpr float kBounceScale = 1.05f;
constexpr float kBounceSeconds = 0.17f;
constexpr float kSpoonDelay = 0.4f;
constexpr float kMixPosSeconds = 0.8f;
constexpr float kMixingPoseSeconds = 0.8f;
constexpr float kSpoonPoseSeconds = 0.2f;
constexpr float kAddPosSeconds = 0.6f;
constexpr float kTiltPoseSeconds = 0.3f;
constexpr float kSpoonIn = 1.1f;
constexpr float kLeave = 0.8f;
constexpr float kArcIn = 1.25f;
constexpr float kStandUp = 0.6f;
// While stirring, the rim lies at 501 and the spoon at 0 inside the stir area, so behind the rim,
// or at 502 outside it, in front.
constexpr int kRimWhileStirring = 501;
constexpr int kSpoonOverRim = 502;
constexpr int kBowlUpZ = 3;
constexpr float kClipThreshold = 0.5f;
constexpr float kHintAngle = 30;
constexpr float kHintTurn = 0.5f;
constexpr float kHintHold = 0.2f;
constexpr float kHintRest = 2.5f;
constexpr float kPromptPath = 1.0f;
constexpr float kPromptRest = 2.7f;
constexpr float kMixHintTurn = 90;
constexpr float kLiquidSeconds = 4.0f;
constexpr int kLiquidWaves = 8;
constexpr float kLiquidAmplitude = 7.0f;
constexpr float kMixingFade = 0.2f;
constexpr float kRoteAngle = 10;
constexpr float kRoteSeconds = 0.22f;
// Offsets of the two curve points from the hand's start: a hand at (500, 300) bends through (360,
// 430) and (170, 390).
const Vec2 kPromptBend1{-140, 130};
const Vec2 kPromptBend2{-330, 90};
const std::string kInner = "inner";

void forEachParticleSystem(Node* root, const std::function<void(ParticleSystem*)>& fn)
{
    PlinthHelper::visitAllNode(root, [&fn](Node* n) {
        if (auto* particles = dynamic_cast<ParticleSystem*>(n)) {
            fn(particles);
        }
    });
}

// The rectangle is measured once, at the call, and does not follow the node when it moves later.
ZRRect* worldRectOf(Node* node)
{
    return ZRRect::create(PlinthHelper::getNodeRectInWorld(node));
}
} // namespace

void BaseMakeLayer::setTouchInput(bool on)
{
    // This switches the Director's one dispatcher, so it reaches beyond this layer. hideThing()
    // switches it on again after its delay.
    Director::getInstance()->eventDispatcher()->setEnabled(on);
}

void BaseMakeLayer::onEnter()
{
    BaseStepLayer::onEnter();
    if (!studioLayer) {
        return;
    }
    gravityHint = node("gravityPrompt");
    forEachParticleSystem(studioLayer, [](ParticleSystem* particles) {
        particles->setPositionType(ParticlePositionType::Free);
        // Particle systems stay silent until something restarts them, as mixEnd() does with
        // resetSystem().
        particles->stopSystem();
    });
}

// The pose is searched in the studio layer's action under the node's own name. False means the
// node or the pose was not found and nothing was started.
bool BaseMakeLayer::toPose(const std::string& name, const std::string& animation, float seconds)
{
    Node* target = node(name);
    if (!target) {
        return false;
    }
    FrameStatus* pose = FrameStatus::create(name);
    pose->setSearchAction(studioLayer->getAction());
    FiniteTimeAction* action = pose->createAction(seconds, animation);
    if (!action) {
        return false;
    }
    target->runAction(action);
    return true;
}

// The bowl and its front rim are separate nodes, so both get the same pose for the same time and
// stay together. The results are ignored because a bowl may have no rim.
void BaseMakeLayer::bowlsToPose(const std::string& animation, float seconds)
{
    toPose("bowl", animation, seconds);
    toPose("bowlUp", animation, seconds);
}

DragFall* BaseMakeLayer::createDraOperate(Node* container)
{
    DragFall* fall = DragFall::create();
    if (node("bowlUp")) {
        // Slips the falling thing just behind the rim: with the rim at 3 it goes to 2. The
        // listener then switches itself off, so this happens once per ingredient, while the other
        // start listener stays active.
        fall->addListners(FallThingstartFall, [this](ZRComponent* c, OperateListner* listener) {
            if (Node* rim = node("bowlUp"); rim && c->owner()) {
                c->owner()->setLocalZOrder(rim->localZOrder() - 1);
            }
            listener->setEnable(false);
        });
    }
    fall->addListners(FallThingfallEnd, [this](ZRComponent* c, OperateListner* l) { fallEnd(c, l); });
    fall->addListners(FallThingstartFall, [this](ZRComponent* c, OperateListner* l) { startFall(c, l); });
    if (Node* limit = node("limit")) {
        fall->setTargetRect(PlinthHelper::getNodeRectInWorld(limit));
    }
    if (auto* drag = dynamic_cast<MoveHideShade*>(fall->getComponent("MoveHideShade"))) {
        // The drag component is reached through the fall, so a strong reference held in its
        // listener could keep the two alive in a ring.
        Weak<DragFall> weakFall(fall);
        drag->addListners(ComponentTouchMove, [this, weakFall](ZRComponent* c, OperateListner* l) {
            if (DragFall* f = weakFall.get()) {
                dragged(f, static_cast<MoveHideShade*>(c), l);
            }
        });
    }
    // Counted even when `container` is null. Create all ingredients before the last of those
    // already made is poured: with two made and both poured, the spoon comes, and a third made
    // afterwards is too late.
    ++ingredients;
    if (container) {
        container->addComponent(fall);
        fall->getFrameStatus()->setSearchAction(studioLayer->getAction());
    }
    return fall;
}

void BaseMakeLayer::dragged(DragFall* fall, MoveHideShade* drag, OperateListner* listener)
{
    if (!drag->checkInlimit()) {
        return;
    }
    stopPrompt();
    // Touch moves arrive in a stream; the tag check keeps a running hint from being started again
    // on each of them.
    if (fall->getNeedGravity() && gravityHint && !gravityHint->getActionByTag(kGravityHintTag)) {
        runGravityHint(fall);
    }
    moveToTarget(fall, listener);
}

void BaseMakeLayer::runGravityHint(DragFall* fall)
{
    // The hint leans the way the ingredient must be tilted. An end rotation of 45 gives 30 degrees
    // and a mirrored picture; a negative or zero one, or no tilt component, gives -30 and the
    // picture as drawn.
    auto* tilt = dynamic_cast<TouchAccleRoteComponent*>(fall->getComponent("TouchAccleRoteComponent"));
    bool positive = tilt && tilt->getEndRote() > 0;
    float angle = positive ? kHintAngle : -kHintAngle;
    gravityHint->setScaleX(positive ? -1 : 1);
    // One round shows the tilt twice and then rests hidden: 0.5 + 0.2 + 0.5 + 2.5 = 3.7 seconds.
    Action* hint = RepeatForever::create(Sequence::create(
        {Show::create(), RotateTo::create(0, 0), RotateTo::create(kHintTurn, angle), DelayTime::create(kHintHold),
         RotateTo::create(0, 0), RotateTo::create(kHintTurn, angle), Hide::create(), DelayTime::create(kHintRest)}));
    hint->setTag(kGravityHintTag);
    gravityHint->runAction(hint);
}

void BaseMakeLayer::moveToTarget(ZRComponent*, OperateListner*)
{
    // Called for many touch moves, but the bowl is tilted only on the first. fallEnd() clears the
    // flag for the next ingredient.
    if (!moving) {
        moving = true;
        layerScale();
    }
}

void BaseMakeLayer::startFall(ZRComponent* component, OperateListner*)
{
    auto* fall = dynamic_cast<DragFall*>(component);
    if (fall && fall->getNeedGravity() && gravityHint) {
        // The loop must stop before the node is hidden, or its next Show would bring the hint
        // back.
        gravityHint->stopAllActions();
        gravityHint->setVisible(false);
    }
}

void BaseMakeLayer::bounce(Node* bowl)
{
    // Ends at scale 1, so the bowl is expected to rest at that scale.
    if (bowl) {
        bowl->runAction(
            Sequence::create({ScaleTo::create(kBounceSeconds, kBounceScale), ScaleTo::create(kBounceSeconds, 1.0f)}));
    }
}

void BaseMakeLayer::fallEnd(ZRComponent*, OperateListner*)
{
    moving = false;
    stopPrompt();
    ++poured;
    studioLayer->playNodeSound("bowl");
    bounce(node("bowl"));
    bounce(node("bowlUp"));
    // Equality lets the spoon come at the pour that completes the count, not at each one.
    if (poured == ingredients) {
        // The bounce lasts 2 * 0.17 = 0.34 seconds, so after 0.4 it is over and does not run
        // against the pose.
        ActionHelper::delayFunc(kSpoonDelay, this, [this] {
            bowlsToPose("mixPos", kMixPosSeconds);
            showSpoon();
        });
    }
}

void BaseMakeLayer::showSpoon()
{
    Node* spoon = node("spoon");
    Node* mixLayer = node("mixLayer");
    // Both nodes are needed for stirring; without either one the step goes no further from here.
    if (!spoon || !mixLayer) {
        return;
    }
    // Made on the first call only, so a repeated call does not add a second end listener.
    if (!pictureChanger) {
        pictureChanger = TimerChangeComponent::create();
        pictureChanger->setFrameFile(mixPictures);
        pictureChanger->setDelayPerUnit(kSecondsPerMixPicture);
        mixLayer->addComponent(pictureChanger);
        pictureChanger->addListners(FrameChangeeEnd, [this](ZRComponent* c, OperateListner* l) { mixEnd(c, l); });
    }
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // The mix layer is moved inside a grid node so that the liquid effect bends it and nothing
    // else. The grid takes over its position and z order and the layer goes to (0, 0) within it,
    // so a layer at (300, 200) stays where it was.
    grid = NodeGrid::create();
    // Keeps the layer alive between leaving its old parent and joining the grid.
    Ref<Node> keep(mixLayer);
    Node* parent = mixLayer->parent();
    grid->setPosition(mixLayer->position());
    parent->addChild(grid, mixLayer->localZOrder());
    mixLayer->removeFromParentAndCleanup(false);
    mixLayer->setPosition(0, 0);
    grid->addChild(mixLayer);

    spoonDrag = MoveHideShade::create();
    if (Node* area = node("spoonLImit")) {
        spoonDrag->setTarget(worldRectOf(area));
    }
    spoonDrag->setCheckPoint(spoonCheckPoint);
    spoonDrag->setMoveType(MoveComponentType::DragToTarget);
    spoonDrag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner* l) { firstStirStage(l); });
    spoon->addComponent(spoonDrag);
    // Off during the fly-in, so that a touch and the entry action do not both move the spoon.
    // spoonArrived() switches it on.
    spoonDrag->setEnabled(false);
    ActionHelper::showBackInOut(
        spoon, spoon->position(), ShowDirection::Right, [this] { spoonArrived(); }, kSpoonIn);
    spoon->setVisible(true);
}

void BaseMakeLayer::spoonArrived()
{
    if (Node* hint = node("mixPrompt")) {
        hint->stopAllActions();
        hint->setVisible(true);
        // A quarter turn each second, so a full circle takes four seconds, until stir() stops it.
        hint->runAction(RepeatForever::create(RotateBy::create(1, kMixHintTurn)));
    }
    if (spoonDrag) {
        spoonDrag->setEnabled(true);
    }
}

// Answers the first move that reaches the target area, then turns its own listener off so that
// later moves go to stir() alone.
void BaseMakeLayer::firstStirStage(OperateListner* listener)
{
    if (!spoonDrag || !spoonDrag->checkInlimit()) {
        return;
    }
    Ref<OperateListner> first(listener);
    FrameStatus* pose = FrameStatus::create("spoon");
    pose->setSearchAction(studioLayer->getAction());
    FiniteTimeAction* toMixing = pose->createAction(kSpoonPoseSeconds, "mixing");
    // Without a "mixing" pose for the spoon there is nothing to wait for, so stirring is set up at
    // once and the drag stays on.
    if (!toMixing) {
        first->setEnable(false);
        setUpStirring();
        return;
    }
    // The drag rests while the pose moves the spoon, and setUpStirring() switches it on again. The
    // spoon needs 0.2 seconds and the bowl 0.8, so stirring can begin while the bowl is still
    // settling.
    spoonDrag->setEnabled(false);
    first->setEnable(false);
    bowlsToPose("mixing", kMixingPoseSeconds);
    node("spoon")->runAction(Sequence::create({toMixing, CallFunc::create([this] { setUpStirring(); })}));
}

void BaseMakeLayer::setUpStirring()
{
    spoonDrag->setEnabled(true);
    if (Node* rim = node("bowlUp")) {
        rim->setLocalZOrder(kRimWhileStirring);
    }
    spoonDrag->setBrintTop(false);
    if (Node* area = node("spoonLImit")) {
        // The area is measured again, because the rectangle made in showSpoon() holds its place
        // from that time.
        spoonDrag->setTarget(worldRectOf(area));
    }
    spoonDrag->setMoveType(MoveComponentType::FreeDrag);
    spoonDrag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { stir(); });
    // These three events are treated alike: whichever comes, mixing halts until the next move
    // inside the area.
    for (const std::string* event : {&ComponentTouchEnd, &ComponentTouchCancle, &ComponentTouchMoveStand}) {
        spoonDrag->addListners(*event, [this](ZRComponent*, OperateListner*) { pauseStirring(); });
    }
}

// Runs on each spoon move, so each part either starts once or just carries on. Progress is the
// running time of the picture changer, which goes on only while the spoon is in the area.
void BaseMakeLayer::stir()
{
    if (!spoonDrag->checkInlimit()) {
        leaveStirArea();
        return;
    }
    Node* spoon = node("spoon");
    // Z order 0 doubles as the mark for "spoon is in the bowl", so the change of look runs on
    // entry only. A spoon that already has z order 0 counts as inside, and this block is skipped.
    if (spoon->localZOrder() != 0) {
        spoon->setLocalZOrder(0);
        if (Node* mixingSpoon = spoon->getChildByName("mixing")) {
            // With cascading off, opacity 0 hides the spoon's own picture but leaves its "mixing"
            // child visible.
            spoon->setCascadeOpacityEnabled(false);
            spoon->setOpacity(0);
            mixingSpoon->setVisible(true);
        }
        if (Node* mixing = node("mixing")) {
            mixing->setVisible(true);
        }
        if (Node* mixing0 = node("mixing0")) {
            mixing0->setOpacity(0);
            mixing0->setVisible(true);
            // The second picture appears over the first: it waits 0.2 seconds and is fully in
            // after 0.4.
            mixing0->runAction(Sequence::create({DelayTime::create(kMixingFade), FadeIn::create(kMixingFade)}));
        }
    }
    if (grid) {
        // The waves are started by the first move; later moves resume what pauseStirring() paused,
        // so the waves do not jump back to their beginning.
        if (!grid->getActionByTag(kLiquidTag)) {
            Action* liquid =
                RepeatForever::create(Liquid::create(kLiquidSeconds, GridSize{4, 4}, kLiquidWaves, kLiquidAmplitude));
            liquid->setTag(kLiquidTag);
            grid->runAction(liquid);
        } else {
            grid->resume();
        }
    }
    spoonDrag->playSound();
    pictureChanger->start();
    if (mixAction) {
        Node* mixLayer = node("mixLayer");
        if (!mixLayer->getActionByTag(kMixActionTag)) {
            mixAction->setTag(kMixActionTag);
            mixLayer->runAction(mixAction);
        } else {
            mixLayer->resume();
        }
    }
    scaleBowl();
    if (Node* hint = node("mixPrompt")) {
        hint->stopAllActions();
        hint->setVisible(false);
    }
}

// Stops the mix pictures and gives the spoon its outside look. Sound, waves and `mixAction` run on
// until pauseStirring().
void BaseMakeLayer::leaveStirArea()
{
    if (pictureChanger) {
        pictureChanger->stop();
    }
    Node* spoon = node("spoon");
    // Only a spoon marked as inside is changed back, so calling this again, as pauseStirring()
    // does after the spoon has left, has no further effect on the look.
    if (spoon && spoon->localZOrder() == 0) {
        spoon->setLocalZOrder(kSpoonOverRim);
        spoon->setOpacity(255);
        if (Node* mixingSpoon = spoon->getChildByName("mixing")) {
            mixingSpoon->setVisible(false);
        }
        for (const char* name : {"mixing", "mixing0"}) {
            if (Node* mixing = node(name)) {
                mixing->setVisible(false);
            }
        }
    }
}

void BaseMakeLayer::pauseStirring()
{
    leaveStirArea();
    if (spoonDrag) {
        spoonDrag->stopSound();
    }
    scaleBackBowl();
    // Undoes the scaleBowl() of stir(); the actions below are paused, not removed, so that the
    // next move can continue them.
    if (mixAction) {
        node("mixLayer")->pause();
    }
    if (grid) {
        grid->pause();
    }
}

void BaseMakeLayer::mixEnd(ZRComponent*, OperateListner*)
{
    // Switched off first, so that no further move restarts what is stopped here.
    spoonDrag->setEnabled(false);
    if (grid) {
        grid->stopAllActions();
    }
    bowlsToPose("addPos", kAddPosSeconds);
    // The cast of a missing node gives null, so a scene without this effect simply goes on.
    if (auto* particles = dynamic_cast<ParticleSystem*>(node("mixEndPraticle"))) {
        particles->resetSystem();
        studioLayer->playNodeSound("mixEndPraticle");
    }
    ActionHelper::hide(node("spoon"), ShowDirection::Right, nullptr, true, kLeave);
}

void BaseMakeLayer::showBowl()
{
    Node* bowl = node("bowl");
    if (!bowl) {
        return;
    }
    // With a "noshade" child, the bowl's own picture is hidden during the flight and only the
    // children show. `arrived` brings it back once the bowl stands.
    Node* noShade = bowl->getChildByName("noshade");
    if (noShade) {
        bowl->setCascadeOpacityEnabled(false);
        bowl->setOpacity(0);
    }
    Weak<Node> keep(bowl);
    // `noShade` is captured only as a yes or no; the pointer is not followed after the flight.
    auto arrived = [keep, noShade] {
        if (noShade) {
            keep->setOpacity(255);
        }
    };
    // A bowl with a rim comes in as two nodes on the same kind of arc in the same time, without
    // turning, so the halves stay aligned.
    if (Node* rim = node("bowlUp")) {
        rim->setLocalZOrder(kBowlUpZ);
        ActionHelper::showBezier(bowl, bowl->position(), ShowDirection::Left, arrived, kArcIn);
        ActionHelper::showBezier(rim, rim->position(), ShowDirection::Left, nullptr, kArcIn);
        rim->setVisible(true);
    } else {
        ActionHelper::showBackInOut(bowl, bowl->position(), ShowDirection::Left, arrived, kSpoonIn);
        // A bowl in one piece rolls in: from 200 to 360 is a turn of 160 degrees that ends
        // upright, in the same 1.1 seconds as the flight.
        bowl->setRotation(200);
        bowl->runAction(EaseBackInOut::create(RotateTo::create(kSpoonIn, 360)));
    }
    bowl->setVisible(true);
}

void BaseMakeLayer::showNode(const std::string& name, ShowDirection direction, float delay)
{
    Node* target = node(name);
    if (!target) {
        return;
    }
    Weak<Node> keep(target);
    auto bringIn = [keep, direction] {
        SoundPlayer::getInstance()->playEffect(flyInSound);
        // The resting place is read when the flight starts, so a move made during the delay is
        // respected.
        ActionHelper::showBezier(keep.get(), keep->position(), direction, nullptr, kArcIn);
        keep->setVisible(true);
    };
    // A delay of practically zero runs within this call, so the node is already on its way when
    // showNode() returns.
    if (delay >= 0.0001f) {
        ActionHelper::delayFunc(delay, this, bringIn);
    } else {
        bringIn();
    }
}

void BaseMakeLayer::hideThing(Node* container, float delay)
{
    Weak<Node> keep(container);
    ActionHelper::delayFunc(delay, this, [this, keep] {
        // Touches come back only after the delay, so a caller that switched them off need not do
        // it itself.
        setTouchInput(true);
        Node* bowl = node("bowl");
        // The thing leaves on the side of the bowl where it stands: at x 200 with the bowl at 480
        // it goes left. At equal x, or without a bowl, it goes right.
        bool toLeft = bowl && keep->convertToWorldSpaceAR(Vec2(0, 0)).x < bowl->convertToWorldSpaceAR(Vec2(0, 0)).x;
        ShowDirection side = toLeft ? ShowDirection::Left : ShowDirection::Right;
        keep->runAction(RotateTo::create(kStandUp, 0));
        ActionHelper::hide(keep.get(), side, nullptr, true, kLeave);
        // A thing named "flour" takes a node named "flourbowl" with it, to the same side and in
        // the same time.
        if (Node* companion = node(keep->name() + "bowl")) {
            ActionHelper::hide(companion, side, nullptr, true, kLeave);
        }
    });
}

void BaseMakeLayer::changeNodeToClipping(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        makeMaskedCopy(dynamic_cast<Sprite*>(node(name)), kInner, kClipThreshold);
    }
}

void BaseMakeLayer::showAddPrompt()
{
    Node* hand = fingerPrompt;
    Node* bowl = node("bowl");
    if (!hand || !bowl) {
        return;
    }
    Vec2 start = hand->position();
    // The end point is the bowl's anchor, since (0.5, 0.5) has that meaning there. It is given in
    // the hand's parent space, like `start`, because the curve uses absolute positions.
    BezierConfig path{start + kPromptBend1, start + kPromptBend2,
                      PlinthHelper::getLocationPosByOtherNode(hand, bowl, Vec2(0.5f, 0.5f))};
    // Held weakly because the endless loop below can outlast this node.
    Weak<Node> down(node("down"));
    auto showDown = [down](bool on) {
        return CallFunc::create([down, on] {
            if (down) {
                down->setVisible(on);
            }
        });
    };
    hand->stopAllActions();
    hand->setVisible(true);
    // Each round lasts 1.0 + 2.7 = 3.7 seconds. Place is needed because the curve leaves the hand
    // at the bowl, and fading to 0 hides it during the rest.
    hand->runAction(RepeatForever::create(Sequence::create(
        {Place::create(start), showDown(true), FadeTo::create(0, 255), BezierTo::create(kPromptPath, path),
         showDown(false), FadeTo::create(0, 0), DelayTime::create(kPromptRest)})));
    if (down) {
        down->setVisible(true);
    }
}

void BaseMakeLayer::stopPrompt()
{
    BaseStepLayer::stopPrompt();
    // The lookup is made only when there is a studio layer, so this can be called without one.
    if (Node* down = studioLayer ? node("down") : nullptr) {
        down->setVisible(false);
    }
}

void BaseMakeLayer::touchEnd(Widget* widget)
{
    if (widget->name().find("rote") != std::string::npos) {
        // A quick second touch may catch the widget mid-swing, say at 6 degrees. Stopping and
        // setting it upright first keeps such leftovers from adding up.
        widget->stopAllActions();
        widget->setRotation(0);
        widget->runAction(ActionHelper::createRoteAction(kRoteAngle, kRoteSeconds));
    }
}

void BaseMakeLayer::layerScale()
{
    bowlsToPose("pouring", kTiltPoseSeconds);
}

void BaseMakeLayer::layerScaleBack()
{
    bowlsToPose("start", kTiltPoseSeconds);
}
