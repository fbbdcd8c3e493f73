/*
 * Runs the corn decorating screen: plate and colander arrive, a tap pours the corn, and then the
 * board lets the player add candies and sprinkles. The opening is a chain in which each arrival or
 * timer starts the next step, from pourSoup to showUI. On the board, the category decides what
 * pickItem does: candy and sprinkle both work on the shared plate node, and starting one retires
 * the other. Pieces stay under the plate, so reset and the none item find them by name and hide
 * them, and next draws the plate into a picture file.
 */
#include "DecCronLayer.h"

#include "AddSprinkle.h"
#include "DrawAlone.h"
#include "FillLevelClip.h"
#include "FoodData.h"
#include "ScreenChanges.h"

#include "components/TouchNodeComponent.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"
#include "icon/IconCrossManager.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "storage/FileUtils.h"

#include <cstdlib>
#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<DecCronLayer> registration{"DecCronLayer"};
const RegistHelp listed("DecCronLayer", [] { return DecCronLayer::create(); });

const std::string kPourSound = "sound/add sugar.mp3";
const std::string kKernel = "stagedeck/PNG/cron/01/cron_only.png";
const std::string kCategoryOn = "stagedeck/PNG/ui/decration/{}_on_btn.png";
const std::string kCategoryOff = "stagedeck/PNG/ui/decration/{}_off_btn.png";
const std::string kCandyPicture = "PNG/dec/{0}/{0}{1}.png";
const std::string kSprinkleSound = "sound/general/decoration_sprinkle.mp3";
const std::string kTapSound = "sound/general/decoration_tap.mp3";
const std::string kStartOverQuestion = "Are you sure you want to start over?";

const PickerLook kLook{.boardSlides = true,
                       .noneItemSide = 120,
                       .itemSize = Size(120, 120),
                       .firstNumber = 0,
                       .count = 15,
                       .buttonScale = 1,
                       .jumpToLeft = true,
                       .ringOffset = Vec2(0, 0),
                       .nextOnArrival = true};

const Vec2 kIconShift{0, 120};
const Vec2 kParked{5000, -5000};
constexpr float kPlateFlight = 1.25f;
constexpr float kColanderFlight = 0.9f;
constexpr float kBoardFlight = 1.1f;
// Used for both the sliding corn and the plate's fade, so that one empties as the other fills.
constexpr float kSlideOut = 2.5f;
const Vec2 kSlide{0, -300};
constexpr float kPourAgain = 1.0f;
// Two seconds longer than kSlideOut, so the colander leaves after the corn has slid out.
constexpr float kColanderStays = 4.5f;
const Vec2 kColanderAway{-2000, 0};
constexpr float kColanderLeaves = 1.0f;

constexpr float kCandySmallest = 0.4f;
constexpr float kCandyStep = 0.1f;
constexpr float kCandyGrow = 0.2f;
constexpr float kCandyHop = 50;

} // namespace

bool DecCronLayer::init()
{
    if (!initPicker(kSceneFile,
                    {"colander_t", "plate_cron", "colander_p", "click", "dec_board", "btn_more", "btn_next", "btn_home",
                     "btn_reset", "icon_board", "plate", "colander", "plate_cron", "plate_cron_0"},
                    kLook)) {
        return false;
    }
    ActionHelper::delayFunc(kFirstEntryDelay, this, [this] { pourSoup(); });
    return true;
}

void DecCronLayer::onEnterTransitionDidFinish()
{
    ItemPickerLayer::onEnterTransitionDidFinish();
    IconCrossManager::getInstance()->setHeightMove(kIconShift);
}

void DecCronLayer::pourSoup()
{
    Node* plateNode = node("plate");
    plateNode->setVisible(true);
    ActionHelper::showBezier(
        plateNode, plateNode->position(), ShowDirection::Right, [this] { plateArrived(); }, kPlateFlight);
}

void DecCronLayer::plateArrived()
{
    Node* colander = node("colander");
    colander->setVisible(true);
    ActionHelper::showEaseElastic(
        colander, colander->position(), ShowDirection::Left, [this] { colanderArrived(); }, kColanderFlight);
}

void DecCronLayer::colanderArrived()
{
    Node* click = node("click");
    click->runAction(ActionHelper::createScaleAction());
    click->setVisible(true);
    if (fingerPrompt) {
        fingerPrompt->setPosition(PlinthHelper::getLocationPosByOtherNode(fingerPrompt, click, Vec2(0.5f, 0.5f)));
        fingerPrompt->setVisible(true);
        fingerPrompt->runAction(ActionHelper::createUpDownPrompt());
    }
    colanderAction();
}

void DecCronLayer::colanderAction()
{
    // The clip's content is kept because pour() moves it; pour() also allows for there being none.
    FillLevelClip clip = FillLevelClip::make(node("colander_in"), node("colander_t"));
    colanderCorn = clip.content;
    Node* corn = node("plate_cron");
    // Visible but fully transparent: FadeIn in pour() raises the opacity and would show nothing on
    // a hidden node.
    corn->setOpacity(0);
    corn->setVisible(true);
    auto* tap = TouchNodeComponent::create();
    if (!tap) {
        return;
    }
    node("colander")->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [this](ZRComponent* tap, OperateListner*) {
        // One pour only: a second tap would start the timers again.
        tap->setEnabled(false);
        pour();
    });
}

// Runs the pour on timers counted from the tap: sound and particles at 0 s, both again at 1 s,
// corn fully faded in at 2.5 s, the colander sliding away from 4.5 s and showUI at 5.5 s.
void DecCronLayer::pour()
{
    stopPrompt();
    node("colander_t")->setVisible(true);
    Node* colander = node("colander");
    colander->setVisible(false);
    colander->setPosition(kParked);
    if (colanderCorn) {
        colanderCorn->runAction(MoveBy::create(kSlideOut, kSlide));
    }
    SoundPlayer::getInstance()->playEffect(kPourSound);
    node("click")->setVisible(false);
    Node* particles = node("colander_p");
    particles->setVisible(true);
    if (auto* system = dynamic_cast<ParticleSystem*>(particles)) {
        system->resetSystem();
        if (Texture2D* kernel = TextureCache::getInstance()->addImage(kKernel)) {
            system->setTexture(kernel);
        }
    }
    node("plate_cron")->runAction(FadeIn::create(kSlideOut));
    ActionHelper::delayFunc(kPourAgain, this, [this] { pourAgain(); });
    ActionHelper::delayFunc(kColanderStays, this, [this] { colanderLeaves(); });
}

void DecCronLayer::pourAgain()
{
    SoundPlayer::getInstance()->playEffect(kPourSound);
    if (auto* system = dynamic_cast<ParticleSystem*>(node("colander_p"))) {
        system->resetSystem();
    }
}

void DecCronLayer::colanderLeaves()
{
    node("colander_t")
        ->runAction(
            Sequence::create({MoveBy::create(kColanderLeaves, kColanderAway), CallFunc::create([this] { showUI(); })}));
    // The node that takes candies and sprinkles is eatContainer, not the one named plate. The
    // methods below use it unchecked, so it must be set before an item is picked.
    plate = node("eatContainer");
}

void DecCronLayer::enterBoard()
{
    Node* board = node("dec_board");
    board->setVisible(true);
    ActionHelper::showBackInOut(
        board, board->position(), ShowDirection::Left, [this] { boardIn(); }, kBoardFlight);
    // Each button's name is also its category name. Taps and buttons are stored in step, so an
    // index means the same button in both lists.
    for (const char* name : {"candy", "sprinkle"}) {
        Node* button = node(name);
        auto* tap = TouchNodeComponent::create();
        if (!tap) {
            continue;
        }
        button->addComponent(tap);
        tap->addListners(ComponentTouchBegan,
                         [this, button](ZRComponent*, OperateListner*) { toggleCategory(button); });
        categoryTaps.emplace_back(tap);
        categoryButtons.emplace_back(button);
    }
    plate = node("eatContainer");
}

void DecCronLayer::boardIn()
{
    boardArrived();
    node("plate_cron_0")->setVisible(true);
}

void DecCronLayer::toggleCategory(Node* button)
{
    stopPrompt();
    for (const Ref<Node>& each : categoryButtons) {
        each->setScale(1);
        studioLayer->changeNode(each->name(), fmt::format(fmt::runtime(kCategoryOff), each->name()));
    }
    // Pressing the open category closes it: with candy open, candy clears the category and hides
    // the items, while sprinkle goes on to open its own.
    if (button->name() == currentCategory()) {
        setCurrentCategory("");
        hideDecBg();
        return;
    }
    studioLayer->changeNode(button->name(), fmt::format(fmt::runtime(kCategoryOn), button->name()));
    showDecBg(button->name());
}

std::string DecCronLayer::itemPicture(int n) const
{
    // Category candy and number 3 give stagedeck/PNG/dec/candy/icon/candy3.png.
    return fmt::format("stagedeck/PNG/dec/{0}/icon/{0}{1}.png", currentCategory(), n);
}

void DecCronLayer::pickItem(int a)
{
    // Earlier brushes still listen on the plate; left on, they would answer the next tap as well.
    disableBrushes();
    if (currentCategory() == "candy") {
        // Picks are shifted down by one, so pick 1 uses item 0.
        useCandy(a - 1);
    } else if (currentCategory() == "sprinkle") {
        useSprinkle(a - 1);
    }
}

void DecCronLayer::useCandy(int item)
{
    showTouchPrompt();
    // Drops the tap handler of an earlier candy, which would otherwise go on placing its own
    // picture.
    plate->removeComponent("TouchNodeComponent");
    auto* tap = TouchNodeComponent::create();
    if (!tap) {
        return;
    }
    plate->addComponent(tap);
    tap->setSwallowTouches(false);
    std::string picture = fmt::format(fmt::runtime(kCandyPicture), kCandyName, item);
    tap->addListners(ComponentTouchEnd, [this, picture](ZRComponent*, OperateListner* event) {
        placeCandy(picture, event->data.value<Vec2>());
    });
}

void DecCronLayer::placeCandy(const std::string& picture, Vec2 world)
{
    stopPrompt();
    Sprite* candy = Sprite::create(picture);
    Vec2 at = plate->convertToNodeSpace(world);
    SoundPlayer::getInstance()->playEffect(kTapSound);
    if (!candy) {
        return;
    }
    candy->setName(kCandyName);
    candy->setPosition(at);
    candy->setScale(0);
    plate->addChild(candy);
    float size = kCandySmallest + float(std::rand() % 3) * kCandyStep;
    float turn = float(std::rand() % 360);
    // The zero offset makes the hop end where it began, so the candy stays on the tapped spot
    // while it grows and turns.
    candy->runAction(Spawn::create({ScaleTo::create(kCandyGrow, size), RotateBy::create(kCandyGrow, turn),
                                    JumpBy::create(kCandyGrow, Vec2(0, 0), kCandyHop, 1)}));
}

void DecCronLayer::useSprinkle(int item)
{
    showTouchPrompt();
    // With the candy handler gone, a tap on the plate cannot leave a candy among the sprinkles.
    plate->removeComponent("TouchNodeComponent");
    AddSprinkle* brush = AddSprinkle::create();
    if (!brush) {
        return;
    }
    brush->callback = [this](Touch*) {
        stopPrompt();
        SoundPlayer::getInstance()->playEffect(kSprinkleSound);
    };
    brush->setMaxScale(kSprinkleMaxScale);
    brush->setMinScale(kSprinkleMinScale);
    brush->setSwallowTouches(true);
    brush->setName(kSprinkleName);
    plate->addChild(brush);
    // Needs the brush on the plate first, since the column tables are measured from its parent.
    brush->caculatePos();
    brush->setSprinklePath(getDecorationPath("sprinkle", item));
    brush->setEnable(true);
}

// Switched off, not removed: the fallen sprinkles are children of their brush and would go with
// it. The cast holds only while nothing but AddSprinkle nodes carries kSprinkleName.
void DecCronLayer::disableBrushes()
{
    for (const Ref<Node>& child : plate->children()) {
        if (child->name() == kSprinkleName) {
            static_cast<AddSprinkle*>(child.get())->setEnable(false);
        }
    }
}

// For sprinkles this hides a whole brush and so everything it dropped; candies are hidden one by
// one. All of them remain children of the plate.
void DecCronLayer::hidePieces(const std::string& name)
{
    for (const Ref<Node>& child : plate->children()) {
        if (child->name() == name) {
            child->setVisible(false);
        }
    }
}

void DecCronLayer::pickNone()
{
    if (currentCategory() == "sprinkle") {
        hidePieces(kSprinkleName);
    } else if (currentCategory() == "candy") {
        hidePieces(kCandyName);
    }
}

void DecCronLayer::showTouchPrompt()
{
    if (!fingerPrompt) {
        return;
    }
    // Ends the earlier up-and-down motion, so that motions do not pile up and the new position
    // holds.
    fingerPrompt->stopAllActions();
    fingerPrompt->setPosition(
        PlinthHelper::getNodePosLocation(fingerPrompt, studioLayer->getPosinWord("eatContainer")));
    plate->stopAllActions();
    fingerPrompt->runAction(ActionHelper::createUpDownPrompt());
    fingerPrompt->setVisible(true);
}

// The picture and the food name have to be in place before the change is requested, since the
// packing screen shows the picture. A picture that could not be written is only logged and the
// change goes ahead.
void DecCronLayer::next()
{
    savePicture();
    pulseNext(true);
    FoodData::setCurrentName("corn");
    ScreenChanges::request("DecCronLayer.btn_next");
}

// Exactly what lies in the plate area, drawn by itself: the packing screen shows it in the lunch box.
void DecCronLayer::savePicture()
{
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->getWritablePath() + kPicture;
    // Otherwise a later load of the same path could return the cached picture of an earlier plate.
    TextureCache::getInstance()->removeTextureForKey(path);
    Ref<RenderTexture> target = drawAlone(plate, plate->contentSize());
    if (!target) {
        log("{} not written: no render target", path);
        return;
    }
    if (!target->saveToFile(path)) {
        log("{} could not be written", path);
        return;
    }
    Director::getInstance()->renderer()->flush();
    log("{}", path);
}

// Takes off the decoration only; the corn stays and the pour is not repeated.
void DecCronLayer::resetConfirmed()
{
    hideDecBg();
    hidePieces(kSprinkleName);
    hidePieces(kCandyName);
}

void DecCronLayer::otherButton(const std::string& name)
{
    if (name == "btn_more") {
        systemFunction.showMoreGame();
        return;
    }
    if (name != "btn_home") {
        return;
    }
    askYesNo(kStartOverQuestion, [this](int result) { answerStartOver(result); });
}

void DecCronLayer::answerStartOver(int result)
{
    if (result == 0) {
        ScreenChanges::request("MenuStartOver");
    }
}
