/*
 * Runs the meal. On creation the box is dressed in the chosen design and the corn plate is drawn
 * into a picture; after the transition the buttons fly in, then the box, and a tap on it replaces
 * the foods with EatSprites that can be bitten away. The shared checker stays off until a touch
 * has ended, then reports the eaten share, and past the limit checkEnd brings Next and the
 * eat-again button. Apart from the biting, touchCount paces the voices. The buttons leave the
 * screen through named ScreenChanges requests.
 */
#include "EatLayer.h"

#include "BoxDesigns.h"
#include "FoodData.h"
#include "LunchContents.h"
#include "ScreenChanges.h"

#include "ads/AdsManager.h"
#include "components/TouchNodeComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "pictures/NodePicture.h"
#include "registry/MainScene.h"
#include "title/ScreenPhoto.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"
#include "ui/Widget.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using namespace qe;

namespace {

const RegistHelp listed("EatLayer", [] { return EatLayer::create(); });

const std::string kDecoratedCorn = "cron.png";
const std::string kBite = "png/eat.png";
const std::string kDecorationBiteParticles = "biting.plist";
const std::string kOpenSound = "sound/choose.mp3";
const std::string kOpenVoice = "sound/quillfarevoice over/eat page.mp3";
const std::string kDrinkLoop = "stagedeck/sound/Drink 2.mp3";
const std::string kTouchHearts = "particles/heart.plist";
const std::string kTouchSound = "sound/eat 2.mp3";
const std::string kYummy = "sound/quillfarevoice over/yummy.mp3";
const std::string kTasty = "sound/quillfarevoice over/tasty.mp3";
const std::string kOldYummy = "sound/Voice Over/yummy.mp3";
const std::string kOldTasty = "sound/Voice Over/tasty.mp3";
const std::string kCamera = "sound/camera.mp3";
const std::string kHeart = "png/heart.png";
const std::string kUpdateKey = "checkEatUpdate";
const std::string kCaculteKey = "caculteEat";

// serve gives each food the order of the node it replaces, so this table also layers the eatable
// foods: the sauce at 400 lies behind "box_in" at 600, the chicken at 900 before it, and "box_up"
// at 1000 covers them all.
const std::pair<const char*, int> kZOrders[] = {
    {"box_open", 200},
    {"cron_bg", 300},
    {"sauce", 400},
    {"milk", 500},
    {"box_in", 600},
    {"cheesy", 800},
    // In front of its dish, as on the packing screen.
    {"cheesy_image", 850},
    {"chicken", 900},
    {"box_up", 1000},
    {"box_close", 1100},
    {"box_p", 1200},
};

constexpr float kUpdateInterval = 0.02f;
constexpr float kButtonFlight = 1.1f;
constexpr float kBoxFlight = 1.25f;
constexpr float kNextPulseScale = 0.9f;
constexpr float kNextPulseSeconds = 0.8f;
constexpr float kSignDelay = 2.0f;
constexpr float kSignBounce = 1.0f;
constexpr float kSignLeave = 0.5f;
constexpr float kSignLeavePeriod = 1.0f;
const Vec2 kSignAway{0, 1000};
constexpr int kTouchZOrder = 200;
constexpr int kVoiceEvery = 10;
constexpr int kFirstTasty = 5;
constexpr int kSecondTasty = 20;
constexpr int kAlbumZOrder = 30;

constexpr int kHearts = 3;
constexpr float kHeartScale = 0.6f;
constexpr int kHeartZOrder = 180;
constexpr float kHeartClimbExtra = 300;
constexpr float kHeartSeconds = 4;
constexpr float kHeartSecondsStep = 0.1f;
constexpr int kHeartSteps = 30;
constexpr int kVoiceEveryCall = 8;

std::string writable(const std::string& name)
{
    return FileUtils::getInstance()->getWritablePath() + name;
}

// Whole degrees from 0 to 359.
float randomTurn()
{
    return float(std::rand() % 360);
}

} // namespace

bool EatLayer::init()
{
    if (!loadStep(kSceneFile, kFingerZOrder,
                  {"btn_pre", "box", "box_p", "box_open", "tapeat", "eat_again", "btn_next", "milk",
                   // They fly in once the screen has come on.
                   "btn_home", "btn_camer"})) {
        return false;
    }
    // Starts at 1, so the fourth touch brings the count to kFirstTasty.
    touchCount = 1;
    for (const auto& [name, z] : kZOrders) {
        if (Node* part = node(name)) {
            part->setLocalZOrder(z);
        }
    }
    checker = CheckEatPercent::create();
    checker->setCheckPercent(kCheckSeconds);
    checker->setRenderSize(Size(kRenderSide, kRenderSide));
    addComponent(checker);
    BoxDesigns::changeImage(studioLayer, FoodData::getNameIndex("box"), BoxDesigns::Screen::Eating);
    // Only a file that really holds a picture replaces the corn; otherwise the scene file's corn
    // stays. This has to come before drawCornPicture, which draws whatever "box_cron" shows at
    // that moment.
    if (LunchContents::isPicture(writable(kDecoratedCorn))) {
        studioLayer->changeNode("box_cron", writable(kDecoratedCorn));
    }
    drawCornPicture();
    schedule([this](float dt) { checkEatUpdate(dt); }, kUpdateInterval, kUpdateKey);
    return true;
}

// The corn slot drawn alone, at its own size, to the file the corn is eaten from.
void EatLayer::drawCornPicture()
{
    std::string path = writable(kCornPicture);
    // The file is about to be written anew under the same path; a texture left in the cache would
    // bring back the corn of an earlier meal.
    TextureCache::getInstance()->removeTextureForKey(path);
    Node* holder = node("cron_bg");
    if (!holder) {
        return;
    }
    if (Node* corn = node("box_cron")) {
        corn->setVisible(true);
    }
    // The holder is moved to the origin for the drawing, so that its content fills a picture of
    // just its own size. Position and anchor are put back afterwards because serve copies them to
    // the eatable corn.
    Vec2 position = holder->position();
    Vec2 anchor = holder->anchorPoint();
    holder->setPosition(Vec2(0, 0));
    holder->setAnchorPoint(Vec2(0, 0));
    // The scale counts without its sign: a width of 200 at a scale of -0.5 needs 100, not a
    // negative size.
    Size size = holder->contentSize();
    cornDrawing = drawNodePicture(
        holder, Size(size.width * std::abs(holder->scaleX()), size.height * std::abs(holder->scaleY())));
    holder->setPosition(position);
    holder->setAnchorPoint(anchor);
    if (!cornDrawing || !cornDrawing->saveToFile(path)) {
        log("{} could not be written; the corn is eaten from the drawing kept in memory", path);
    }
    // The node stays hidden from here on but still tells serve the place, scale and order of the
    // corn.
    holder->setVisible(false);
}

void EatLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    AdsManager::getInstance()->showAds(ADS_TYPE::Banner);
    if (Node* again = node("eat_again")) {
        // Remembered before the button is hidden, as the place checkEnd flies it to.
        eatAgainPosition = again->position();
        again->setVisible(false);
    }
    SoundPlayer::getInstance()->playEffect(flyInSound);
    const std::pair<const char*, ShowDirection> buttons[] = {
        {"btn_home", ShowDirection::Left}, {"btn_camer", ShowDirection::Right}, {"btn_pre", ShowDirection::Left}};
    // The meal starts when the last button has landed. A layer without "btn_pre" has no such
    // landing, so buttonsArrived is then called directly below; otherwise the box would never
    // come.
    bool lastFlies = false;
    for (const auto& [name, side] : buttons) {
        Node* button = node(name);
        if (!button) {
            continue;
        }
        bool last = std::string(name) == "btn_pre";
        lastFlies = lastFlies || last;
        button->setVisible(true);
        // The last flight alone carries the callback, so showFood runs once. The explicit Callback
        // gives both branches a common type, which a bare lambda and nullptr lack.
        ActionHelper::showBackInOut(button, button->position(), side,
                                    last ? ActionHelper::Callback([this] { buttonsArrived(); }) : nullptr,
                                    kButtonFlight);
    }
    if (!lastFlies) {
        buttonsArrived();
    }
}

void EatLayer::buttonsArrived()
{
    showFood();
    if (Node* next = node("btn_next")) {
        // The pulse runs while the button is still hidden, so checkEnd only has to fly it in. The
        // centre anchor makes it shrink about its middle, to 0.9 and back in 1.6 seconds.
        next->stopAllActions();
        next->setVisible(false);
        next->setAnchorPoint(Vec2(0.5f, 0.5f));
        next->runAction(RepeatForever::create(Sequence::create(
            {ScaleTo::create(kNextPulseSeconds, kNextPulseScale), ScaleTo::create(kNextPulseSeconds, 1.0f)})));
    }
}

void EatLayer::showFood()
{
    Node* box = node("box");
    if (!box) {
        return;
    }
    box->setVisible(true);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBezier(
        box, box->position(), ShowDirection::Right, [this] { boxArrived(); }, kBoxFlight);
    // Attached while the box is still flying, so openBox may run before boxArrived.
    auto* tap = TouchNodeComponent::create();
    if (!tap) {
        return;
    }
    box->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [this](ZRComponent* c, OperateListner*) { openBox(c); });
}

// A box opened on its way in needs no hint: the hand would hang over the meal.
void EatLayer::boxArrived()
{
    if (boxOpened || !fingerPrompt) {
        return;
    }
    fingerPrompt->setPosition(PlinthHelper::getLocationPosByOtherNode(fingerPrompt, node("box"), Vec2(0.5f, 0.5f)));
    fingerPrompt->setVisible(true);
    fingerPrompt->runAction(ActionHelper::createUpDownPrompt());
}

void EatLayer::openBox(ZRComponent* tap)
{
    boxOpened = true;
    stopPrompt();
    // A second tap would serve all the foods again on top of the first ones.
    tap->setEnabled(false);
    for (const auto& [name, visible] : {std::pair{"box_close", false}, {"box_open", true}}) {
        if (Node* lid = node(name)) {
            lid->setVisible(visible);
        }
    }
    SoundPlayer::getInstance()->playEffect(kOpenSound);
    SoundPlayer::getInstance()->playEffect(kOpenVoice);
    initFood();
}

void EatLayer::initFood()
{
    // Nothing is measured while the foods are being set up; firstTouchEnded switches the checker
    // on.
    checker->setEnabled(false);
    SoundPlayer::getInstance()->playEffect(flyInSound);
    if (Node* box = node("box")) {
        box->setVisible(true);
    }
    serveMilk();
    serveFoods();
    checker->percentCallback = [this](float share) { shareMeasured(share); };
    listenForBites();
    // serveFoods adds at most five foods and the decoration last, so with five in the list the
    // last one is the decoration. With four, the last one may be the corn, which keeps its usual
    // bite particles.
    if (eatSprites.size() == 5) {
        eatSprites.back()->setBiteParticles(kDecorationBiteParticles);
    }
    ActionHelper::delayFunc(kSignDelay, this, [this] { showSign(); });
    auto* tap = TouchNodeComponent::create();
    if (!tap) {
        return;
    }
    // The touch is let through, so the one that dismisses the sign can also bite.
    tap->setSwallowTouches(false);
    addComponent(tap);
    tap->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner*) { firstTouchEnded(c); });
}

// The milk is never eaten away: the glass only plays the drinking loop while it is held, and it is
// not given to the checker.
void EatLayer::serveMilk()
{
    Node* milk = node("milk");
    if (!milk) {
        return;
    }
    milk->setVisible(true);
    studioLayer->changeNode("milk", LunchContents::cupPicture());
    studioLayer->changeNode("milk_straw", LunchContents::shortStrawPicture());
    auto* hold = TouchNodeComponent::create();
    if (!hold) {
        return;
    }
    milk->addComponent(hold);
    hold->addListners(ComponentTouchBegan, [this](ZRComponent*, OperateListner*) { startDrinking(); });
    // A cancelled touch sends no end, so both have to stop the loop or it would play on.
    for (const std::string* event : {&ComponentTouchCancle, &ComponentTouchEnd}) {
        hold->addListners(*event, [this](ZRComponent*, OperateListner*) { stopDrinking(); });
    }
}

void EatLayer::startDrinking()
{
    stopPrompt();
    SoundPlayer* sound = SoundPlayer::getInstance();
    // -1 means that no loop is playing. A running one is stopped first, because overwriting its id
    // would leave no way to stop it.
    if (loopSoundId != -1) {
        sound->stopEffectLoop(loopSoundId);
    }
    loopSoundId = sound->playEffectLoop(kDrinkLoop);
}

void EatLayer::stopDrinking()
{
    stopPrompt();
    if (loopSoundId != -1) {
        SoundPlayer::getInstance()->stopEffectLoop(loopSoundId);
        loopSoundId = -1;
    }
}

// In the order nuggets, sauce, cheese-and-potato, corn, decoration.
void EatLayer::serveFoods()
{
    // The child's own sauce, as the packing and box screens showed it, not the scene file's.
    studioLayer->changeNode("sauce", LunchContents::saucePicture());
    // Each food gets a new sprite from the frame its node shows now, which is why the sauce
    // picture is changed before this loop. A node that is missing or no sprite is skipped.
    for (const char* name : {"chicken", "sauce", "cheesy"}) {
        auto* food = dynamic_cast<Sprite*>(node(name));
        SpriteFrame* frame = food ? food->spriteFrame() : nullptr;
        serve(frame ? Sprite::createWithSpriteFrame(frame) : nullptr, food);
    }
    // Not hidden here, since drawCornPicture has done so already.
    serve(cornToEat(), node("cron_bg"), false);
    std::string decoration = LunchContents::decorationPicture();
    Node* decorationNode = node("cheesy_image");
    if (!decoration.empty()) {
        serve(PlinthHelper::spriteCreateWithNoCache(decoration), decorationNode);
    }
    // Hidden without a decoration too, so the scene file's own one does not lie on the food.
    if (decorationNode) {
        decorationNode->setVisible(false);
    }
}

// The corn from its file, or, when that cannot be read, from the drawing it was written from.
Sprite* EatLayer::cornToEat()
{
    if (Node* corn = node("box_cron")) {
        corn->setVisible(false);
    }
    std::string path = writable(kCornPicture);
    // Checked before loading, so a missing or broken file leads on to the drawing kept in memory.
    if (LunchContents::isPicture(path)) {
        if (Sprite* corn = Sprite::create(path)) {
            return corn;
        }
    }
    log("{} cannot be read; the corn is eaten from its drawing", path);
    if (!cornDrawing) {
        return nullptr;
    }
    Sprite* corn = Sprite::createWithTexture(cornDrawing->texture());
    if (corn) {
        // The rows of the drawing's texture run the other way from those of a picture file, so
        // used directly the corn would stand on its head.
        corn->setFlippedY(true);
    }
    return corn;
}

// Puts an eatable copy in the place of a node. Without a picture or a box no food is made, but the
// node is still hidden if asked.
void EatLayer::serve(Sprite* picture, Node* from, bool hideFrom)
{
    if (!from) {
        return;
    }
    if (hideFrom) {
        from->setVisible(false);
    }
    Node* box = node("box");
    EatSprite* food = picture && box ? EatSprite::create() : nullptr;
    if (!food) {
        return;
    }
    food->setCheckEnable(false);
    food->setBitePicture(kBite);
    food->setBiteSound("");
    // The picture inside the food takes over the node's placement, while the food itself is added
    // to the box unmoved.
    picture->setPosition(from->position());
    picture->setAnchorPoint(from->anchorPoint());
    picture->setScale(from->scaleX(), from->scaleY());
    picture->setRotation(from->rotation());
    food->addSprite(picture);
    box->addChild(food, from->localZOrder());
    checker->addCheckNode(food);
    food->setEnable(true);
    food->CloneSprite();
    eatSprites.emplace_back(food);
}

void EatLayer::listenForBites()
{
    auto* listener = EventListenerTouchOneByOne::create();
    // This listener only adds hearts and sounds; swallowing the touches would keep them from the
    // foods and buttons.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool EatLayer::touchBegan(Touch* touch)
{
    if (ParticleSystem* hearts = ParticleSystem::create(kTouchHearts)) {
        hearts->setPosition(convertToNodeSpace(touch->location()));
        addChild(hearts, kTouchZOrder);
    }
    ++touchCount;
    SoundPlayer* sound = SoundPlayer::getInstance();
    sound->playEffect(kTouchSound);
    // Counts 10, 20, 30 and so on bring one of two voices at random.
    if (touchCount % kVoiceEvery == 0) {
        sound->playEffect((std::rand() & 1) ? kYummy : kTasty);
    }
    return true;
}

// Only while the sign still asks for the first tap: one given before it came needs no sign.
void EatLayer::showSign()
{
    Node* sign = node("tapeat");
    if (!sign || measuring) {
        return;
    }
    sign->setVisible(true);
    ActionHelper::showBouce(sign, sign->position(), ShowDirection::Top, nullptr, kSignBounce);
}

void EatLayer::firstTouchEnded(ZRComponent* tap)
{
    measuring = true;
    tap->setEnabled(false);
    removeComponent(tap);
    if (Node* sign = node("tapeat")) {
        // A sign still bouncing in is stopped first, or both movements would pull at it.
        sign->stopAllActions();
        sign->runAction(EaseElasticIn::create(MoveBy::create(kSignLeave, kSignAway), kSignLeavePeriod));
    }
    // From here on the checker reports to shareMeasured.
    checker->setEnabled(true);
}

void EatLayer::shareMeasured(float share)
{
    // The share has to rise above kEatenShare; one exactly equal to it lets the meal go on.
    if (share <= kEatenShare) {
        return;
    }
    checker->setEnabled(false);
    checker->percentCallback = nullptr;
    checkEnd();
}

void EatLayer::checkEatUpdate(float)
{
    if (touchCount == kFirstTasty || touchCount == kSecondTasty) {
        // Raising the count moves it off the value that matched, so the voice plays once and not
        // every 0.02 s until the next touch: the fourth touch makes 5, this makes it 6, and the
        // next touch gives 7.
        ++touchCount;
        SoundPlayer::getInstance()->playEffect(kTasty);
    }
}

void EatLayer::checkEnd()
{
    // The ending runs once, so the buttons do not fly in again.
    if (ended) {
        return;
    }
    ended = true;
    unschedule(kCaculteKey);
    if (Node* next = node("btn_next")) {
        ActionHelper::showBackInOut(next, next->position(), ShowDirection::Right, nullptr, kButtonFlight);
        next->setVisible(true);
    }
    auto* again = dynamic_cast<Widget*>(node("eat_again"));
    // A button already on show is left alone, without a second sound or flight.
    if (!again || again->isVisible()) {
        return;
    }
    studioLayer->playNodeSound("eat_again");
    SoundPlayer::getInstance()->playEffect(flyInSound);
    ActionHelper::showBackInOut(again, eatAgainPosition, ShowDirection::Top, nullptr, kButtonFlight);
    again->setVisible(true);
    again->setEnabled(true);
}

void EatLayer::saveAbumle()
{
    showScreenPhoto(this, node("uiLayer"), kAlbumZOrder);
}

void EatLayer::touchEnd(Widget* widget)
{
    // The camera keeps the screen and saves a photo; the other three ask for a change named after
    // this screen and the button. Further names do nothing.
    const std::string& name = widget->name();
    if (name == "btn_camer") {
        saveAbumle();
        SoundPlayer::getInstance()->playEffect(kCamera);
    } else if (name == "eat_again") {
        ScreenChanges::request("EatLayer.eat_again");
    } else if (name == "btn_next") {
        ScreenChanges::request("EatLayer.btn_next");
    } else if (name == "btn_pre") {
        ScreenChanges::request("EatLayer.btn_pre");
    }
}

void EatLayer::showHeart()
{
    Node* layout = node("layout");
    if (!layout) {
        return;
    }
    // The extra 300 carries the hearts past the top edge before they go: a visible height of 768
    // makes a climb of 1068.
    float rise = Director::getInstance()->visibleSize().height + kHeartClimbExtra;
    float width = layout->contentSize().width;
    for (int i = 0; i < kHearts; ++i) {
        Sprite* heart = Sprite::create(kHeart);
        if (!heart) {
            continue;
        }
        heart->setScale(kHeartScale);
        heart->setRotation(randomTurn());
        heart->setPosition(width > 0 ? float(std::rand() % int(width)) : 0, 0);
        layout->addChild(heart, kHeartZOrder);
        // Between 4 and 6.9 seconds in steps of 0.1, so hearts started together drift apart.
        float seconds = kHeartSeconds + float(std::rand() % kHeartSteps) * kHeartSecondsStep;
        // Climb and turn take the same time, after which the heart removes itself from the layout.
        heart->runAction(Sequence::create({Spawn::create({EaseSineOut::create(MoveBy::create(seconds, Vec2(0, rise))),
                                                          RotateBy::create(seconds, randomTurn())}),
                                           RemoveSelf::create()}));
    }
}

void EatLayer::playVoice()
{
    // The count is raised before the test, so a voice comes whenever it reaches a multiple of 8.
    if (++voiceCalls % kVoiceEveryCall == 0) {
        SoundPlayer::getInstance()->playEffect((std::rand() & 1) ? kOldYummy : kOldTasty);
    }
}

void EatLayer::caculteEat(float)
{
    eatCounting = false;
}
