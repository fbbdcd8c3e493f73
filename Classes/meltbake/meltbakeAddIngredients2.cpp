/*
 * Runs this step as a chain in which the end of one stage opens the next. Entering brings in the
 * tray; startFall() plays a pour and closes its sequence by dispatching FallThingfallEnd, and
 * fallEnd() clears the container away and brings what comes next. mixEnd() counts the stirrings:
 * the first leads to the cheese, the second to the request for another screen. Scene nodes are
 * tied together by name, so a container "garlic" pours into "garlicInbowl". Touch input goes off
 * when a pour starts and comes back in sendAway().
 */
#include "meltbakeAddIngredients2.h"

#include "meltbakeFoodData.h"
#include "meltbakeMotions.h"

#include "ScreenChanges.h"
#include "components/TouchMoveComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "poses/FrameStatus.h"
#include "registry/MainScene.h"
#include "shapes/ZRRect.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "particles/ParticleSystem.h"
#include "render/TextureCache.h"

#include <cmath>
#include <fmt/format.h>
#include <string>
#include <vector>

using namespace qe;

namespace {
const RegistHelp listed("meltbakeAddIngredients2", [] { return meltbakeAddIngredients2::create(); });

// Where the "inner" picture slides to during a pour, in the coordinates of its parent.
const Vec2 kSpout{35.66f, 72.74f};
constexpr float kSpoutDelay = 0.5f;
constexpr float kSpoutSlide = 2.5f;
constexpr float kSmokeDelay = 2;
constexpr float kGlowBreath = 2;
constexpr uint8_t kGlowLow = 150;
constexpr float kTrayIn = 1.0f;
constexpr float kPourableDelay = 1;
constexpr float kHintSeconds = 0.8f;
const Vec2 kHintDown{-25, -25};
constexpr float kCreamZDelay = 0.4f;
constexpr float kPromptToPot = 1.3f;
// Has to cover the flight of the slices: the third starts at 2 * 0.7 / 3 = 0.47 s and flies for
// 0.7 s, so it lands at about 1.17 s. A larger kSliceSpread or kSliceFly needs a longer wait here,
// or the pour ends with butter still in the air.
constexpr float kButterWait = 1.2f;
constexpr float kSliceSpread = 0.7f;
constexpr float kSliceTurn = 0.5f;
constexpr float kSliceFly = 0.7f;
constexpr float kCreamWait = 0.8f;
constexpr float kOthersWait = 0.7f;
constexpr float kSettle = 2;
constexpr float kFillSeconds = 2.2f;
constexpr float kLeaveDelay = 0.6f;
constexpr float kWaterLeaveDelay = 0.8f;
constexpr float kLeave = 0.8f;
constexpr float kStandUp = 0.4f;
constexpr float kComeBack = 0.9f;
constexpr float kMixScaleBack = 0.4f;
constexpr float kToScoop = 1.5f;
constexpr int kCheeseZ = 10;
// Both lists stay above kLaterPictures, which copies their entries while the globals are being
// built; within one source file that runs from top to bottom.
const std::vector<std::string> kFirstMix = {"meltbake/PNG/4/mash1.png", "meltbake/PNG/4/mash2.png"};
const std::vector<std::string> kSecondMix = {"meltbake/PNG/4/mash3.png", "meltbake/PNG/4/mash4.png"};
// The stirrings' pictures and the steam's, made when they start: decoded ahead.
const std::vector<std::string> kLaterPictures = {kFirstMix[0], kFirstMix[1], kSecondMix[0], kSecondMix[1],
                                                 "particles/steam.png"};
constexpr int kSlices = 3;

Node* findBelow(Node* root, const std::string& name)
{
    return PlinthHelper::findNode_if(root, [&name](Node* n) { return n->name() == name; });
}

void restartParticles(Node* node)
{
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        particles->resetSystem();
    }
}
} // namespace

bool meltbakeAddIngredients2::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    meltbake::openScene(this, studioLayer, kSceneFile, fingerPrompt,
                        {"spoon", "cheese", "cream", "butter", "creambowl", "plate", "garlic"});
    TextureCache::getInstance()->preload(kLaterPictures);
    // The pictures of the first stirring; bringCheese() changes the list for the second.
    mixPictures = kFirstMix;
    if (Node* cheese = node("cheeseInbowl")) {
        cheese->setLocalZOrder(kCheeseZ);
    }
    return true;
}

void meltbakeAddIngredients2::onEnterTransitionDidFinish()
{
    BaseMakeLayer::onEnterTransitionDidFinish();
    changeNodeToClipping({"cheeseInner", "garlicInner"});
    ActionHelper::delayFunc(kSmokeDelay, this, [this] {
        if (Node* smoke = node("smoke")) {
            restartParticles(smoke);
            smoke->setLocalZOrder(1);
        }
    });
    // The looping stove sound changes hands: its id moves into this layer and the shared one goes
    // to -1, which leaves the id with a single holder.
    loopSoundId = meltbakeFoodData::fireSoundIndex;
    meltbakeFoodData::fireSoundIndex = -1;
    if (Node* glow = node("fireBack")) {
        // One breath takes 4 s: 2 s down to opacity 150 and 2 s back to full.
        glow->runAction(RepeatForever::create(
            Sequence::create({FadeTo::create(kGlowBreath, kGlowLow), FadeIn::create(kGlowBreath)})));
    }
    bringTray();
}

void meltbakeAddIngredients2::bringTray()
{
    // The position from the scene is the end of the slide, so it is read before showBackOut()
    // starts to move the node.
    for (const char* name : {"plate", "cream", "butter", "creambowl"}) {
        Node* n = node(name);
        ActionHelper::showBackOut(n, n->position(), ShowDirection::Bottom, nullptr, kTrayIn);
        n->setVisible(true);
    }
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // The wait equals kTrayIn, so the drags are attached when the slide is over and not to nodes
    // still on their way. makeCreamScoopable() also reads the cream's position, which has to be
    // the final one by then.
    ActionHelper::delayFunc(kPourableDelay, this, [this] {
        createDraOperate(node("butter"))->setNeedGravity(false);
        makeCreamScoopable();
    });
}

// The cream bears two drags that take turns. The pouring one is made now but stays disabled; the
// TouchMoveComponent watches for the scooping move within the world rectangle of "creambowl".
// get() switches the scooping one off and creamScooped() switches the pouring one on, so cream
// can't be poured before it has been scooped.
void meltbakeAddIngredients2::makeCreamScoopable()
{
    Node* cream = node("cream");
    DragFall* pour = createDraOperate(cream);
    pour->setNeedGravity(false);
    pour->setEnabled(false);
    TouchMoveComponent* drag = TouchMoveComponent::create();
    drag->setBrintTop(false);
    drag->setTarget(ZRRect::create(PlinthHelper::getNodeRectInWorld(node("creambowl"))));
    drag->addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner* l) { get(c, l); });
    cream->addComponent(drag);
    Vec2 at = cream->position();
    // The finger moves by (-25, -25), left and down, which is the direction get() accepts.
    ActionHelper::runMoveHideAction(fingerPrompt, at, at + kHintDown, kHintSeconds);
}

void meltbakeAddIngredients2::get(ZRComponent* component, OperateListner* listener)
{
    auto* drag = static_cast<TouchMoveComponent*>(component);
    Vec2 delta = listener->data.value<Vec2>();
    // Both signs are turned, so an angle strictly between 0 and 90 means left and down at once. A
    // move of (-3, -4) gives atan2(3, 4), about 37 degrees, and counts; (3, -4) gives about -37
    // and is ignored, as is a move straight down, which gives 0.
    float angle = std::atan2(-delta.x, -delta.y) * 180.0f / float(M_PI);
    if (!drag->checkInlimit() || !(angle > 0 && angle < 90)) {
        return;
    }
    stopPrompt();
    // Switched off at once: moves go on arriving while the finger is down, and a second match
    // would start the dip again.
    drag->setEnabled(false);
    Node* cream = node("cream");
    ActionHelper::delayFunc(kCreamZDelay, cream, [cream] { cream->setLocalZOrder(1); });
    FrameStatus* pose = FrameStatus::create("cream");
    pose->setSearchAction(studioLayer->getAction());
    Vec2 start = pose->searchPostion("start");
    // creamScooped() hangs at the end of the dip, so pouring opens only once the spoon has
    // finished moving.
    cream->runAction(
        Sequence::create({meltbake::dip(start, meltbake::kDipLow), CallFunc::create([this] { creamScooped(); })}));
    meltbake::showScooped(cream->getChildByName("creamInner"));
}

void meltbakeAddIngredients2::creamScooped()
{
    Node* cream = node("cream");
    if (auto* pour = dynamic_cast<DragFall*>(cream->getComponent("DragFall"))) {
        pour->setEnabled(true);
    }
    fingerPrompt->setVisible(true);
    ActionHelper::runBezierMoveHideAction(fingerPrompt, cream->position(), node("limit")->position(), kPromptToPot);
}

void meltbakeAddIngredients2::startFall(ZRComponent* component, OperateListner* listener)
{
    BaseMakeLayer::startFall(component, listener);
    Node* container = component->owner();
    Node* inPot = container ? node(container->name() + "Inbowl") : nullptr;
    // Without a matching picture there is no pour, and FallThingfallEnd is not sent from here.
    if (!inPot) {
        return;
    }
    // The callbacks belong to an action on inPot, so they hold the container and its component
    // weakly instead of keeping them alive.
    Weak<Node> keep(container);
    Weak<ZRComponent> pour(component);
    auto startPour = CallFunc::create([keep] {
        setTouchInput(false);
        if (Node* inner = findBelow(keep.get(), "inner")) {
            inner->stopAllActions();
            inner->runAction(Sequence::create(
                {DelayTime::create(kSpoutDelay), MoveTo::create(kSpoutSlide, kSpout), Hide::create()}));
        }
    });
    auto poured = CallFunc::create([pour] { pour->dispatcherEvent(FallThingfallEnd); });
    // The length of the action from pourOf() decides when the end of the pour is announced.
    inPot->runAction(Sequence::create({startPour, pourOf(container), poured}));
}

// Starts whatever moves on its own and returns an action that lasts as long as the pour: 1.2 s for
// butter, 0.8 s for cream, 0.7 + 2.2 = 2.9 s for the rest. startFall() runs that action on the
// picture in the pot, so the closing fade and scaling apply to it and not to the container.
FiniteTimeAction* meltbakeAddIngredients2::pourOf(Node* container)
{
    const std::string& name = container->name();
    Node* inPot = node(name + "Inbowl");
    if (name == "butter") {
        flyButterSlices(container);
        return DelayTime::create(kButterWait);
    }
    if (name == "cream") {
        if (Node* scooped = container->getChildByName("creamInner")) {
            // The centre of the pot's picture is turned into the scooped cream's own frame of
            // movement. On arrival the moving picture is hidden and the one in the pot shown in
            // its place, after the same 0.8 s that the pour lasts.
            Vec2 to = PlinthHelper::getLocationPosByOtherNode(scooped, inPot, Vec2(0.5f, 0.5f));
            Weak<Node> shown(inPot);
            scooped->runAction(Sequence::create({MoveTo::create(kCreamWait, to), Hide::create(),
                                                 CallFunc::create([shown] { shown->setVisible(true); })}));
        }
        return DelayTime::create(kCreamWait);
    }
    Weak<Node> settled(container->getChildByName("fallEnd"));
    return Sequence::create({DelayTime::create(kOthersWait), CallFunc::create([settled] {
                                 if (settled) {
                                     settled->runAction(FadeTo::create(kSettle, 255));
                                 }
                             }),
                             Spawn::create({FadeIn::create(kFillSeconds), ScaleTo::create(kFillSeconds, 1)})});
}

void meltbakeAddIngredients2::flyButterSlices(Node* butter)
{
    for (int i = 0; i < kSlices; ++i) {
        Node* slice = node(fmt::format("butter_plate_{}", i));
        // The first place has no number: for i = 0, 1, 2 the slices are butter_plate_0, _1 and _2
        // and the places butterInbowl, butterInbowl1 and butterInbowl2. A missing node skips just
        // that slice.
        Node* place = node(i == 0 ? std::string("butterInbowl") : fmt::format("butterInbowl{}", i));
        if (!slice || !place) {
            continue;
        }
        Vec2 to = PlinthHelper::getLocationPosByOtherNode(slice, place, Vec2(0.5f, 0.5f));
        Weak<Node> shown(place);
        Weak<Node> flown(slice);
        // The butter's own tilt is taken off the target angle: a place at 30 degrees with the
        // butter tilted by 50 asks for -20.
        slice->runAction(
            Sequence::create({DelayTime::create(float(i) * kSliceSpread / kSlices),
                              Spawn::create({RotateTo::create(kSliceTurn, place->rotation() - butter->rotation()),
                                             ScaleTo::create(kSliceTurn, place->scaleX(), place->scaleY()),
                                             MoveTo::create(kSliceFly, to)}),
                              CallFunc::create([flown, shown] {
                                  flown->setVisible(false);
                                  shown->setVisible(true);
                              })}));
    }
}

void meltbakeAddIngredients2::fallEnd(ZRComponent* component, OperateListner* listener)
{
    Node* container = component->owner();
    float d = container && container->name() == "water" ? kWaterLeaveDelay : kLeaveDelay;
    // Tested ahead of the base call, while the comparison with ingredients comes after it. The
    // base class handles the same pour in between, so moving either test across that call could
    // change which pour it answers to.
    if (poured == 1) {
        bringGarlic();
    }
    BaseMakeLayer::fallEnd(component, listener);
    if (container) {
        sendAway(container, d);
    }
    if (poured == ingredients) {
        Node* plate = node("plate");
        // The slide moves the plate, so its place is noted first and restored once the plate is
        // out of sight; bringCheese() uses that position as the end of the next slide in.
        Vec2 home = plate->position();
        ActionHelper::delayFunc(d, this, [plate, home] {
            ActionHelper::hide(
                plate, ShowDirection::Bottom,
                [plate, home] {
                    plate->setPosition(home);
                    plate->setVisible(false);
                },
                false, kLeave);
        });
    }
}

void meltbakeAddIngredients2::bringGarlic()
{
    Node* garlic = node("garlic");
    Weak<DragFall> pour(createDraOperate(garlic));
    pour->setNeedGravity(false);
    pour->setEnabled(false);
    Node* plate = node("plate");
    Vec2 home = plate->position();
    ActionHelper::delayFunc(kLeaveDelay, this, [this, plate, garlic, home, pour] {
        ActionHelper::hide(
            plate, ShowDirection::Bottom,
            [this, plate, garlic, home, pour] {
                SoundPlayer::getInstance()->playEffect(flyInSound);
                ActionHelper::showBackOut(plate, home, ShowDirection::Bottom, nullptr, kComeBack);
                ActionHelper::showBackOut(
                    garlic, garlic->position(), ShowDirection::Bottom, [pour] { pour->setEnabled(true); }, kComeBack);
                garlic->setVisible(true);
            },
            false, kLeave);
    });
}

void meltbakeAddIngredients2::sendAway(Node* container, float delay)
{
    Weak<Node> keep(container);
    // Input returns here, once the delay is over, while the container turns upright and slides
    // out. A companion named after it leaves too: "cream" takes "creambowl" along.
    ActionHelper::delayFunc(delay, this, [this, keep] {
        setTouchInput(true);
        keep->runAction(RotateTo::create(kStandUp, 0));
        ActionHelper::hide(keep.get(), ShowDirection::Right, nullptr, true, kLeave);
        if (Node* companion = node(keep->name() + "bowl")) {
            ActionHelper::hide(companion, ShowDirection::Right, nullptr, true, kLeave);
        }
    });
}

void meltbakeAddIngredients2::showSpoon()
{
    // The base call comes first because pictureChanger can be null before it: putSpoonAway()
    // clears the field after a stirring.
    BaseMakeLayer::showSpoon();
    if (pictureChanger) {
        pictureChanger->setDelayPerUnit(kSecondsPerPicture);
    }
}

void meltbakeAddIngredients2::mixEnd(ZRComponent*, OperateListner*)
{
    spoonDrag->setEnabled(false);
    if (grid) {
        grid->stopAllActions();
    }
    Node* mixLayer = node("mixLayer");
    // mixLayer goes back under the bowl before grid leaves the tree, so that removing grid can't
    // carry it off.
    PlinthHelper::reAddNode(mixLayer, node("bowl"));
    mixLayer->runAction(ScaleTo::create(kMixScaleBack, 1));
    for (const Ref<Node>& child : mixLayer->children()) {
        if (child->name() == "changing") {
            child->setName("");
        }
    }
    if (grid) {
        grid->removeFromParent();
        grid = nullptr;
    }
    ++mixCount;
    putSpoonAway();
    if (mixCount == 1) {
        bringCheese();
    } else if (mixCount == 2) {
        ActionHelper::delayFunc(kToScoop, this, [] { ScreenChanges::request("meltbakeAddIngredients2.done"); });
    }
}

void meltbakeAddIngredients2::putSpoonAway()
{
    Node* spoon = node("spoon");
    Vec2 home = spoon->position();
    // The components are detached and both fields cleared only when the spoon has left. That takes
    // 0.8 s, less than the 1 s bringCheese() waits before the cheese can be dragged, so the second
    // round finds the fields empty. Each pointer is handed to removeComponent() before it is
    // cleared.
    ActionHelper::hide(
        spoon, ShowDirection::Right,
        [this, spoon, home] {
            spoon->setPosition(home);
            spoon->setVisible(false);
            if (pictureChanger) {
                node("mixLayer")->removeComponent(pictureChanger.get());
            }
            if (spoonDrag) {
                spoon->removeComponent(spoonDrag.get());
            }
            pictureChanger = nullptr;
            spoonDrag = nullptr;
        },
        false, kLeave);
}

void meltbakeAddIngredients2::bringCheese()
{
    for (const char* name : {"plate", "cheese"}) {
        Node* n = node(name);
        ActionHelper::showBackOut(n, n->position(), ShowDirection::Bottom, nullptr, kTrayIn);
        n->setVisible(true);
    }
    ActionHelper::delayFunc(kPourableDelay, this, [this] { createDraOperate(node("cheese"))->setNeedGravity(false); });
    SoundPlayer::getInstance()->playEffect(flyInSound);
    mixPictures = kSecondMix;
}
