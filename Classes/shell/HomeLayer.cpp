/*
 * Plays the home screen's intro as a chain in which one step starts the next. After the transition
 * two foods fly in; the landing of "food2" sets off the fireworks and the logo; the logo's step
 * starts the bus and schedules the play button, whose arrival starts the idle motion. init checks
 * for the nodes this chain needs, so the later steps use them without a test. A node added to the
 * chain belongs in that check as well.
 */
#include "HomeLayer.h"

#include "FoodData.h"
#include "PrivacyPage.h"

#include "adloading/AdLoadingLayerBase.h"
#include "ads/AdsManager.h"
#include "components/TouchNodeComponent.h"
#include "covers/ZR_adLoadingLayer.h"
#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"

using namespace qe;

namespace {

const RegistHelp listed("HomeLayer", [] { return HomeLayer::create(); });

constexpr int kInterludeZOrder = 9999;
const std::string kMusic = "sound/milk.mp3";
const std::string kLanded = "sound/done.mp3";
const std::string kVoice = "sound/quillfarevoice over/start page.mp3";
const std::string kStickIn = "sound/general/award stick_in.mp3";
const std::string kTap = "sound/choose.mp3";
const std::string kShadow = "stagedeck/PNG/home/foodshadow.png";

constexpr float kIntroDelay = 0.05f;
constexpr float kFlight = 1.0f;
constexpr float kSquash = 0.15f;
constexpr float kSquashScaleX = 0.89f;
constexpr float kSoundGap = 0.01f;
constexpr float kHop = 0.45f;
constexpr float kHopHeight = 200;

constexpr float kLogoStartScale = 0.4f;
constexpr float kLogoFlight = 1.0f;
const Vec2 kLogoFrom{400, 150};
constexpr float kLogoTurn = 720;
constexpr float kUIDelay = 1.4f;
constexpr float kBob = 10;
constexpr float kBobTime = 0.9f;

constexpr float kBusWait = 2.0f;
constexpr float kBusToMiddle = 2.0f;
constexpr float kBusAway = 4.0f;
constexpr float kBusRoad = 800;

constexpr float kPlaySpin = 600;
constexpr float kPlayIn = 0.7f;
constexpr int kPlayZOrder = 20;
constexpr float kPulseUp = 1.1f;
constexpr float kPulseDown = 0.9f;
constexpr float kLightTurn = 30;
constexpr float kLightStep = 0.5f;

ActionInterval* forever(FiniteTimeAction* there, FiniteTimeAction* back)
{
    return RepeatForever::create(Sequence::create({there, back}));
}

void burst(Node* fireworks)
{
    fireworks->setVisible(true);
    // A node that is no particle system is simply shown.
    if (auto* particles = dynamic_cast<ParticleSystem*>(fireworks)) {
        particles->resetSystem();
    }
}

} // namespace

// One dish's way in: from `start` off its place, a squash by `squash`, then a hop by `hop` back onto it.
struct HomeLayer::Flight
{
    const char* name;
    // All three are offsets, not positions. `squash` and `hop` must cancel out, or the food comes
    // to rest beside its place.
    Vec2 start;
    Vec2 squash;
    Vec2 hop;
    // Set for one food only, since landFood starts the logo, the bus and the play button, which
    // must happen once.
    bool lands;
};

bool HomeLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    nextLayerName = "ChooseLayer";
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    // The intro moves these without looking: a scene file that lacks one gives no home screen rather than a crash.
    for (const char* name : {"btn_play", "logo", "lihua1", "lihua2", "light", "food1", "food2", "bus"}) {
        if (!node(name)) {
            log("the home screen's scene file has no node \"{}\"", name);
            return false;
        }
    }
    for (const char* name : {"btn_play", "logo", "lihua1", "lihua2", "light"}) {
        node(name)->setVisible(false);
    }
    privacyLink = PrivacyPage::address();
    // "btn_more" is not among the required nodes above, hence the null test in this loop.
    for (const char* name : {"food2", "food1", "btn_more"}) {
        if (Node* hidden = node(name)) {
            hidden->setVisible(false);
        }
    }
    return true;
}

void HomeLayer::onEnter()
{
    BaseHomeLayer::onEnter();
    AdsManager::getInstance()->showAds(ADS_TYPE::Banner);
    FoodData::clearFileImage();
}

void HomeLayer::onEnterTransitionDidFinish()
{
    BaseHomeLayer::onEnterTransitionDidFinish();
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
    // The intro waits for the end of the transition, so the foods do not start to fly while the
    // screens are still changing.
    ActionHelper::delayFunc(kIntroDelay, this, [this] {
        cakeAction();
        showExpression();
    });
}

void HomeLayer::onExitTransitionDidStart()
{
    BaseHomeLayer::onExitTransitionDidStart();
    FoodData::setHamIndex(-1);
    FoodData::setCupIndex(-1);
}

void HomeLayer::playClick()
{
    studioLayer->setIsChange(true);
    BaseHomeLayer::playClick();
}

void HomeLayer::showAdsCallBack()
{
    AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, kInterludeZOrder);
}

void HomeLayer::showExpression()
{
    // Both foods take the same time, about 1.6 seconds, from opposite sides with mirrored offsets.
    flyIn({"food2", {700, 60}, {-50, 10}, {50, -10}, true});
    SoundPlayer::getInstance()->playEffect(flyInSound);
    flyIn({"food1", {-700, -60}, {50, -10}, {-50, 10}, false});
}

void HomeLayer::flyIn(const Flight& flight)
{
    Node* food = node(flight.name);
    // With its place at P, "food2" starts at P + (700, 60), flies back to P, is squashed to P +
    // (-50, 10) and hops by (50, -10) to P again.
    food->setPosition(food->position() + flight.start);
    food->setVisible(true);
    // The two nested eases make the start of the flight slower still. The last step brings the
    // width back from 0.89 to 1 during the hop, so the food ends unsquashed.
    std::vector<FiniteTimeAction*> steps{
        EaseSineIn::create(EaseSineIn::create(MoveBy::create(kFlight, -flight.start))),
        Spawn::create({ScaleTo::create(kSquash, kSquashScaleX, 1), MoveBy::create(kSquash, flight.squash)}),
        CallFunc::create([] { SoundPlayer::getInstance()->playEffect(flyInSound); }),
        DelayTime::create(kSoundGap),
        Spawn::create({JumpBy::create(kHop, flight.hop, kHopHeight, 1), ScaleTo::create(kHop, 1)}),
    };
    if (flight.lands) {
        // Added last, so the landing comes after the hop and not after the first arrival.
        steps.push_back(CallFunc::create([this] { landFood(); }));
    }
    food->runAction(Sequence::create(steps));
}

void HomeLayer::landFood()
{
    SoundPlayer::getInstance()->playEffect(kLanded);
    burst(node("lihua1"));
    burst(node("lihua2"));
    Node* food = node("food1");
    // A missing shadow picture costs only the shadow; the intro goes on to the logo.
    if (Sprite* shadow = Sprite::create(kShadow)) {
        shadow->setPosition(food->contentSize().width / 2, food->contentSize().height / 2);
        food->addChild(shadow, -1);
    }
    waterMelonAction();
}

void HomeLayer::waterMelonAction()
{
    showLogo();
}

void HomeLayer::showLogo()
{
    SoundPlayer::getInstance()->playEffect(kVoice);
    Node* logo = node("logo");
    logo->setVisible(true);
    logo->setScale(kLogoStartScale);
    // The offset added here is exactly what the MoveBy below takes away, so the logo ends where
    // the scene file put it. The turn of 720 degrees is two full rounds and leaves it upright.
    logo->setPosition(logo->position() + kLogoFrom);
    SoundPlayer::getInstance()->playEffect(kStickIn);
    logo->runAction(Spawn::create({ScaleTo::create(kLogoFlight, 1),
                                   EaseExponentialOut::create(MoveBy::create(kLogoFlight, -kLogoFrom)),
                                   EaseExponentialOut::create(RotateBy::create(kLogoFlight, kLogoTurn))}));
    // 1.4 seconds is longer than the logo's flight of 1 second, so the logo is at rest and at full
    // size when showUI makes it touchable.
    ActionHelper::delayFunc(kUIDelay, this, [this] { showUI(); });
    driveBus();
}

void HomeLayer::driveBus()
{
    Node* bus = node("bus");
    bus->setVisible(true);
    float y = bus->positionY();
    // The middle of this layer is converted into the space of the bus's parent, because MoveTo
    // works in that space. Only x is taken; the bus keeps its own height.
    Vec2 middle = convertToWorldSpace(Vec2(contentSize().width / 2, contentSize().height / 2));
    float middleX = bus->parent()->convertToNodeSpace(middle).x;
    // One round takes 20 seconds. The bus drives to the middle, goes 800 to the right, turns,
    // comes back to the middle, goes 800 to the left and turns again. The first round starts from
    // the scene file's place, later ones from 800 left of the middle.
    bus->runAction(RepeatForever::create(Sequence::create({
        DelayTime::create(kBusWait),
        MoveTo::create(kBusToMiddle, Vec2(middleX, y)),
        DelayTime::create(kBusWait),
        MoveBy::create(kBusAway, Vec2(kBusRoad, 0)),
        CallFunc::create([bus] { bus->setScaleX(-1); }),
        DelayTime::create(kBusWait),
        MoveTo::create(kBusToMiddle, Vec2(middleX, y)),
        DelayTime::create(kBusWait),
        MoveBy::create(kBusAway, Vec2(-kBusRoad, 0)),
        CallFunc::create([bus] { bus->setScaleX(1); }),
    })));
}

void HomeLayer::showUI()
{
    Node* play = node("btn_play");
    Node* logo = node("logo");
    // Starts turned back by 600 degrees, so that the spin by 600 ends upright.
    play->setRotation(-kPlaySpin);
    play->setLocalZOrder(kPlayZOrder);
    play->setScale(0);
    play->setVisible(true);
    // idle waits for the end of the growth because its pulse also sets the button's scale, and the
    // two would fight if they overlapped.
    play->runAction(
        Spawn::create({RotateBy::create(kPlayIn, kPlaySpin),
                       Sequence::create({ScaleTo::create(kPlayIn, 1), CallFunc::create([this] { idle(); })})}));
    auto* tap = TouchNodeComponent::create();
    logo->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [this](ZRComponent* component, OperateListner*) { squashLogo(component); });
    Node* light = node("light");
    light->setVisible(true);
    // 30 degrees in half a second makes a full turn in 6 seconds, without end.
    light->runAction(RepeatForever::create(RotateBy::create(kLightStep, kLightTurn)));
}

void HomeLayer::idle()
{
    // The logo moves up by 10 and down by 10, so it does not drift however long the screen stays
    // open. The button swings between 1.1 and 0.9 of full size.
    node("logo")->runAction(forever(MoveBy::create(kBobTime, Vec2(0, kBob)), MoveBy::create(kBobTime, Vec2(0, -kBob))));
    node("btn_play")->runAction(forever(ScaleTo::create(kBobTime, kPulseUp), ScaleTo::create(kBobTime, kPulseDown)));
}

void HomeLayer::squashLogo(ZRComponent* tap)
{
    stopPrompt();
    // Off until the squash has played, so that quick taps do not pile up several scale actions on
    // the logo.
    tap->setEnabled(false);
    Node* logo = node("logo");
    // The squash begins from full size. The bobbing goes on meanwhile, since it changes the
    // position and not the scale.
    logo->setScale(1);
    SoundPlayer::getInstance()->playEffect(kTap);
    // The component may be gone by the time the squash ends, so the callback holds it weakly and
    // enables it only if it still exists.
    Weak<ZRComponent> component(tap);
    logo->runAction(Sequence::create({ActionHelper::getScaleBtnAction(), CallFunc::create([component] {
                                          if (ZRComponent* again = component.get()) {
                                              again->setEnabled(true);
                                          }
                                      })}));
}
