/*
 * Plays the loading scene as a chain in which each piece starts the next from its closing
 * callback: the last food calls in the logo, the landed logo fades in the caption, and the caption
 * starts the dots. The page turn hangs on a timer of its own, set in init(), and comes at its time
 * however far the chain has got. With the one food listed, the dots begin after about 0.8 + 1.0 +
 * 0.2 + 0.6 = 2.6 seconds. Pieces are set to scale or opacity 0 before they are made visible, so
 * none flashes up at full size.
 */
#include "LoadingLayer.h"

#include "ScreenChanges.h"
#include "StartOver.h"

#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const RegistHelp listed("LoadingLayer", [] { return LoadingLayer::create(); });

const std::string kPartsSound = "sound/general/loading_3.mp3";
constexpr float kFoodStagger = 0.2f;
constexpr float kFoodPop = 0.8f;
constexpr float kLogoJump = 1.0f;
constexpr float kLogoJumpHeight = 200;
constexpr float kCaptionWait = 0.2f;
constexpr float kCaptionFade = 0.6f;
constexpr int kDotCount = 3;
constexpr float kDotPop = 0.1f;
constexpr float kDotGap = 0.2f;
constexpr float kDotsHold = 0.5f;
constexpr float kDotsRest = 1.2f;
constexpr float kOldFoodStagger = 1.2f;
constexpr float kOldLogoFade = 0.5f;
constexpr float kBob = 10;
constexpr float kBobTime = 0.9f;

// The two moves are relative and opposite, so each round ends where it began and the node does not
// drift.
ActionInterval* bobForever()
{
    return RepeatForever::create(
        Sequence::create({MoveBy::create(kBobTime, Vec2(0, kBob)), MoveBy::create(kBobTime, Vec2(0, -kBob))}));
}

} // namespace

bool LoadingLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    if (Node* options = studioLayer->getNodeByName("optionlayer")) {
        // Whatever lies directly under this node starts hidden and is seen again only when a later
        // step makes it visible.
        for (const auto& child : options->children()) {
            child->setVisible(false);
        }
    }
    for (size_t i = 0; i < foods.size(); ++i) {
        Node* food = studioLayer->getNodeByName(foods[i]);
        // Food i waits i * 0.2 seconds, so a third entry in the list would start at 0.4.
        ActionHelper::delayFunc(i * kFoodStagger, food, [this, food, i] { popInFood(food, i); });
    }
    ActionHelper::delayFunc(kLoadingSeconds, this, [this] { enCallBack(); });
    return true;
}

LoadingLayer::~LoadingLayer()
{
    dots.clear();
}

void LoadingLayer::popInFood(Node* food, size_t index)
{
    // Every other food brings the sound: indexes 0, 2 and 4 would play it, 1 and 3 come in
    // silently.
    if (index % 2 == 0) {
        SoundPlayer::getInstance()->playEffect(flyInSound);
    }
    food->setScale(0);
    food->setVisible(true);
    // With a single entry, index 0 is also the last (0 + 1 == 1), so the logo follows the very
    // first pop.
    bool last = index + 1 == foods.size();
    food->runAction(
        Sequence::create({EaseBackOut::create(ScaleTo::create(kFoodPop, 1)), CallFunc::create([this, food, last] {
                              food->runAction(ActionHelper::getScaleBtnAction());
                              if (last) {
                                  jumpInLogo();
                              }
                          })}));
}

void LoadingLayer::jumpInLogo()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* logo = studioLayer->getNodeByName("logo");
    // The laid-out position is the landing point, so it has to be read before the logo is moved
    // down to y 0.
    Vec2 target = logo->position();
    logo->setPosition(target.x, 0);
    logo->setScale(0);
    logo->setVisible(true);
    // Growing and jumping both take one second, so the logo reaches full size just as it lands.
    logo->runAction(Sequence::create(
        {Spawn::create({ScaleTo::create(kLogoJump, 1), JumpTo::create(kLogoJump, target, kLogoJumpHeight, 1)}),
         CallFunc::create([this, logo] { landLogo(logo); })}));
}

void LoadingLayer::landLogo(Node* logo)
{
    logo->runAction(ActionHelper::getScaleBtnAction());
    Node* caption = studioLayer->getNodeByName("loading");
    caption->setOpacity(0);
    caption->setVisible(true);
    caption->runAction(Sequence::create(
        {DelayTime::create(kCaptionWait), FadeIn::create(kCaptionFade), CallFunc::create([this] { startDots(); })}));
}

void LoadingLayer::startDots()
{
    // Looks up dian0, dian1 and dian2. The list must be filled before the cycle is put together
    // from it.
    for (int i = 0; i < kDotCount; ++i) {
        dots.push_back(studioLayer->getNodeByName(fmt::format("dian{}", i)));
    }
    std::vector<FiniteTimeAction*> cycle;
    for (Node* dot : dots) {
        // A call takes up no time in the sequence, so the 0.1 second pop runs within the 0.2
        // second gap after it, and a dot is full-sized before the next one appears.
        cycle.push_back(CallFunc::create([dot] {
            dot->setVisible(true);
            dot->setScale(0);
            dot->runAction(ScaleTo::create(kDotPop, 1));
        }));
        cycle.push_back(DelayTime::create(kDotGap));
    }
    cycle.push_back(DelayTime::create(kDotsHold));
    cycle.push_back(CallFunc::create([this] {
        for (Node* dot : dots) {
            dot->setScale(0);
        }
    }));
    cycle.push_back(DelayTime::create(kDotsRest));
    // One round lasts about 3 * 0.2 + 0.5 + 1.2 = 2.3 seconds. It runs on the layer because it
    // drives all the dots together.
    runAction(RepeatForever::create(Sequence::create(cycle)));
}

void LoadingLayer::enCallBack()
{
    ScreenChanges::perform("LoadingLayer.done");
    StartOver::install();
}

void LoadingLayer::showFood(const std::string& name)
{
    const char* oldFoods[] = {"donut", "BBQ", "cupcake"};
    for (int order = 0; order < int(std::size(oldFoods)); ++order) {
        std::string food = oldFoods[order];
        ActionHelper::delayFunc(order * kOldFoodStagger, this, [this, food] { popInFoodParts(food); });
    }
    if (Node* logo = studioLayer->getNodeByName("logo")) {
        logo->setOpacity(0);
        logo->setVisible(true);
        logo->runAction(FadeIn::create(kOldLogoFade));
    }
}

void LoadingLayer::popInFoodParts(const std::string& food)
{
    for (int part = 0; part < kDotCount; ++part) {
        Node* node = studioLayer->getNodeByName(fmt::format("{}{}", food, part));
        if (!node) {
            continue;
        }
        bool third = part == kDotCount - 1;
        node->setScale(0);
        node->setVisible(true);
        auto* pop =
            Sequence::create({EaseBackOut::create(ScaleTo::create(kFoodPop, 1)), ActionHelper::getScaleBtnAction()});
        // The wrapping sequence puts the sound and the endless bob after the whole pop; a repeat
        // without end could not itself be a step with others behind it.
        if (third) {
            pop = Sequence::create({pop, CallFunc::create([node] {
                                        SoundPlayer::getInstance()->playEffect(kPartsSound);
                                        node->runAction(bobForever());
                                    })});
        }
        node->runAction(pop);
    }
}
