/*
 * Runs the packing screen as a relay of timed actions and callbacks: the box flies in, opens and
 * lifts, then the current dish from FoodData picks the routine that dresses its plate, flies it in
 * and makes it draggable. Each routine passes its own landing method along as a member pointer,
 * and that landing sends the pieces to their slots, where a swap of visibility turns the flying
 * piece into the one in the box. Next appears at the end of that chain, and its press records the
 * dish before asking whether all four are packed. Nodes are found by their scene-file names at
 * each beat, so those names must match the ones used here.
 */
#include "AddFoodToBox.h"

#include "FoodData.h"
#include "LunchContents.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "icon/IconCrossManager.h"
#include "list/IconListCrossManager.h"
#include "picture/ImgCrossManager.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "ui/Widget.h"

using namespace qe;

namespace {

const ClassRegistration<AddFoodToBox> registration{"AddFoodToBox"};
const RegistHelp listed("AddFoodToBox", [] { return AddFoodToBox::create(); });

const std::string kMusic = "sound/milk.mp3";
const std::string kOpenSound = "sound/choose.mp3";
const std::string kDoneSound = "sound/done.mp3";
const std::string kSparkle = "particles/decorateParticle.plist";

// The anchor point of the other node, as PlinthHelper reads it.
const Vec2 kAnchor{0.5f, 0.5f};
const Vec2 kIconShift{0, 120};
constexpr float kListDelay = 1.1f;
constexpr float kShowDelay = 0.1f;
constexpr float kBoxFlight = 1.25f;
// Counted from the landing of the box, so the open box and its confetti stand for 2.3 seconds
// before the lift.
constexpr float kBoxOpen = 2.3f;
const Vec2 kBoxLift{0, 100};
constexpr float kLiftSeconds = 1.0f;
constexpr float kDishFlight = 0.9f;
constexpr float kHintSeconds = 0.8f;
constexpr float kPlateMove = 0.5f;
constexpr float kPlateTurn = 0.3f;
constexpr float kPlateAngle = 20;
constexpr float kNextWait = 2.5f;
constexpr float kPlateOut = 0.5f;
constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 100;
// Two of these, up and back down, fill the one second of the jump, so a piece is back at its
// normal size as it lands.
constexpr float kSwellSeconds = 0.5f;
constexpr float kSwell = 1.2f;
const Vec2 kCornOverBox{0, 150};
const Vec2 kChickenOverBox{-150, 150};
const Vec2 kCheesyOverBox{0, 100};
const Vec2 kOutRight{1000, 0};
const Vec2 kOutLeft{-1000, 0};

} // namespace

bool AddFoodToBox::init()
{
    // Each node named here is turned visible by a later beat of the chain.
    if (!loadStep(kSceneFile, kFingerZOrder,
                  {"box", "box_cron", "sauce", "cheesy_image", "cheesy", "milk", "chicken", "add_milk", "add_chicken",
                   "add_cheesy", "add_cron", "box_open", "box_p", "btn_next"})) {
        return false;
    }
    return true;
}

void AddFoodToBox::onEnterTransitionDidFinish()
{
    SceneStepLayer::onEnterTransitionDidFinish();
    // Both delays count from the end of the transition: the box starts at 0.1 s and lands at about
    // 1.35 s, so the list is asked to cross at 1.1 s while the box is still in flight.
    ActionHelper::delayFunc(kListDelay, this, [] { IconListCrossManager::getInstance()->crossListIcon(); });
    IconCrossManager::getInstance()->setHeightMove(kIconShift);
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
    ActionHelper::delayFunc(kShowDelay, this, [this] { showUI(); });
}

void AddFoodToBox::showUI()
{
    Node* box = node("box");
    box->setVisible(true);
    // The place the box has in the scene file is handed over as the end of the flight, so moving
    // it there moves the landing.
    ActionHelper::showBezier(
        box, box->position(), ShowDirection::Right, [this] { boxArrived(); }, kBoxFlight);
}

void AddFoodToBox::boxArrived()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    node("box_close")->setVisible(false);
    node("box_open")->setVisible(true);
    SoundPlayer::getInstance()->playEffect(kOpenSound);
    Node* confetti = node("box_p");
    confetti->setVisible(true);
    // The cast gives null when the node is no particle system; it is then only shown.
    if (auto* system = dynamic_cast<ParticleSystem*>(confetti)) {
        system->resetSystem();
    }
    // Filled in the same callback that swaps the lids, so no frame shows the open box without the
    // dishes packed before.
    initState();
    ActionHelper::delayFunc(kBoxOpen, this, [this] { liftBox(); });
}

void AddFoodToBox::initState()
{
    LunchContents::initState(studioLayer.get());
}

void AddFoodToBox::liftBox()
{
    if (auto* system = dynamic_cast<ParticleSystem*>(node("box_p"))) {
        system->stopSystem();
    }
    node("box")->runAction(MoveBy::create(kLiftSeconds, kBoxLift));
    // Waits exactly as long as the lift, so the dish enters once the box has come to rest; the
    // hint and the landings measure the box where it stands then.
    ActionHelper::delayFunc(kLiftSeconds, this, [this] { bringDish(); });
}

// The names are compared by content. A name that is none of the four brings no plate in, and the
// chain ends here without Next.
void AddFoodToBox::bringDish()
{
    std::string dish = FoodData::getCurrentName();
    if (dish == LunchContents::kCorn) {
        addCronCompoent();
    } else if (dish == LunchContents::kMilk) {
        addMilkCompoent();
    } else if (dish == LunchContents::kChicken) {
        addChickenCompoent();
    } else if (dish == LunchContents::kCheesy) {
        addCheesyCompoent();
    }
}

void AddFoodToBox::addCronCompoent()
{
    studioLayer->changeNode("plate_cron", LunchContents::cornPicture());
    enter("add_cron", &AddFoodToBox::landCorn);
}

void AddFoodToBox::addChickenCompoent()
{
    studioLayer->changeNode("plate_sauce", LunchContents::saucePicture());
    enter("add_chicken", &AddFoodToBox::landChicken);
}

void AddFoodToBox::addCheesyCompoent()
{
    Node* decoration = node("plate_cheesy_image");
    // Hidden first and shown again only when there is a decoration picture, so the scene file's
    // own decoration never enters on an undecorated dish.
    decoration->setVisible(false);
    std::string picture = LunchContents::decorationPicture();
    if (!picture.empty()) {
        studioLayer->changeNode("plate_cheesy_image", picture);
        decoration->setVisible(true);
    }
    enter("add_cheesy", &AddFoodToBox::landCheesy);
}

void AddFoodToBox::addMilkCompoent()
{
    std::string cup = LunchContents::cupPicture();
    std::string straw = LunchContents::shortStrawPicture();
    studioLayer->changeNode("add_milk", cup);
    // The glass in the box is dressed together with the entering one, so milkInBox only has to
    // swap their visibility; corn and sauce get their box picture on arrival instead.
    studioLayer->changeNode("milk", cup);
    studioLayer->changeNode("add_milk_straw", straw);
    studioLayer->changeNode("milk_straw", straw);
    enter("add_milk", &AddFoodToBox::landMilk);
}

void AddFoodToBox::enter(const std::string& dish, Beat landing)
{
    Node* entering = node(dish);
    entering->setVisible(true);
    // The callback holds its own copies of the name and the member pointer, because it runs when
    // the flight is over, long after this call has returned.
    ActionHelper::showEaseElastic(
        entering, entering->position(), ShowDirection::Left, [this, dish, landing] { dishArrived(dish, landing); },
        kDishFlight);
}

void AddFoodToBox::dishArrived(const std::string& dish, Beat landing)
{
    Node* entering = node(dish);
    Node* box = node("box");
    // Both ends of the hint are converted to the coordinates the hand is placed in, since dish,
    // box and hand need not share a parent.
    if (fingerPrompt) {
        fingerPrompt->stopAllActions();
        ActionHelper::runMoveHideAction(
            fingerPrompt, PlinthHelper::getLocationPosByOtherNode(fingerPrompt, entering, kAnchor),
            PlinthHelper::getLocationPosByOtherNode(fingerPrompt, box, kAnchor), kHintSeconds);
    }
    if (TouchMoveComponent* drag = dragOnto(entering, box, [this, landing] { (this->*landing)(); })) {
        // An action still running on the plate would keep setting its position against the finger,
        // so the first touch stops them all.
        drag->addListners(ComponentTouchBegan,
                          [entering](ZRComponent*, OperateListner*) { entering->stopAllActions(); });
    }
}

void AddFoodToBox::addCompoent()
{
    Node* bowl = node("bowl");
    Node* target = node("machine_rotate");
    if (!bowl || !target) {
        return;
    }
    // No landing is passed, so nothing of this class runs after the drop.
    dragOnto(bowl, target);
}

void AddFoodToBox::landCorn()
{
    landPlate("add_cron", kCornOverBox, kOutRight, {{"plate_cron", "box_cron", &AddFoodToBox::cornInBox}});
}

void AddFoodToBox::landChicken()
{
    landPlate("add_chicken", kChickenOverBox, kOutRight,
              {{"plate_chicken", "chicken", &AddFoodToBox::chickenInBox},
               {"plate_sauce", "sauce", &AddFoodToBox::sauceInBox}});
}

void AddFoodToBox::landCheesy()
{
    // The decoration is listed even when there is none: its hidden piece then jumps unseen, and
    // decorationInBox returns without changing the box.
    landPlate("add_cheesy", kCheesyOverBox, kOutLeft,
              {{"plate_cheesy", "cheesy", &AddFoodToBox::cheesyInBox},
               {"plate_cheesy_image", "cheesy_image", &AddFoodToBox::decorationInBox}});
}

// The plate tips over the box and its contents jump in; Next comes while the empty plate waits, then it leaves.
void AddFoodToBox::landPlate(const std::string& name, Vec2 overBox, Vec2 away, const std::vector<Content>& contents)
{
    Node* plate = node(name);
    Vec2 over = PlinthHelper::getLocationPosByOtherNode(plate, node("box"), kAnchor) + overBox;
    // A Spawn lasts as long as its longest part, here the move of 0.5 s. Counted from the drop,
    // the pieces jump at 0.5 s and land at 1.5 s, Next shows at 3.0 s and the plate is gone at 3.5
    // s. The list of contents is captured by value because the caller's temporary is destroyed
    // before the pieces jump.
    plate->runAction(Sequence::create({
        Spawn::create({MoveTo::create(kPlateMove, over), RotateTo::create(kPlateTurn, kPlateAngle)}),
        CallFunc::create([this, contents] {
            for (const Content& content : contents) {
                jumpInto(content);
            }
        }),
        DelayTime::create(kNextWait),
        CallFunc::create([this] { showNext(); }),
        MoveBy::create(kPlateOut, away),
    }));
}

void AddFoodToBox::jumpInto(const Content& content)
{
    Node* piece = node(content.onPlate);
    // Measured as the jump starts, when the plate has finished tipping. It then rests for 2.5 s,
    // so the target holds for the whole second of the jump; a plate moving meanwhile would carry
    // its pieces off the slot.
    Vec2 slot = PlinthHelper::getLocationPosByOtherNode(piece, node(content.slot), kAnchor);
    Beat arrived = content.arrived;
    piece->runAction(Sequence::create({
        Spawn::create(
            {JumpTo::create(kJumpSeconds, slot, kJumpHeight, 1),
             Sequence::create({ScaleTo::create(kSwellSeconds, kSwell), ScaleTo::create(kSwellSeconds, 1.0f)})}),
        CallFunc::create([this, arrived] { (this->*arrived)(); }),
    }));
}

void AddFoodToBox::cornInBox()
{
    studioLayer->changeNode("box_cron", LunchContents::cornPicture());
    node("box_cron")->setVisible(true);
    Node* piece = node("plate_cron");
    piece->setVisible(false);
    // Hiding a node leaves its position as it was, so the burst still marks where the piece came
    // down.
    sparkle(piece);
    SoundPlayer::getInstance()->playEffect(kDoneSound);
}

void AddFoodToBox::chickenInBox()
{
    node("chicken")->setVisible(true);
    node("plate_chicken")->setVisible(false);
    sparkle(node("chicken"));
    SoundPlayer::getInstance()->playEffect(kDoneSound);
}

// Lands in step with the chicken, whose arrival plays the done sound, so this one adds none.
void AddFoodToBox::sauceInBox()
{
    node("sauce")->setVisible(true);
    node("plate_sauce")->setVisible(false);
    studioLayer->changeNode("sauce", LunchContents::saucePicture());
    sparkle(node("sauce"));
}

void AddFoodToBox::cheesyInBox()
{
    node("cheesy")->setVisible(true);
    node("plate_cheesy")->setVisible(false);
    sparkle(node("cheesy"));
    SoundPlayer::getInstance()->playEffect(kDoneSound);
}

void AddFoodToBox::decorationInBox()
{
    std::string picture = LunchContents::decorationPicture();
    if (picture.empty()) {
        return;
    }
    studioLayer->changeNode("cheesy_image", picture);
    node("cheesy_image")->setVisible(true);
    node("plate_cheesy_image")->setVisible(false);
}

// The milk has no plate to tip: the glass itself jumps into its slot.
void AddFoodToBox::landMilk()
{
    Node* glass = node("add_milk");
    Vec2 slot = PlinthHelper::getLocationPosByOtherNode(glass, node("milk"), kAnchor);
    glass->runAction(Sequence::create(
        {JumpTo::create(kJumpSeconds, slot, kJumpHeight, 1), CallFunc::create([this] { milkInBox(); })}));
}

void AddFoodToBox::milkInBox()
{
    node("milk")->setVisible(true);
    Node* glass = node("add_milk");
    glass->setVisible(false);
    sparkle(glass);
    SoundPlayer::getInstance()->playEffect(kDoneSound);
    // No plate sequence runs for the milk, so Next has to come from here, as soon as the glass has
    // landed.
    showNext();
}

// A burst that stays: the screen never removes it.
void AddFoodToBox::sparkle(Node* at)
{
    Node* layout = node("layout");
    ParticleSystem* burst = ParticleSystem::create(kSparkle);
    if (!layout || !burst || !at->parent()) {
        return;
    }
    // The position of a node counts in its parent's coordinates, so it goes through world space
    // into those of the layout; a node without a parent has no place to convert.
    burst->setPosition(layout->convertToNodeSpace(at->parent()->convertToWorldSpace(at->position())));
    layout->addChild(burst);
}

void AddFoodToBox::showNext()
{
    node("btn_next")->setVisible(true);
}

void AddFoodToBox::touchEnd(Widget* widget)
{
    if (!pressReady) {
        return;
    }
    pressReady = false;
    log("{}", widget->name());
    if (widget->name() != "btn_next") {
        return;
    }
    studioLayer->setIsChange(true);
    pressReady = true;
    // Must come before the loop, which reads the states back: with three dishes already at 1,
    // recording the fourth here is what makes the lunch complete.
    FoodData::setNameState(FoodData::getCurrentName(), 1);
    bool complete = true;
    for (const char* dish :
         {LunchContents::kCheesy, LunchContents::kChicken, LunchContents::kMilk, LunchContents::kCorn}) {
        complete = complete && FoodData::getNameState(dish) == 1;
    }
    ImgCrossManager* picture = ImgCrossManager::getInstance();
    picture->showCrossImg();
    // Only the flag is captured and leave is static, so the callback does not depend on this
    // screen still existing when the picture is done.
    picture->doneCallback = [complete] { leave(complete); };
}

void AddFoodToBox::leave(bool complete)
{
    // The manager is shared, so the callback is dropped to keep a later picture from asking for
    // this change again.
    ImgCrossManager::getInstance()->doneCallback = nullptr;
    ScreenChanges::request(complete ? "AddFoodToBox.allPacked" : "AddFoodToBox.more");
}
