/*
 * Lets the child pick a sauce and shows it in the cup on the plate. After a short delay init()
 * leads through pourSoup() to showUI(), and ItemPickerLayer drives the rest through the overrides
 * here. A pick stores its index, flies a copy of the icon to the cup and changes the cup's picture
 * only on landing. Leaving goes through named requests to ScreenChanges.
 */
#include "DecNugLayer.h"

#include "FoodData.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "icon/IconCrossManager.h"
#include "registry/MainScene.h"

#include "action/Transform.h"
#include "render/Sprite.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<DecNugLayer> registration{"DecNugLayer"};
const RegistHelp listed("DecNugLayer", [] { return DecNugLayer::create(); });

const PickerLook kLook{.boardSlides = true,
                       .noneItemSide = 100,
                       .itemSize = std::nullopt,
                       .firstNumber = 0,
                       .count = DecNugLayer::kSauces,
                       .buttonScale = 1,
                       .jumpToLeft = false,
                       .ringOffset = Vec2(0, 0),
                       .nextOnArrival = false};

const Vec2 kIconShift{0, 120};
constexpr float kPlateFlight = 1.25f;
constexpr float kCopyGrows = 0.5f;
constexpr float kCopyScale = 1.4f;

} // namespace

bool DecNugLayer::init()
{
    if (!initPicker(kSceneFile, {"plate_sauce", "btn_more", "btn_next", "btn_home", "btn_reset", "icon_board", "plate"},
                    kLook)) {
        return false;
    }
    // Reached only once initPicker() has succeeded, so the delayed entry can count on the nodes
    // named above.
    ActionHelper::delayFunc(kFirstEntryDelay, this, [this] { pourSoup(); });
    return true;
}

void DecNugLayer::onEnterTransitionDidFinish()
{
    ItemPickerLayer::onEnterTransitionDidFinish();
    // The manager is shared through getInstance(), so the shift is set whenever this screen
    // finishes entering, not once in init().
    IconCrossManager::getInstance()->setHeightMove(kIconShift);
}

void DecNugLayer::pourSoup()
{
    showUI();
}

void DecNugLayer::showUI()
{
    node("plate")->setVisible(true);
    node("icon_board")->setVisible(true);
    ItemPickerLayer::showUI();
}

// The board, hidden, comes in towards its parked place; only there does it show and slide home. The plate's
// arrival makes the buttons active too.
void DecNugLayer::enterBoard()
{
    Node* plate = node("plate");
    ActionHelper::showBezier(
        plate, plate->position(), ShowDirection::Right, [this] { activateButtons(); }, kPlateFlight);
    Node* board = node("icon_board");
    ActionHelper::showBackInOut(
        board, board->position(), ShowDirection::Left, [this] { boardArrived(); }, kButtonsFlight);
}

void DecNugLayer::openList()
{
    showDecBg(kCategory);
}

std::string DecNugLayer::itemPicture(int n) const
{
    return iconPicture(n);
}

std::string DecNugLayer::iconPicture(int n) const
{
    return fmt::format("stagedeck/PNG/dec/{}/icon/{}.png", currentCategory(), n);
}

std::string DecNugLayer::saucePicture(int index) const
{
    return fmt::format("stagedeck/PNG/dec/{}/{}.png", currentCategory(), index);
}

void DecNugLayer::pickItem(int a)
{
    // Picks count from 1, while pictures and the stored index count from 0: a = 4 stores 3, flies
    // icon/3.png and ends with 3.png in the cup.
    FoodData::setNameIndex(kCategory, a - 1);
    showTouchPrompt();
    flyCopy(Sprite::create(iconPicture(a - 1)), a, node("plate_sauce"), ScaleTo::create(kCopyGrows, kCopyScale),
            [this, a] { sauceLanded(a - 1); });
}

void DecNugLayer::sauceLanded(int index)
{
    // The picture is swapped before the cup is shown, so a cup hidden by pickNone() never
    // reappears with its old contents.
    studioLayer->changeNode("plate_sauce", saucePicture(index));
    node("plate_sauce")->setVisible(true);
}

void DecNugLayer::pickNone()
{
    Node* cup = node("plate_sauce");
    cup->setVisible(false);
    studioLayer->changeNode("plate_sauce", iconPicture(0));
    Node* next = node("btn_next");
    // Hiding alone would leave Next's running actions at work on it, so they are stopped first.
    next->stopAllActions();
    next->setVisible(false);
}

void DecNugLayer::next()
{
    pulseNext(true);
    // Set before the change is requested, so that the following screen can already read it.
    FoodData::setCurrentName("chicken");
    ScreenChanges::request("DecNugLayer.btn_next");
}

void DecNugLayer::resetConfirmed()
{
    ScreenChanges::request("DecNugLayer.reset");
}
