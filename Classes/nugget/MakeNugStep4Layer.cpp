/*
 * Runs the batter and breadcrumb step as animation chains that each end in next(), with calStep
 * choosing what follows. Water and two eggs can be dropped into the bowl in any order; once the
 * three are in, the spoon comes and a countdown driven by the stirring swaps the bowl's contents
 * through several mix pictures. Then the bowl leaves, a tray and a bag of crumbs arrive, and
 * pouring the crumbs ends the step. What lies in the bowl hangs under the contents node of the
 * stir helper, so init builds that bowl before anything is added.
 */
#include "MakeNugStep4Layer.h"

#include "ContentCentre.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "particles/ParticleSystem.h"
#include "render/ClippingNode.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<MakeNugStep4Layer> registration{"MakeNugStep4Layer"};
const RegistHelp listed("MakeNugStep4Layer", [] { return MakeNugStep4Layer::create(); });

const std::string kFolder = "stagedeck/PNG/Chicken_Nuggets/11-16/";
const std::string kPouringGlass = kFolder + "glass_water1.png";
const std::string kWaterPicture = kFolder + "water.png";
const std::string kWaterSound = "stagedeck/sound/add water.mp3";
const std::string kEggSound = "sound/crack egg.mp3";
const std::string kCrumbSound = "sound/add_powder.mp3";
const std::string kStarBurst = "stagedeck/particles/new/star5.plist";
const std::string kContentName = "bowl_in";
// The water lies under the eggs whichever went in first: poured over an egg it hid it.
constexpr int kWaterZOrder = -1;

constexpr int kShadowTag = 100;
constexpr int kShadowZOrder = -1;
constexpr float kBowlFlight = 1.25f;
constexpr float kPropFlight = 0.9f;
constexpr float kTrayFlight = 1.0f;

constexpr float kToBowl = 0.5f;
constexpr float kTilt = 1.0f;
const Vec2 kGlassOverBowl{50, 300};
constexpr float kWaterFill = 2.5f;
constexpr float kSway = 1.5f;
constexpr float kGlassRest = 1.4f;
constexpr float kAway = 1000;
constexpr float kAwaySeconds = 1.5f;
constexpr float kUpright = 0.5f;

constexpr float kEggFrame = 0.5f;
const Vec2 kEggAnchor{0.5f, 0.8f};
constexpr float kEggRest = 2.0f;
constexpr float kEggRestMore = 0.4f;
constexpr float kPlateLeaves = 1.0f;

constexpr float kMixFade = 0.5f;
constexpr float kStageFade = 0.8f;
constexpr float kStagePause = 0.1f;
constexpr float kSpoonFlick = 0.5f;
const Vec2 kSpoonFlickBy{500, 0};
constexpr float kSpoonPause = 0.2f;
const Vec2 kSpoonParked{2000, 2000};
constexpr float kBowlLeaves = 1.0f;
constexpr int kStarZOrder = 200;
constexpr float kAfterStirring = 1.0f;

constexpr float kClipThreshold = 0.01f;
constexpr int kCrumbCopyZOrder = 5;
constexpr int kBagCrumbsZOrder = 1000;
const Vec2 kBagOverTray{100, 300};
constexpr float kBagTilt = 30;
constexpr float kCrumbsRun = 3.0f;
const Vec2 kCrumbSlide{250, 0};
constexpr float kCrumbSoundAgain = 1.0f;
constexpr float kCrumbSoundLast = 0.5f;
constexpr float kBagSweep = 2.5f;
const Vec2 kBagSweepBy{-350, 0};
constexpr float kBagRest = 1.0f;
constexpr float kBagLeaves = 1.0f;
constexpr float kTrayLeaves = 1.0f;

FiniteTimeAction* swayAndTilt(Vec2 by, float a, float firstSeconds, float b, float secondSeconds)
{
    return Spawn::create({MoveBy::create(kSway, by),
                          Sequence::create({RotateTo::create(firstSeconds, a), RotateTo::create(secondSeconds, b)})});
}

FiniteTimeAction* leaveRight(float seconds, float uprightSeconds)
{
    return Spawn::create({MoveBy::create(seconds, Vec2(kAway, 0)), RotateTo::create(uprightSeconds, 0)});
}

} // namespace

bool MakeNugStep4Layer::init()
{
    if (!initStep(kSceneFile, {"spoon", "egg_plate", "bowl", "water", "water_p", "bowl_roll", "bowl_egg1", "bowl_egg2",
                               "salve_in", "breadcrum_p", "salve", "breadcrum"})) {
        return false;
    }
    // The drag listeners find a shadow by this tag among the children of the dragged item, so each
    // shadow has to be a direct child of its glass or egg. The shared tag spares them the three
    // different names.
    for (const char* name : {"water_shdow", "egg_1_shadow", "egg_2_shadow"}) {
        Node* shadow = node(name);
        shadow->setLocalZOrder(kShadowZOrder);
        shadow->setTag(kShadowTag);
    }
    stir.buildBowl(node("bowl"));
    stirCountdown = kStirTicks;
    return true;
}

void MakeNugStep4Layer::showUI()
{
    Node* bowl = node("bowl");
    bowl->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        bowl, bowl->position(), ShowDirection::Right, [this] { bowlArrived(); }, kBowlFlight);
}

void MakeNugStep4Layer::bowlArrived()
{
    Node* plate = node("egg_plate");
    Node* glass = node("water");
    plate->setVisible(true);
    glass->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showEaseElastic(plate, plate->position(), ShowDirection::Right, nullptr, kPropFlight);
    // Only the glass reports its arrival; the plate sets off at the same moment with the same
    // flight time.
    ActionHelper::showEaseElastic(
        glass, glass->position(), ShowDirection::Left, [this] { glassArrived(); }, kPropFlight);
}

void MakeNugStep4Layer::glassArrived()
{
    hintDrag(node("water"), node("bowl"));
    addCompoent();
}

// Makes the glass and both eggs draggable at the same time, which is why the order of the drops is
// free. Picking an item up hides its shadow, a cancelled drag brings it back, and after a drop it
// stays hidden.
void MakeNugStep4Layer::addCompoent()
{
    for (const char* name : {"water", "egg1", "egg2"}) {
        Node* item = node(name);
        TouchMoveComponent* drag = dragOnto(item, node("bowl"), MoveComponentType::DragToTarget);
        if (!drag) {
            continue;
        }
        drag->addListners(ComponentTouchBegan, [item](ZRComponent*, OperateListner*) {
            item->getChildByTag(kShadowTag)->setVisible(false);
        });
        drag->addListners(ComponentTouchCancle, [this, item](ZRComponent*, OperateListner*) {
            stopPrompt();
            item->getChildByTag(kShadowTag)->setVisible(true);
        });
        drag->addListners(ComponentTouchMove, [this](ZRComponent*, OperateListner*) { stopPrompt(); });
        drag->addListners(ComponentTouchEnd, [this, item](ZRComponent* drag, OperateListner*) {
            // Disabled first, so each item is dropped, and reaches next(), once.
            drag->setEnabled(false);
            stopPrompt();
            dropped(item);
        });
    }
}

void MakeNugStep4Layer::dropped(Node* item)
{
    if (item->name() == "water") {
        pourWater();
    } else if (item->name() == "egg1") {
        crackEgg(item, node("bowl_egg1"));
    } else {
        crackEgg(item, node("bowl_egg2"));
    }
}

void MakeNugStep4Layer::pourWater()
{
    Node* glass = node("water");
    Vec2 over = centreFor(glass, node("bowl")) + kGlassOverBowl;
    glass->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kToBowl, over), RotateTo::create(kTilt, -127)}),
        CallFunc::create([this] { waterRuns(); }),
        swayAndTilt(Vec2(60, 70), -137, 0.35f, -127, 0.75f),
        swayAndTilt(Vec2(-100, -40), -140, 0.75f, -130, 0.75f),
        CallFunc::create([this] { stopParticles(node("water_p")); }),
        DelayTime::create(kGlassRest),
        leaveRight(kAwaySeconds, kUpright),
        CallFunc::create([this] { next(); }),
    }));
}

void MakeNugStep4Layer::waterRuns()
{
    if (auto* inside = dynamic_cast<Sprite*>(node("water_in"))) {
        inside->setTexture(kPouringGlass);
    }
    restartParticles(node("water_p"));
    Node* contents = stir.contents();
    if (Sprite* water = Sprite::create(kWaterPicture)) {
        water->setOpacity(0);
        water->setPosition(PlinthHelper::getNodeCenterLocal(node("bowl")));
        // The shared name marks the sprite as bowl contents; nextMix picks what it fades out by
        // it.
        water->setName(kContentName);
        contents->addChild(water, kWaterZOrder);
        water->runAction(FadeIn::create(kWaterFill));
    }
    SoundPlayer::getInstance()->playEffect(kWaterSound);
}

void MakeNugStep4Layer::crackEgg(Node* egg, Node* mark)
{
    egg->runAction(Sequence::create({
        MoveTo::create(kToBowl, centreFor(egg, mark)),
        CallFunc::create([this, egg, mark] { eggOpens(egg, mark); }),
        DelayTime::create(kEggRest),
        DelayTime::create(kEggRestMore),
        leaveRight(kAwaySeconds, kUpright),
        CallFunc::create([this] { next(); }),
    }));
}

void MakeNugStep4Layer::eggOpens(Node* egg, Node* mark)
{
    egg->setVisible(false);
    mark->setVisible(false);
    // The sprite is created with egg3.png, which is also the last frame of the animation, so the
    // egg is left open when the frames have played.
    Sprite* opened = Sprite::create(kFolder + "egg3.png");
    if (opened) {
        opened->setAnchorPoint(kEggAnchor);
        opened->setPosition(mark->position());
        opened->setName(kContentName);
        stir.contents()->addChild(opened);
        Animation* frames = Animation::create();
        for (int i = 0; i < 4; ++i) {
            frames->addSpriteFrameWithFile(fmt::format("{}egg{}.png", kFolder, i));
        }
        frames->setDelayPerUnit(kEggFrame);
        opened->runAction(Animate::create(frames));
    }
    SoundPlayer::getInstance()->playEffect(kEggSound);
}

// The water and the two eggs each end in next(), so step 3 means that all three are in, whichever
// came last; steps 1 and 2 need no action here. Step 4 follows the end of stirring and step 5 the
// departure of the tray. Other values are ignored.
void MakeNugStep4Layer::calStep(int step)
{
    if (step == 3) {
        node("egg_plate")
            ->runAction(Sequence::create(
                {MoveBy::create(kPlateLeaves, Vec2(kAway, 0)), CallFunc::create([this] { showSpoonOneCompoent(); })}));
    } else if (step == 4) {
        Node* tray = node("salve");
        tray->setVisible(true);
        SoundPlayer::getInstance()->playEffect(flyInSound);
        ActionHelper::showRote(
            tray, tray->position(), ShowDirection::Right, [this] { trayArrived(); }, kTrayFlight);
    } else if (step == 5) {
        ScreenChanges::request("MakeNugStep4Layer.done");
    }
}

void MakeNugStep4Layer::showSpoonOneCompoent()
{
    StirSpoon::Stroke stroke{kTickSeconds, node("bowl_roll"), false};
    stir.bring(
        this, fingerPrompt.get(), node("spoon"), node("bowl"), stroke, [this](float dt) { updateOne(dt); }, nullptr);
}

// Called by the stroke, it counts down first and then compares: the first mix appears at 9,
// further ones at 7, 6 and 1, and at 0 the stirring ends. The countdown has to start above 9, or
// the first mix, on which the later ones build, would be missed.
void MakeNugStep4Layer::updateOne(float)
{
    int n = --stirCountdown;
    if (n == 9) {
        firstMix();
    } else if (n == 7) {
        nextMix("mix2.png");
    } else if (n == 6) {
        nextMix("mix3.png");
    } else if (n == 1) {
        nextMix("mix5.png");
    } else if (n <= 0) {
        stirred();
    }
}

void MakeNugStep4Layer::firstMix()
{
    Node* contents = stir.contents();
    // The fade is given to what is in the bowl before the new picture is added, so the mix does
    // not fade itself out.
    for (const Ref<Node>& child : contents->children()) {
        child->runAction(FadeOut::create(kMixFade));
    }
    Sprite* mix = Sprite::create(kFolder + "mix1.png");
    if (!mix) {
        return;
    }
    mix->setOpacity(0);
    mix->setPosition(PlinthHelper::getNodeCenterLocal(contents));
    mix->setName(kContentName);
    contents->addChild(mix);
    currentMix = mix;
    mix->runAction(FadeIn::create(kMixFade));
}

// Each stage nests in the one before, which fades under it.
void MakeNugStep4Layer::nextMix(const std::string& picture)
{
    for (const Ref<Node>& child : stir.contents()->children()) {
        if (child->name() == kContentName) {
            child->runAction(FadeOut::create(kMixFade));
        }
    }
    // The reference is captured by the callback below, which keeps the old stage alive until it
    // has been used there. The new stage becomes currentMix only after 0.8 + 0.1 + 0.1 = 1.0 s; a
    // call before that would nest its picture in the older stage. Without a first mix there is
    // nothing to nest in, and the function returns early.
    Ref<Sprite> before = currentMix;
    Sprite* stage = before ? Sprite::create(kFolder + picture) : nullptr;
    if (!stage) {
        return;
    }
    stage->setPosition(PlinthHelper::getNodeCenterLocal(before.get()));
    before->addChild(stage);
    before->runAction(FadeOut::create(kStageFade));
    stage->runAction(Sequence::create({
        FadeIn::create(kStageFade),
        DelayTime::create(kStagePause),
        CallFunc::create([before] {
            before->stopAllActions();
            before->runAction(ScaleTo::create(kStagePause, 1));
        }),
        DelayTime::create(kStagePause),
        CallFunc::create([this, stage] {
            currentMix = stage;
            stir.releaseLatch();
        }),
    }));
}

void MakeNugStep4Layer::stirred()
{
    // Moves the countdown out of reach: a late tick would make it 99, which matches no branch of
    // updateOne, so the ending is not played twice.
    stirCountdown = 100;
    stir.stopStroke();
    Node* spoon = node("spoon");
    spoon->setVisible(true);
    // Without its components the spoon can no longer be stirred with while it flies off.
    spoon->removeAllComponents();
    spoon->runAction(Sequence::create({
        EaseElasticIn::create(MoveBy::create(kSpoonFlick, kSpoonFlickBy), 1.0f),
        DelayTime::create(kSpoonPause),
        Hide::create(),
        Place::create(kSpoonParked),
    }));
    Node* bowl = node("bowl");
    bowl->runAction(MoveBy::create(kBowlLeaves, Vec2(kAway, 0)));
    if (ParticleSystem* stars = ParticleSystem::create(kStarBurst)) {
        stars->setBlendFunc(BlendFunc{1, 771});
        stars->setPosition(PlinthHelper::getNodeCenterLocal(bowl));
        bowl->addChild(stars, kStarZOrder);
    }
    SoundPlayer::getInstance()->playEffect(doneSound);
    // The first second covers the bowl's exit, so the mix is let go when the bowl is away. The
    // second one is a pause before next() brings the tray.
    ActionHelper::delayFunc(kAfterStirring, this, [this] {
        currentMix = nullptr;
        ActionHelper::delayFunc(kAfterStirring, this, [this] { next(); });
    });
}

void MakeNugStep4Layer::trayArrived()
{
    Node* bag = node("breadcrum");
    bag->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showEaseElastic(
        bag, bag->position(), ShowDirection::Left, [this] { bagArrived(); }, kPropFlight);
}

void MakeNugStep4Layer::bagArrived()
{
    hintDrag(node("breadcrum"), node("salve"));
    showNextCompoent();
}

void MakeNugStep4Layer::showNextCompoent()
{
    dragOnto(node("breadcrum"), node("salve"), [this] { pourCrumbs(); });
}

// The crumbs seen in the bag slide out of a copy clipped to their own shape as the bag empties.
void MakeNugStep4Layer::pourCrumbs()
{
    Node* bag = node("breadcrum");
    auto* crumbs = dynamic_cast<Sprite*>(node("breadcrum_in"));
    if (crumbs) {
        // Two sprites are made from the same frame: one is the stencil that stays put, the other
        // the picture that will slide behind it. The clip hangs under the bag and so tilts and
        // travels with it, and its name is how crumbsRun finds it.
        Sprite* stencil = Sprite::createWithSpriteFrame(crumbs->spriteFrame());
        Sprite* copy = Sprite::createWithSpriteFrame(crumbs->spriteFrame());
        if (ClippingNode* clip = stencil && copy ? ClippingNode::create(stencil) : nullptr) {
            stencil->setPosition(crumbs->position());
            clip->setName("clipNode");
            clip->setAlphaThreshold(kClipThreshold);
            copy->setPosition(PlinthHelper::getNodeCenterLocal(crumbs));
            clip->addChild(copy, kCrumbCopyZOrder);
            bag->addChild(clip);
        }
        crumbs->setVisible(false);
        crumbs->setLocalZOrder(kBagCrumbsZOrder);
    }
    // The crumbs start at 1.0 s, when the bag is tilted, and run for 3.0 s until 4.0 s. The sweep
    // of 2.5 s and the rest of 1.0 s keep the bag over the tray until 4.5 s, so both should
    // together stay longer than the run. The tray leaves after the bag, and then next() is called.
    bag->runAction(Sequence::create({
        Spawn::create(
            {MoveTo::create(kTilt, centreFor(bag, node("salve")) + kBagOverTray), RotateTo::create(kTilt, kBagTilt)}),
        CallFunc::create([this] { crumbsRun(); }),
        MoveBy::create(kBagSweep, kBagSweepBy),
        CallFunc::create([this] { stopParticles(node("breadcrum_p")); }),
        DelayTime::create(kBagRest),
        Spawn::create({MoveBy::create(kBagLeaves, Vec2(kAway, 0)), RotateTo::create(kBagLeaves, 0)}),
        CallFunc::create([this] {
            node("salve")->runAction(
                Sequence::create({MoveBy::create(kTrayLeaves, Vec2(kAway, 0)), CallFunc::create([this] { next(); })}));
        }),
    }));
}

void MakeNugStep4Layer::crumbsRun()
{
    Node* inTray = node("salve_in");
    inTray->setOpacity(0);
    inTray->setVisible(true);
    inTray->runAction(FadeIn::create(kCrumbsRun));
    node("breadcrum_in")->runAction(FadeOut::create(kCrumbsRun));
    if (Node* clip = node("breadcrum")->getChildByName("clipNode")) {
        // Only the copy is a child of the clip; the stencil does not move, so the crumbs vanish at
        // the edge of their own outline as they slide 250 to the right.
        for (const Ref<Node>& copy : clip->children()) {
            copy->runAction(MoveBy::create(kCrumbsRun, kCrumbSlide));
        }
    }
    restartParticles(node("breadcrum_p"));
    SoundPlayer* sound = SoundPlayer::getInstance();
    sound->playEffect(kCrumbSound);
    sound->playEffect(kCrumbSound, kCrumbSoundAgain);
    sound->playEffect(kCrumbSound, kCrumbSoundAgain + kCrumbSoundLast);
}
