/*
 * Runs two lists in one screen, cups first and then straws; mode_ decides which category, picture
 * paths and pick routine are in use. It starts at Cups, next moves it to Straws, and nothing here
 * turns it back. A pick stores its number in the dish state and sends off a copy; the node on the
 * table changes its picture only in flyCopy's callback. The second Next names the milk as the
 * current dish and requests the screen change.
 */
#include "SelectMilkLayer.h"

#include "FoodData.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "icon/IconCrossManager.h"
#include "registry/MainScene.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Transform.h"
#include "render/Sprite.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<SelectMilkLayer> registration{"SelectMilkLayer"};
const RegistHelp listed("SelectMilkLayer", [] { return SelectMilkLayer::create(); });

const std::string kMusic = "sound/milk.mp3";
const std::string kCupPicture = "stagedeck/PNG/{}/{}.png";
const std::string kListStraw = "stagedeck/PNG/dec/straw/{}_small_long_{}.png";
const std::string kFlyingStraw = "stagedeck/PNG/dec/{}/straw_small_long_{}.png";
const std::string kSlotStraw = "stagedeck/PNG/dec/{}/straw_short_{}.png";

// Items are numbered from 0 in their names and from 1 in their pictures and in the dish state.
const PickerLook kCupLook{.boardSlides = false,
                          .noneItemSide = 80,
                          .itemSize = Size(120, 120),
                          .firstNumber = 0,
                          .count = 12,
                          .buttonScale = 0.18f,
                          .jumpToLeft = true,
                          .ringOffset = Vec2(0, 0),
                          .nextOnArrival = false};
// The straws take over the cups' look except for the count and the button scale, so a change to
// kCupLook reaches both lists. kCupLook has to stay defined above this copy.
const PickerLook kStrawLook = [] {
    PickerLook look = kCupLook;
    look.count = 15;
    look.buttonScale = 0.4f;
    return look;
}();

const Vec2 kIconShift{0, 120};
constexpr float kBoardFlight = 2.0f;
constexpr float kCupGrow = 0.5f;
constexpr float kCupSettle = 0.5f;
constexpr float kCupRest = 0.65f;

} // namespace

bool SelectMilkLayer::init()
{
    if (!initPicker(kSceneFile, {"btn_more", "btn_next", "btn_home", "btn_reset", "icon_board", "milk", "milk_straw"},
                    kCupLook)) {
        return false;
    }
    if (Node* shadow = node("shadow")) {
        // At -1 the shadow is drawn behind the siblings that keep the default order 0.
        shadow->setLocalZOrder(-1);
    }
    return true;
}

void SelectMilkLayer::onEnterTransitionDidFinish()
{
    ItemPickerLayer::onEnterTransitionDidFinish();
    IconCrossManager::getInstance()->setHeightMove(kIconShift);
    SoundPlayer::getInstance()->playBackGroundMusic(kMusic);
    pourSoup();
    pulseNext(false);
}

void SelectMilkLayer::pourSoup()
{
    showUI();
}

const char* SelectMilkLayer::category() const
{
    return mode_ == Cups ? "milk" : "straw";
}

// The board rests where the scene file put it and springs in from the left with its list already filled.
void SelectMilkLayer::enterBoard()
{
    Node* board = node("icon_board");
    board->setVisible(true);
    showDecBg(category());
    ActionHelper::showEaseElastic(
        board, board->position(), ShowDirection::Left, [this] { boardArrived(); }, kBoardFlight);
}

std::string SelectMilkLayer::itemPicture(int n) const
{
    if (mode_ == Cups) {
        // n counts from 0: cup 0 gives "stagedeck/PNG/milk/1.png", and straw 14 gives
        // "stagedeck/PNG/dec/straw/straw_small_long_15.png". The patterns are strings known only
        // at run time, which is why they go through fmt::runtime.
        return fmt::format(fmt::runtime(kCupPicture), category(), n + 1);
    }
    return fmt::format(fmt::runtime(kListStraw), category(), n + 1);
}

void SelectMilkLayer::pickItem(int a)
{
    if (mode_ == Cups) {
        pickCup(a);
    } else {
        pickStraw(a);
    }
}

void SelectMilkLayer::pickCup(int cup)
{
    // The number counts from 1 here and goes unchanged into the dish state and the path, unlike
    // the n of itemPicture.
    FoodData::setNameIndex("milk", cup);
    std::string picture = fmt::format(fmt::runtime(kCupPicture), category(), cup);
    Sprite* copy = Sprite::create(picture);
    if (copy) {
        copy->setScale(0);
    }
    // From scale 0 the copy grows to full size in 0.5 s and then shrinks to 0.65 in another 0.5 s,
    // one second in all.
    auto* scaling = Sequence::create({ScaleTo::create(kCupGrow, 1.0f), ScaleTo::create(kCupSettle, kCupRest)});
    // The path is built at the pick and captured by value, so the callback does not depend on
    // mode_, which Next may have changed by then.
    flyCopy(copy, cup, node("milk"), scaling, [this, picture] {
        studioLayer->changeNode("milk", picture);
        node("milk")->setVisible(true);
    });
}

void SelectMilkLayer::pickStraw(int straw)
{
    FoodData::setNameIndex("milk_straw", straw);
    Sprite* copy = Sprite::create(fmt::format(fmt::runtime(kFlyingStraw), category(), straw));
    std::string picture = fmt::format(fmt::runtime(kSlotStraw), category(), straw);
    // A straw is not scaled on its way, so the action handed over is a delay of no length.
    flyCopy(copy, straw, node("milk_straw"), DelayTime::create(0), [this, picture] {
        studioLayer->changeNode("milk_straw", picture);
        node("milk_straw")->setVisible(true);
    });
}

void SelectMilkLayer::pickNone()
{
    node(mode_ == Cups ? "milk" : "milk_straw")->setVisible(false);
    // Next goes together with the picture, so an emptied place on the table offers no way on.
    hideNext();
}

void SelectMilkLayer::hideNext()
{
    if (Node* next = node("btn_next")) {
        next->stopAllActions();
        next->setVisible(false);
    }
}

bool SelectMilkLayer::nextShownOnArrival() const
{
    // The button's own visibility serves as the record, so no separate flag has to be kept in
    // step; a missing button counts as not shown.
    Node* next = node("btn_next");
    return next && next->isVisible();
}

void SelectMilkLayer::next()
{
    if (mode_ == Cups) {
        // The mode and the look change before the list is filled, because category() and
        // itemPicture read mode_ and the straws need their own count and scale.
        mode_ = Straws;
        setLook(kStrawLook);
        showDecBg(category());
        hideNext();
        return;
    }
    pulseNext(true);
    // The name is set before the request, so it is in place whenever the next screen asks for it.
    FoodData::setCurrentName("milk");
    ScreenChanges::request("SelectMilkLayer.btn_next");
}

void SelectMilkLayer::resetConfirmed()
{
    ScreenChanges::request("SelectMilkLayer.reset");
}
