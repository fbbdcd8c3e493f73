/*
 * Runs a pouring step from one counter. The entrances chain through callbacks: showUI brings the
 * bowl, bowlArrived the pot, potArrived the colander, and colanderArrived shows the hint and makes
 * the pot touchable. From then on hold starts a repeating tick and release stops it, while
 * actionUpdate raises progress and setLevels turns it into the heights of four clipped contents.
 * At kFull ticks poured255 shuts input off, and the pot slides away before leave requests the
 * screen change.
 */
#include "MakeCornStep3Layer.h"

#include "FillLevelClip.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "registry/MainScene.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "render/SpriteFrame.h"

#include <algorithm>
#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<MakeCornStep3Layer> registration{"MakeCornStep3Layer"};
const RegistHelp listed("MakeCornStep3Layer", [] { return MakeCornStep3Layer::create(); });

const std::string kPotTipped = "stagedeck/PNG/cron/03/pot_01.png";
const std::string kFrontTipped = "stagedeck/PNG/cron/03/pot_01_0.png";
const std::string kPotUpright = "stagedeck/PNG/cron/03/pot_00.png";
const std::string kFrontUpright = "stagedeck/PNG/cron/03/pot_00_0.png";
const std::string kPourSound = "stagedeck/sound/add water.mp3";
const char* const kPouring = "pouring";

// The tipped front sits 2 to the right of the upright one and 11 lower, so each picture swap needs
// its matching position.
const Vec2 kFrontTippedAt{212, 103};
const Vec2 kFrontUprightAt{210, 114};
// The colander's and the bowl's contents start this far under where they end.
const Vec2 kColanderFull{833, 82};
constexpr float kColanderDepth = 109;
const Vec2 kBowlFull{249, 151};
constexpr float kBowlDepth = 225;
constexpr float kPotWaterDepth = 240;
constexpr float kPotCornDepth = 222;

// Among siblings a higher local z order draws later: pot_water_t (80) lies behind the rims (100),
// and both streams pass in front of them, corn (140) over water (130).
constexpr int kRimZOrder = 100;
constexpr int kWaterStreamZOrder = 130;
constexpr int kCornStreamZOrder = 140;
constexpr int kPotWaterZOrder = 80;

constexpr float kBowlFlight = 1.25f;
constexpr float kPotFlight = 1.0f;
constexpr float kColanderFlight = 0.9f;
constexpr float kFrameSeconds = 0.5f;
constexpr float kUpright = 0.5f;
constexpr float kPotLeaves = 0.5f;
constexpr float kAway = 1000;

// Linear from start at 0 ticks to start + depth at kFull, for either sign of depth. The bowl's
// water starts at 151 - 225 = -74, stands at -74 + 225 * 51 / 255 = -29 after 51 ticks and reaches
// 151 after 255.
float level(float start, float depth, int progress)
{
    return start + depth * float(progress) / float(MakeCornStep3Layer::kFull);
}

} // namespace

bool MakeCornStep3Layer::init()
{
    if (!initStep(kSceneFile, {"bowl", "colander", "pot", "pot_water", "pot_corn", "click", "colander_water"})) {
        return false;
    }
    progress = 0;
    Node* pot = node("pot");
    FillLevelClip corn = FillLevelClip::make(node("pot_cron_in"), pot);
    FillLevelClip water = FillLevelClip::make(node("pot_water_t"), pot);
    potCorn = corn.content;
    potWater = water.content;
    potCornStart = potCorn ? potCorn->position() : Vec2();
    potWaterStart = potWater ? potWater->position() : Vec2();
    node("bowl_up")->setLocalZOrder(kRimZOrder);
    node("colander_up")->setLocalZOrder(kRimZOrder);
    node("pot_up")->setLocalZOrder(kRimZOrder);
    node("pot_water")->setLocalZOrder(kWaterStreamZOrder);
    node("pot_corn")->setLocalZOrder(kCornStreamZOrder);
    node("pot_water_t")->setLocalZOrder(kPotWaterZOrder);
    return true;
}

void MakeCornStep3Layer::stepEntered()
{
    FillLevelClip colander = FillLevelClip::make(node("colander_in"), node("colander"));
    colanderCorn = colander.content;
    if (colanderCorn) {
        colanderCorn->setPosition(kColanderFull);
        colanderCorn->setPosition(kColanderFull - Vec2(0, kColanderDepth));
        colanderStart = colanderCorn->position();
        log("colander starts at {}", colanderStart.y);
    }
}

void MakeCornStep3Layer::showUI()
{
    FillLevelClip bowl = FillLevelClip::make(node("bowl_in"), node("bowl"));
    bowlWater = bowl.content;
    if (bowlWater) {
        bowlWater->setPosition(kBowlFull - Vec2(0, kBowlDepth));
        bowlStart = bowlWater->position();
    }
    Node* bowlNode = node("bowl");
    bowlNode->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        bowlNode, bowlNode->position(), ShowDirection::Right, [this] { bowlArrived(); }, kBowlFlight);
}

void MakeCornStep3Layer::bowlArrived()
{
    Node* pot = node("pot");
    pot->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBouce(
        pot, pot->position(), ShowDirection::Left, [this] { potArrived(); }, kPotFlight);
}

void MakeCornStep3Layer::potArrived()
{
    Node* colander = node("colander");
    colander->setVisible(true);
    ActionHelper::showEaseElastic(
        colander, colander->position(), ShowDirection::Left, [this] { colanderArrived(); }, kColanderFlight);
}

void MakeCornStep3Layer::colanderArrived()
{
    Node* click = node("click");
    click->runAction(ActionHelper::createScaleAction());
    click->setVisible(true);
    hintBob(click);
    // Added last, so a press during the flights can't start pouring before the colander has
    // arrived.
    addCompoent();
}

void MakeCornStep3Layer::addCompoent()
{
    progress = 0;
    TouchNodeComponent* tap = tapOn(node("pot"));
    if (!tap) {
        return;
    }
    tap->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { hold(); });
    tap->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner*) { release(); });
    // A cancelled touch needs the same clean-up as a lifted finger, or the tick and the looped
    // sound would run on with nobody holding the pot.
    tap->addListners(ComponentTouchCancle, [this](ZRComponent*, OperateListner*) {
        release();
        node("pot")->runAction(RotateTo::create(kUpright, 0));
    });
}

void MakeCornStep3Layer::hold()
{
    node("click")->setVisible(false);
    // The key lets release and poured255 remove this tick. At 0.025 s a tick, 255 ticks come to
    // about 6.4 seconds of holding.
    schedule([this](float dt) { actionUpdate(dt); }, kTick, kPouring);
    studioLayer->changeNode("pot", kPotTipped);
    studioLayer->changeNode("pot_up", kFrontTipped);
    node("pot_up")->setPosition(kFrontTippedAt);
    runStream("colander_water", "bowl_water_pour", "bowl_water_pour1");
    runStream("pot_water", "pot_pour_water", "pot_pour_water1");
    runStream("pot_corn", "pot_pour_corn", "pot_pour_corn1");
    SoundPlayer::getInstance()->playEffectLoop(kPourSound);
}

// Two pictures at half a second each make a one-second loop. A picture that gives no frame is left
// out; with neither, the stream is shown without animation.
void MakeCornStep3Layer::runStream(const std::string& name, const char* first, const char* second)
{
    Node* stream = node(name);
    stream->setVisible(true);
    std::vector<SpriteFrame*> frames;
    for (const char* picture : {first, second}) {
        if (SpriteFrame* frame = SpriteFrame::create(fmt::format("stagedeck/PNG/cron/03/{}.png", picture))) {
            frames.push_back(frame);
        }
    }
    if (frames.empty()) {
        return;
    }
    stream->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, kFrameSeconds))));
}

// The frame loop never ends by itself, so it is stopped here; otherwise each new hold would start
// another on top of it.
void MakeCornStep3Layer::stopStreams()
{
    for (const char* name : {"colander_water", "pot_water", "pot_corn"}) {
        Node* stream = node(name);
        stream->stopAllActions();
        stream->setVisible(false);
    }
}

// Leaves progress alone, which makes letting go a pause: the next press goes on from the same
// levels.
void MakeCornStep3Layer::release()
{
    unschedule(kPouring);
    SoundPlayer::getInstance()->stopAllEffect();
    stopStreams();
    studioLayer->changeNode("pot", kPotUpright);
    studioLayer->changeNode("pot_up", kFrontUpright);
    node("pot_up")->setPosition(kFrontUprightAt);
}

void MakeCornStep3Layer::actionUpdate(float)
{
    // Clamped so that the levels can't pass their end positions.
    progress = std::min(progress + 1, kFull);
    setLevels();
    if (progress == kFull) {
        poured255();
    }
}

// The pot's contents take a negative depth and sink while the colander's and the bowl's rise. All
// heights come from the recorded starts and the same count, so they stay in step and no rounding
// builds up.
void MakeCornStep3Layer::setLevels()
{
    potWater->setPositionY(level(potWaterStart.y, -kPotWaterDepth, progress));
    colanderCorn->setPositionY(level(colanderStart.y, kColanderDepth, progress));
    bowlWater->setPositionY(level(bowlStart.y, kBowlDepth, progress));
    potCorn->setPositionY(level(potCornStart.y, -kPotCornDepth, progress));
}

void MakeCornStep3Layer::poured255()
{
    // The tick goes first: progress stays at kFull, so another tick would run this ending again.
    unschedule(kPouring);
    Node* pot = node("pot");
    pot->runAction(RotateTo::create(kUpright, 0));
    // Keeps a new press from restarting the tick and the streams during the ending.
    pot->getComponent("TouchNodeComponent")->setEnabled(false);
    stopStreams();
    SoundPlayer::getInstance()->stopAllEffect();
    finish([this] { potLeaves(); });
}

void MakeCornStep3Layer::potLeaves()
{
    node("pot")->runAction(
        Sequence::create({MoveBy::create(kPotLeaves, Vec2(kAway, 0)), CallFunc::create([this] { leave(); })}));
}

void MakeCornStep3Layer::leave()
{
    ScreenChanges::request("MakeCornStep3Layer.done");
}
