/*
 * Plays the entrance of a title screen as a chain of timed steps and answers its play button. init
 * loads the scene and hides what will fly in; once the transition has finished, delayed calls
 * bring in the food, the light and the logo, the logo step schedules the buttons, and the play
 * button's arrival starts the idle motion. The steps read resting positions from the scene nodes,
 * so a node has to be at rest before its step moves it.
 */
#include "meltbakeHomeLayer.h"

#include "PrivacyPage.h"
#include "ScreenChanges.h"
#include "adloading/AdLoadingLayerBase.h"
#include "covers/ZR_adLoadingLayer.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "particles/ParticleSystem.h"

using namespace qe;

namespace {
const RegistHelp listed("meltbakeHomeLayer", [] { return meltbakeHomeLayer::create(); });

const std::string kMusic = "sound/old-time-memories.mp3";
const std::string kStickIn = "sound/general/award stick_in.mp3";
constexpr float kArcIn = 1.25f;
constexpr float kFoodZoom = 1.4f;
constexpr float kSidesDelay = 0.9f;
constexpr float kSideIn = 0.9f;
constexpr float kLightDelay = 1.2f;
constexpr float kLightGrow = 0.8f;
constexpr float kLightTurn = 50;
constexpr float kLogoDelay = 2;
constexpr float kLogoStartScale = 0.4f;
constexpr float kLogoIn = 1;
const Vec2 kLogoFrom{400, 150};
constexpr float kLogoTurn = 720;
constexpr float kButtonsDelay = 0.8f;
constexpr float kPlaySpin = 600;
constexpr float kPlayIn = 0.7f;
constexpr float kMoreDrop = 400;
constexpr float kMoreJump = 500;
constexpr float kMoreIn = 0.9f;
constexpr float kFloat = 10;
constexpr float kIdle = 0.9f;
constexpr int kInterludeZOrder = 9999;
} // namespace

bool meltbakeHomeLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    nextLayerName = "CutCakeLayer";
    privacyLink = PrivacyPage::address();
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    // These stay hidden until their own steps show them; a name absent from the scene is passed
    // over.
    for (const char* name : {"logo", "btn_play", "btn_more", "food0", "light", "food1", "food2"}) {
        if (Node* n = node(name)) {
            n->setVisible(false);
        }
    }
    if (Node* options = node("optionlayer")) {
        // Particles under the option layer are halted here, and showLight later resets the node
        // named "particle".
        PlinthHelper::visitAllNode(options, [](Node* n) {
            if (auto* particles = dynamic_cast<ParticleSystem*>(n)) {
                particles->stopSystem();
            }
        });
    }
    return true;
}

void meltbakeHomeLayer::onEnter()
{
    BaseHomeLayer::onEnter();
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
}

// Counted from the end of the transition, the food comes at 0 s, its neighbours at 0.9, the light
// at 1.2, the logo at 2, the buttons at 2.8 and the idle motion at 3.5.
void meltbakeHomeLayer::onEnterTransitionDidFinish()
{
    BaseHomeLayer::onEnterTransitionDidFinish();
    showFood();
    ActionHelper::delayFunc(kSidesDelay, this, [this] { showSides(); });
    ActionHelper::delayFunc(kLightDelay, this, [this] { showLight(); });
    ActionHelper::delayFunc(kLogoDelay, this, [this] { showLogo(); });
}

void meltbakeHomeLayer::showFood()
{
    Node* food = node("food0");
    food->setVisible(true);
    // The scale is read first because it is the end value: the dish starts at 1.4 times this and
    // shrinks back during the same 1.25 s as its arc.
    float s = food->scale();
    ActionHelper::showBezier(food, food->position(), ShowDirection::Left, nullptr, kArcIn);
    food->setScale(s * kFoodZoom);
    food->runAction(ScaleTo::create(kArcIn, s));
    SoundPlayer::getInstance()->playEffect(flyInSound);
}

void meltbakeHomeLayer::showSides()
{
    for (auto [name, side] : {std::pair{"food1", ShowDirection::Left}, std::pair{"food2", ShowDirection::Right}}) {
        Node* n = node(name);
        ActionHelper::showBackOut(n, n->position(), side, nullptr, kSideIn);
        n->setVisible(true);
    }
    SoundPlayer::getInstance()->playEffect(flyInSound);
}

void meltbakeHomeLayer::showLight()
{
    if (auto* particles = dynamic_cast<ParticleSystem*>(node("particle"))) {
        particles->resetSystem();
    }
    Node* light = node("light");
    light->setScale(0);
    light->setVisible(true);
    // Turning starts after the growth has ended. One repeat adds 50 degrees in a second, so the
    // rotation runs on without a jump.
    light->runAction(Sequence::create({ScaleTo::create(kLightGrow, 1), CallFunc::create([light] {
                                           light->runAction(RepeatForever::create(RotateBy::create(1, kLightTurn)));
                                       })}));
}

void meltbakeHomeLayer::showLogo()
{
    Node* logo = node("logo");
    Vec2 home = logo->position();
    logo->setVisible(true);
    logo->setScale(kLogoStartScale);
    // The offset and the later move cancel out: the logo starts at home + (400, 150) and moves by
    // the negative of that. Its 720 degrees are two full turns, so it lands with the angle it had.
    logo->setPosition(home + kLogoFrom);
    logo->runAction(EaseExponentialOut::create(ScaleTo::create(kLogoIn, 1)));
    logo->runAction(EaseExponentialOut::create(
        Spawn::create({MoveBy::create(kLogoIn, -kLogoFrom), RotateBy::create(kLogoIn, kLogoTurn)})));
    SoundPlayer::getInstance()->playEffect(kStickIn);
    ActionHelper::delayFunc(kButtonsDelay, this, [this] { showButtons(); });
}

void meltbakeHomeLayer::showButtons()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    Node* play = node("btn_play");
    // Starting at -600 degrees and turning by 600 ends at exactly 0.
    play->setRotation(-kPlaySpin);
    play->setScale(0);
    play->setVisible(true);
    play->runAction(
        Sequence::create({Spawn::create({ScaleTo::create(kPlayIn, 1), RotateBy::create(kPlayIn, kPlaySpin)}),
                          CallFunc::create([this] { idle(); })}));
    Node* more = node("btn_more");
    Vec2 home = more->position();
    // The button is lowered by 400 and then jumps up by 400, so it lands on the position read
    // above.
    more->setPosition(home - Vec2(0, kMoreDrop));
    // The step base shrank it to nothing on entering; here it jumps up at its own size.
    more->setScale(1);
    more->setVisible(true);
    more->runAction(JumpBy::create(kMoreIn, Vec2(0, kMoreDrop), kMoreJump, 1));
}

// Called when the play button has landed, 1.5 s after the logo set off and so after its 1 s
// flight; an earlier start would have two moves work on the logo at once.
void meltbakeHomeLayer::idle()
{
    // The moves up and down by 10 cancel out, and the play button's scales are fixed values, so
    // neither loop drifts however long it runs.
    node("logo")->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(kIdle, Vec2(0, kFloat)), MoveBy::create(kIdle, Vec2(0, -kFloat))})));
    node("btn_play")
        ->runAction(
            RepeatForever::create(Sequence::create({ScaleTo::create(kIdle, 1.1f), ScaleTo::create(kIdle, 0.9f)})));
}

void meltbakeHomeLayer::playClick()
{
    studioLayer->setIsChange(true);
    ScreenChanges::request("meltbakeHomeLayer.play");
}

void meltbakeHomeLayer::showAdsCallBack()
{
    AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, kInterludeZOrder);
}
