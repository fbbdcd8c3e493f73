/*
 * Plays the eating screen as three independent tracks: the dish, the spoonfuls and the drink. Each
 * track sets its own done flag and then calls testEnd, which lets the closing buttons in once all
 * three flags are set, in whatever order they come. Entering the screen turns input off, serves
 * dish and drink, and slides plate and cup in; tableSet then turns input on and starts the spoon.
 * The spoon runs as a loop of callbacks: nextSpoonful, scoop, liftSpoon, eatSpoonful,
 * spoonfulEaten and back, until kSpoonfuls are gone.
 */
#include "meltbakeEatLayer.h"

#include "meltbakeFoodData.h"
#include "meltbakeMotions.h"

#include "ScreenChanges.h"
#include "components/TouchNodeComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "poses/FrameStatus.h"
#include "registry/MainScene.h"
#include "title/AblumLayer.h"
#include "title/ScreenPhoto.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "input/EventDispatcher.h"
#include "render/grid/NodeGrid.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"
#include "ui/Widget.h"

#include <array>

using namespace qe;

namespace {
const RegistHelp listed("meltbakeEatLayer", [] { return meltbakeEatLayer::create(); });

// The decoration layer holds its own constant with this same file name, so the two must change
// together or no dish is found here.
const std::string kDishPicture = "fileImage.png";
const std::string kBite = "meltbake/PNG/eat.png";
const std::string kBiteSound = "sound/eat.mp3";
const std::string kSpoonMash = "meltbake/PNG/5-6/mashdpotatoes2.png";
const std::string kSpoonful = "meltbake/PNG/dec/cheesy_eat.png";
const std::string kCamera = "sound/camera.mp3";
constexpr int kAlbumZOrder = 100;
constexpr float kCheckerHeight = 70;
constexpr float kCheckSeconds = 1;
constexpr float kDrinkDistance = 120;
constexpr float kTableIn = 0.9f;
constexpr float kTableGap = 0.5f;
constexpr float kHandIn = 1.0f;
constexpr float kHandBack = 0.4f;
// Scale of the dish after each scoop, indexed by the spoonfuls already eaten: the first scoop
// (index 0) leaves 0.9, the fourth (index 3) leaves 0. Raising kSpoonfuls without adding values
// here would fill the new places with 0.
constexpr std::array<float, meltbakeEatLayer::kSpoonfuls> kDishLeft{0.9f, 0.75f, 0.5f, 0};
constexpr float kLiftSeconds = 2.5f;
constexpr float kLiftRise = 380;
const Vec2 kMashLifted{0.9f, 1.3f};
const Vec2 kMashStart{0.8f, 0.23f};
constexpr float kMashAnchorY = 0.74f;
constexpr float kSpoonfulIn = 1.75f;
constexpr float kNextSpoonful = 0.5f;
constexpr float kLeave = 0.8f;
constexpr float kButtonIn = 1.1f;
constexpr float kDipDelay = 1.0f;
} // namespace

bool meltbakeEatLayer::init()
{
    if (!BaseStepLayer::init()) {
        return false;
    }
    sideBtns = {"btn_pre", "btn_home", "btn_camer"};
    studioLayer = StudioLayer::create(kSceneFile);
    addChild(studioLayer);
    // These three stay hidden until their entrance begins, so they are not seen at rest before
    // they slide in.
    for (const char* name : {"plate", "cup", "hand"}) {
        if (Node* n = node(name)) {
            n->setVisible(false);
        }
    }
    meltbake::adoptFinger(fingerPrompt, studioLayer);
    checker = CheckEatPercent::create();
    Size area = node("eatContainer")->contentSize();
    checker->setRenderSize(Size(area.width, area.height + kCheckerHeight));
    checker->setCheckPercent(kCheckSeconds);
    // The share must exceed 0.89, not just reach it. The dishEaten test makes this pass once,
    // however often the checker reports afterwards.
    checker->percentCallback = [this](float share) {
        if (share > kEatenShare && !dishEaten) {
            dishEaten = true;
            testEnd();
        }
    };
    addComponent(checker);
    return true;
}

void meltbakeEatLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    if (Node* again = node("eat_again")) {
        eatAgainPosition = again->position();
    }
    // Input stays off while the table slides in; tableSet turns it on again, so the chain of
    // entrances below must always reach it.
    Director::getInstance()->eventDispatcher()->setEnabled(false);
    checker->setEnabled(false);
    // A dish or drink that can't be served counts as finished at once. Otherwise testEnd would
    // wait for a flag nothing could set, and the closing buttons would never come.
    dishEaten = !serveDish();
    drinkDone = !pourDrink();
    Node* plate = node("plate");
    ActionHelper::showBackOut(plate, plate->position(), ShowDirection::Left, nullptr, kTableIn);
    plate->setVisible(true);
    Node* cup = node("cup");
    // The cup's entrance runs even without a drink, because its end callback is what calls
    // tableSet; in that case the cup is just left invisible.
    ActionHelper::delayFunc(kTableGap, this, [this, cup] {
        ActionHelper::showBackOut(
            cup, cup->position(), ShowDirection::Left, [this] { tableSet(); }, kTableIn);
        cup->setVisible(!drinkDone);
    });
}

// Returns false when there is no picture to eat, and adds nothing to the scene then.
bool meltbakeEatLayer::serveDish()
{
    std::string path = FileUtils::getInstance()->getWritablePath() + kDishPicture;
    Node* container = node("eatContainer");
    // Read past the cache because the file is rewritten under the same name for each dish; a
    // cached picture could show an earlier one.
    Sprite* picture =
        FileUtils::getInstance()->isFileExist(path) ? PlinthHelper::spriteCreateWithNoCache(path) : nullptr;
    if (!picture) {
        return false;
    }
    EatSprite* food = EatSprite::create();
    food->setBitePicture(kBite);
    food->setBiteSound(kBiteSound);
    picture->setPosition(PlinthHelper::getNodeCenterLocal(container));
    food->addSprite(picture);
    container->addChild(food);
    checker->addCheckNode(food);
    bites.emplace_back(food);
    node("cheesy")->setLocalZOrder(1);
    return true;
}

// Both checks on the stored drink come before any change to the scene, so a false return leaves
// cup and rim as they were. A missing cup or cupUp picture is no failure: the scene's own picture
// stays.
bool meltbakeEatLayer::pourDrink()
{
    meltbakeFoodData::Nodes drink = meltbakeFoodData::getDecoration("drinkDec");
    auto* drinkPicture = drink.empty() ? nullptr : dynamic_cast<Sprite*>(drink.front().get());
    if (!drinkPicture || !drinkPicture->spriteFrame()) {
        return false;
    }
    for (const char* name : {"cup", "cupUp"}) {
        meltbakeFoodData::Nodes stored = meltbakeFoodData::getDecoration(name);
        if (auto* picture = stored.empty() ? nullptr : dynamic_cast<Sprite*>(stored.front().get())) {
            studioLayer->changeNode(name, picture->spriteFrame());
        }
    }
    Sprite* flow = Sprite::createWithSpriteFrame(drinkPicture->spriteFrame());
    Sprite* shape = Sprite::createWithSpriteFrame(drinkPicture->spriteFrame());
    Vec2 centre = PlinthHelper::getNodeCenterLocal(shape);
    flow->setPosition(centre);
    shape->setPosition(centre);
    liquid = PVN::ShadeSprite::create(flow, shape, PVN::SHADE_DOWN);
    liquid->setDistance(kDrinkDistance);
    Node* rim = node("cupUp");
    liquid->setPosition(PlinthHelper::getNodeCenterLocal(rim));
    rim->addChild(liquid.get(), -1);
    liquid->endCallback = [this](Node*) {
        drinkDone = true;
        testEnd();
    };
    TouchNodeComponent* hold = TouchNodeComponent::create();
    hold->setSwallowTouches(true);
    hold->addListners(ComponentTouchBegan, [this](ZRComponent* c, OperateListner*) {
        c->playSound();
        liquid->resumAction();
    });
    // A cancelled touch must pause the drink just as a lifted finger does, or the sound and the
    // drinking would go on with nobody holding the cup.
    for (const std::string* event : {&ComponentTouchEnd, &ComponentTouchCancle}) {
        hold->addListners(*event, [this](ZRComponent* c, OperateListner*) {
            c->stopSound();
            liquid->pasuAction();
        });
    }
    rim->addComponent(hold);
    return true;
}

void meltbakeEatLayer::tableSet()
{
    // With no dish served, dishEaten is already true and the checker stays off.
    checker->setEnabled(!dishEaten);
    Director::getInstance()->eventDispatcher()->setEnabled(true);
    if (Node* title = node("title")) {
        ActionHelper::showTitle(title, ShowDirection::Top);
    }
    nextSpoonful();
}

// The hand takes a tap only after it has arrived, since armed runs at the end of its move. Each
// round replaces the touch component, because scoop has disabled the previous one.
void meltbakeEatLayer::nextSpoonful()
{
    Node* hand = node("hand");
    auto armed = [this, hand] {
        TouchNodeComponent* tap = TouchNodeComponent::create();
        tap->addListners(ComponentTouchEnd, [this](ZRComponent* c, OperateListner*) { scoop(c); });
        hand->removeComponent("TouchNodeComponent");
        hand->addComponent(tap);
    };
    if (!spoonShown) {
        spoonShown = true;
        ActionHelper::showBackOut(hand, hand->position(), ShowDirection::Right, armed, kHandIn);
        hand->setVisible(true);
        return;
    }
    FrameStatus* pose = FrameStatus::create("hand");
    pose->setSearchAction(studioLayer->getAction());
    FiniteTimeAction* back = pose->createAction(kHandBack, "getPos");
    // Without a stored pose there is no move back, but the hand is still armed, so the loop
    // doesn't stall.
    hand->runAction(back ? Sequence::create({back, CallFunc::create(armed)})
                         : Sequence::create({CallFunc::create(armed)}));
}

// The tap is disabled first so that a second tap during the dip can't start another scoop. Dish
// and spoon then keep time by kDipDelay: one second in, the dish starts to shrink and the lift
// begins.
void meltbakeEatLayer::scoop(ZRComponent* tap)
{
    tap->setEnabled(false);
    stopPrompt();
    FrameStatus* pose = FrameStatus::create("hand");
    pose->setSearchAction(studioLayer->getAction());
    node("hand")->runAction(meltbake::dip(pose->searchPostion("getPos"), meltbake::kDipLow));
    meltbake::showScooped(node("onHand1"));
    Node* dish = node("cheesy");
    float left = kDishLeft[size_t(spoonfuls)];
    dish->runAction(Sequence::create({DelayTime::create(kDipDelay), ScaleTo::create(kHandBack, left)}));
    ActionHelper::delayFunc(kDipDelay, this, [this] { liftSpoon(); });
}

void meltbakeEatLayer::liftSpoon()
{
    // The waving grid and its mash picture are built on the first lift and reused for the later
    // ones.
    if (!grid) {
        Node* container = node("handContainer");
        grid = NodeGrid::create();
        container->addChild(grid);
        spoonMash = PlinthHelper::AddSprite(kSpoonMash, grid, Vec2(0, 0));
        grid->runAction(RepeatForever::create(meltbake::mashWaves()));
    }
    if (spoonMash) {
        Size size = spoonMash->contentSize();
        // Anchor and position use the same fraction, so the mash scales about a fixed point 74%
        // up. For a picture 100 high it spans about 57 to 80 at the starting scale of 0.23, and
        // about -22 to 108 at 1.3, stretching mostly downwards.
        spoonMash->setAnchorPoint(Vec2(0.5f, kMashAnchorY));
        spoonMash->setPosition(size.width / 2, size.height * kMashAnchorY);
        // The previous lift left the mash stretched and fully faded, so scale and opacity are set
        // back each time.
        spoonMash->setScale(kMashStart.x, kMashStart.y);
        spoonMash->setOpacity(255);
        spoonMash->runAction(ScaleTo::create(kLiftSeconds, kMashLifted.x, kMashLifted.y));
        spoonMash->runAction(FadeOut::create(kLiftSeconds));
    }
    node("hand")->runAction(Sequence::create(
        {MoveBy::create(kLiftSeconds, Vec2(0, kLiftRise)), CallFunc::create([this] { eatSpoonful(); })}));
}

// Swaps the food on the spoon for an edible picture at the same place, added to the layer and not
// to the hand. If the picture can't be loaded, the spoonful counts as eaten so the screen can
// still be finished.
void meltbakeEatLayer::eatSpoonful()
{
    node("onHand1")->setVisible(false);
    Sprite* picture = Sprite::create(kSpoonful);
    if (!picture) {
        spoonfulEaten(nullptr);
        return;
    }
    EatSprite* spoonful = EatSprite::create();
    spoonful->setBitePicture(kBite);
    spoonful->setBiteSound(kBiteSound);
    Node* onSpoon = node("onHand1");
    picture->setPosition(onSpoon->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(onSpoon)));
    picture->setOpacity(0);
    picture->runAction(FadeIn::create(kSpoonfulIn));
    spoonful->addSprite(picture);
    addChild(spoonful);
    bites.emplace_back(spoonful);
    servedSpoonful = spoonful;
    // A weak reference, because a strong one held in the sprite's own callback would keep the
    // sprite alive for good.
    Weak<EatSprite> weak(spoonful);
    spoonful->eatCallback = [this, weak](float share) {
        if (share > kEatenShare && weak.get() && weak.get() == servedSpoonful.get()) {
            // Cleared before moving on, so further bites of the same spoonful fail the test above
            // and can't count it twice.
            servedSpoonful = nullptr;
            spoonfulEaten(weak.get());
        }
    };
}

// Accepts null for a spoonful that had no picture. Counts of 1 to 3 bring the hand back after half
// a second; the fourth sends it away and closes this track.
void meltbakeEatLayer::spoonfulEaten(EatSprite* spoonful)
{
    if (spoonful) {
        // Biting stops before the fade begins; the hidden sprite stays in bites until the screen
        // is left.
        spoonful->setEnable(false);
        spoonful->runAction(Sequence::create({FadeOut::create(kNextSpoonful), Hide::create()}));
    }
    if (++spoonfuls < kSpoonfuls) {
        ActionHelper::delayFunc(kNextSpoonful, this, [this] { nextSpoonful(); });
        return;
    }
    ActionHelper::hide(node("hand"), ShowDirection::Right, nullptr, true, kLeave);
    spoonfulsDone = true;
    testEnd();
}

// Called by every track as it finishes; ended keeps the buttons from being brought in a second
// time.
void meltbakeEatLayer::testEnd()
{
    if (ended || !dishEaten || !spoonfulsDone || !drinkDone) {
        return;
    }
    ended = true;
    Node* next = node("btn_next");
    ActionHelper::showBackInOut(next, next->position(), ShowDirection::Right, nullptr, kButtonIn);
    next->setVisible(true);
    if (auto* again = dynamic_cast<Widget*>(node("eat_again"))) {
        studioLayer->playNodeSound("eat_again");
        ActionHelper::showBackInOut(again, eatAgainPosition, ShowDirection::Top, nullptr, kButtonIn);
        again->setVisible(true);
        again->setEnabled(true);
    }
}

void meltbakeEatLayer::touchEnd(Widget* widget)
{
    const std::string& name = widget->name();
    if (name == "btn_pre") {
        ScreenChanges::request("meltbakeEatLayer.btn_pre");
    } else if (name == "btn_camer") {
        saveAbumle();
        SoundPlayer::getInstance()->playEffect(kCamera);
    } else if (name == "eat_again") {
        ScreenChanges::request("meltbakeEatLayer.again");
    } else if (name == "btn_next") {
        ScreenChanges::request("meltbakeEatLayer.next");
    }
}

void meltbakeEatLayer::saveAbumle()
{
    if (AblumLayer* album = showScreenPhoto(this, node("uiLayer"), kAlbumZOrder)) {
        album->closeCallback = [] { Director::getInstance()->eventDispatcher()->setEnabled(true); };
    }
}

// Takes the eaten sprites and the drink out of the scene and drops this layer's references to
// them. The drink is null when none was poured.
void meltbakeEatLayer::onExitTransitionDidStart()
{
    BaseStepLayer::onExitTransitionDidStart();
    for (const Ref<EatSprite>& bite : bites) {
        bite->removeFromParent();
    }
    bites.clear();
    if (liquid) {
        liquid->removeFromParent();
        liquid = nullptr;
    }
}
