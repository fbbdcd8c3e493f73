/*
 * Lets the player press by dragging a spoon, with paused actions as the record of progress. The
 * entrance goes from the zoom to the colander to the spoon, one step starting the next;
 * spoonArrived then sets up the drag and six-second actions that are paused straight away. press
 * resumes them and holdPressing pauses them. When the one on pot_potatoes runs out, endPressing
 * closes the step and leads to the request for the next screen.
 */
#include "meltbakePressLayer.h"

#include "meltbakeFoodData.h"
#include "meltbakeMotions.h"

#include "ScreenChanges.h"
#include "components/TouchMoveComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "mixbowl/MaskedCopy.h"
#include "registry/MainScene.h"
#include "shapes/ZRRect.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "render/grid/NodeGrid.h"

#include <string>
#include <vector>

using namespace qe;

namespace {
const RegistHelp listed("meltbakePressLayer", [] { return meltbakePressLayer::create(); });
const ClassRegistration<meltbakePressLayer> registration{"meltbakePressLayer"};

const std::string kMash = "meltbake/PNG/3/mashedpotato0.png";
// The mash falling from the press, shown once the spoon presses: decoded ahead.
const std::vector<std::string> kLaterPictures = {kMash, "meltbake/PNG/3/mashedpotato1.png",
                                                 "meltbake/PNG/3/mashedpotato2.png"};
constexpr float kFireFrame = 0.25f;
constexpr float kArcIn = 1.25f;
constexpr float kColanderZoom = 1.4f;
constexpr float kSpoonIn = 0.9f;
const Vec2 kCheckPoint{0.1f, 0.1f};
constexpr float kSinkShare = 0.6f;
constexpr float kMashSquash = 0.6f;
constexpr float kMashGrow = 1.4f;
constexpr float kMashFrame = 0.4f;
constexpr float kClipThreshold = 0.1f;
constexpr float kLeave = 0.8f;
constexpr float kZoomOutDelay = 1;
} // namespace

bool meltbakePressLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    // Takes over the id of a loop started earlier, or -1 for none; mixEnd passes it on.
    loopSoundId = meltbakeFoodData::fireSoundIndex;
    meltbake::openScene(this, studioLayer, kSceneFile, fingerPrompt, {"colander", "fire", "spoon", "pot_potatoes"});
    TextureCache::getInstance()->preload(kLaterPictures);
    sinking = makeMaskedCopy(dynamic_cast<Sprite*>(node("colanderInner")), "colanderInner", kClipThreshold);
    return true;
}

void meltbakePressLayer::onEnter()
{
    BaseStepLayer::onEnter();
    if (Node* fire = node("fire")) {
        fire->runAction(RepeatForever::create(meltbake::pictures("meltbake/PNG/3/fire{}.png", {0, 1}, kFireFrame)));
    }
    meltbake::zoomIn(node("bg"), node("OpotionLayer"));
    // The delay equals the zoom's length, so the colander appears once the view has settled.
    ActionHelper::delayFunc(meltbake::kZoomSeconds, this, [this] { showColander(); });
}

void meltbakePressLayer::showColander()
{
    Node* colander = node("colander");
    colander->setVisible(true);
    // The scale is read before the enlargement, as the size to shrink back to during the flight.
    float s = colander->scale();
    ActionHelper::showBezier(colander, colander->position(), ShowDirection::Left, nullptr, kArcIn);
    colander->setScale(s * kColanderZoom);
    colander->runAction(ScaleTo::create(kArcIn, s));
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::delayFunc(kArcIn, this, [this] { showSpoon(); });
}

void meltbakePressLayer::showSpoon()
{
    Node* spoon = node("spoon");
    ActionHelper::showBackOut(
        spoon, spoon->position(), ShowDirection::Right, [this] { spoonArrived(); }, kSpoonIn);
    spoon->setVisible(true);
}

void meltbakePressLayer::spoonArrived()
{
    Node* spoon = node("spoon");
    TouchMoveComponent* drag = TouchMoveComponent::create();
    drag->setCheckPoint(kCheckPoint);
    // The area is measured in world space here, when the zoom is already over.
    drag->setTarget(ZRRect::create(PlinthHelper::getNodeRectInWorld(node("limit"))));
    spoon->addComponent(drag);
    spoonDrag = drag;

    if (sinking) {
        // The copy sinks by 60 % of its own height over the full pressing time: 200 points high
        // means 120 points down.
        float depth = sinking->contentSize().height * kSinkShare;
        sinking->runAction(Sequence::create({MoveBy::create(kPressSeconds, Vec2(0, -depth)), Hide::create()}));
        sinking->pause();
    }
    Node* inPot = node("pot_potatoes");
    // This action is the clock of the step. It advances while the node is resumed, so 2 s of
    // pressing, a break and 4 s more reach endPressing.
    inPot->runAction(
        Sequence::create({ScaleTo::create(kPressSeconds, 1), CallFunc::create([this] { endPressing(); })}));
    inPot->pause();

    Node* fallContainer = node("fallContainer");
    // The waves act on what is drawn below the NodeGrid, so the mash is a child of the grid and
    // not of the container.
    grid = NodeGrid::create();
    fallContainer->addChild(grid);
    mash = PlinthHelper::AddSprite(kMash, grid, PlinthHelper::getNodeCenterLocal(fallContainer));
    grid->setVisible(false);

    drag->addListners(ComponentTouchMove, [this](ZRComponent* c, OperateListner*) { press(c); });
    // A cancelled touch has to hold the progress just like a finished one, or the actions would
    // run on without a finger.
    for (const std::string* event : {&ComponentTouchEnd, &ComponentTouchCancle}) {
        drag->addListners(*event, [this](ZRComponent* c, OperateListner*) {
            c->stopSound();
            holdPressing();
        });
    }
}

void meltbakePressLayer::press(ZRComponent* component)
{
    auto* drag = static_cast<TouchMoveComponent*>(component);
    // A move outside the limit freezes the progress. A finger resting inside lets it run on, since
    // the resumed actions need no further moves.
    if (!drag->checkInlimit()) {
        holdPressing();
        return;
    }
    drag->playSound();
    // Moves come in a stream; the tag lets the first one start the fall and keeps later ones from
    // restarting it.
    if (!grid->getActionByTag(kWavesTag)) {
        grid->setVisible(true);
        Action* waves = RepeatForever::create(meltbake::mashWaves());
        waves->setTag(kWavesTag);
        grid->runAction(waves);
        if (mash) {
            mash->stopAllActions();
            // An earlier run may have stopped on a later picture, so the fall is set back to its
            // first one.
            mash->setTexture(TextureCache::getInstance()->addImage(kMash));
            mash->setScale(kMashSquash, 1);
            mash->runAction(ScaleTo::create(kMashGrow, 1));
            mash->runAction(meltbake::pictures("meltbake/PNG/3/mashedpotato{}.png", {0, 1, 2}, kMashFrame));
        }
    }
    Node* inPot = node("pot_potatoes");
    inPot->setVisible(true);
    if (sinking) {
        sinking->resume();
    }
    inPot->resume();
}

void meltbakePressLayer::holdPressing()
{
    if (sinking) {
        sinking->pause();
    }
    node("pot_potatoes")->pause();
    stopWaves();
}

void meltbakePressLayer::stopWaves()
{
    if (grid) {
        // Removing the tagged waves is what lets the next press start the falling mash afresh.
        grid->stopAllActions();
        grid->setVisible(false);
    }
}

void meltbakePressLayer::endPressing()
{
    spoonDrag->stopSound();
    // The drag is disabled before the waves stop, because another press would show the grid again.
    spoonDrag->setEnabled(false);
    stopWaves();
    mixEnd();
}

void meltbakePressLayer::mixEnd()
{
    ActionHelper::hide(node("colander"), ShowDirection::Right, nullptr, true, kLeave);
    // One second leaves time for the colander's exit of 0.8 s.
    ActionHelper::delayFunc(kZoomOutDelay, this, [this] {
        meltbake::zoomOut(node("bg"), node("OpotionLayer"));
        // The id goes to the store and the screen's own copy becomes -1, so the loop has one
        // holder while the screens change.
        meltbakeFoodData::fireSoundIndex = loopSoundId;
        loopSoundId = -1;
        ScreenChanges::request("meltbakePressLayer.done");
    });
}
