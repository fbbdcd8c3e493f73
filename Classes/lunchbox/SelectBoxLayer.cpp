/*
 * Runs the box picker on top of ItemPickerLayer: init loads the scene, starts the packed dishes'
 * fades and, after kFirstEntryDelay, lets showUI bring in the controls. A pick writes the design
 * number into the dish state at once, while the box in the scene is redrawn only in the callback
 * handed to flyCopy. Next swaps the open box for the closed one and requests the screen change
 * after a pause.
 */
#include "SelectBoxLayer.h"

#include "BoxDesigns.h"
#include "BoxPictureWarmer.h"
#include "FoodData.h"
#include "LunchContents.h"
#include "ScreenChanges.h"

#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "icon/IconCrossManager.h"
#include "registry/MainScene.h"

#include "action/Transform.h"
#include "ui/ListView.h"

#include <fmt/format.h>

using namespace qe;

namespace {

const ClassRegistration<SelectBoxLayer> registration{"SelectBoxLayer"};
const RegistHelp listed("SelectBoxLayer", [] { return SelectBoxLayer::create(); });

const std::string kVoice = "sound/quillfarevoice over/decorate school lunch box.mp3";
const Vec2 kIconShift{0, 120};
constexpr float kBoardFlight = 1.1f;

const PickerLook kLook{.boardSlides = true,
                       .noneItemSide = 120,
                       .itemSize = Size(120, 120),
                       .firstNumber = 1,
                       .count = BoxDesigns::kCount,
                       .buttonScale = 0.2f,
                       .jumpToLeft = true,
                       .ringOffset = Vec2(5, -5),
                       // A box button stands 144 points tall over its 120-point cell.
                       .ringScale = 1.3f,
                       .nextOnArrival = false};

} // namespace

bool SelectBoxLayer::init()
{
    if (!initPicker(kSceneFile, {"box_p", "btn_more", "btn_next", "btn_home", "btn_reset", "icon_board", "box_close"},
                    kLook)) {
        return false;
    }
    // The warmer is optional: the screen works on when create gives null. It gets the same list
    // scale at which showDecBg builds its models.
    if (BoxPictureWarmer* warmer = BoxPictureWarmer::create(BoxDesigns::listPictures(), listPictureScale())) {
        addComponent(warmer);
    }
    initState();
    ActionHelper::delayFunc(kFirstEntryDelay, this, [this] { pourSoup(); });
    return true;
}

void SelectBoxLayer::onEnterTransitionDidFinish()
{
    ItemPickerLayer::onEnterTransitionDidFinish();
    IconCrossManager::getInstance()->setHeightMove(kIconShift);
    // Design 1 is recorded on entry, so a box number stands in the dish state before the first
    // pick.
    FoodData::setNameIndex(kCategory, 1);
}

void SelectBoxLayer::initState()
{
    LunchContents::initState(studioLayer);
}

Sprite* SelectBoxLayer::createBox(int n)
{
    return BoxDesigns::createBox(n);
}

void SelectBoxLayer::changeImage(int n)
{
    BoxDesigns::changeImage(studioLayer, n, BoxDesigns::Screen::Choice);
}

void SelectBoxLayer::pourSoup()
{
    showUI();
}

// The board is parked, hidden, and flies to where it is parked; it shows when the list slides it home.
void SelectBoxLayer::enterBoard()
{
    Node* board = node("icon_board");
    ActionHelper::showBackInOut(
        board, board->position(), ShowDirection::Left, [this] { boardArrived(); }, kBoardFlight);
}

void SelectBoxLayer::openList()
{
    showDecBg(kCategory);
    SoundPlayer::getInstance()->playEffect(kVoice);
}

void SelectBoxLayer::showDecBg(const std::string& category)
{
    // The base call must come first, as the loop looks up the buttons by category and number, such
    // as "box3" for the third. An item, button or model that is not there is passed over and the
    // rest still get theirs.
    ItemPickerLayer::showDecBg(category);
    for (int n = 1; n <= BoxDesigns::kCount; ++n) {
        Widget* item = iconList()->getItem(n);
        Node* button = item ? item->getChildByName(fmt::format("{}{}", category, n)) : nullptr;
        // The models are as small in the list as their buttons' pictures.
        Sprite* model = button ? BoxDesigns::createBox(n, listPictureScale()) : nullptr;
        if (model) {
            Size size = button->contentSize();
            model->setPosition(size.width / 2, size.height / 2);
            button->addChild(model);
        }
    }
}

std::string SelectBoxLayer::itemPicture(int n) const
{
    // The list button itself carries only the design's body; showDecBg lays a model of the box
    // over it.
    return BoxDesigns::body(n);
}

void SelectBoxLayer::pickItem(int a)
{
    // The choice is stored before the model is made, so it stands even when createBox gives null
    // and the early return leaves the box in the scene as it was.
    FoodData::setNameIndex(kCategory, a);
    Sprite* model = createBox(a);
    if (!model) {
        return;
    }
    // The model starts at 0.4 of its size, and the action handed to flyCopy brings it to 1.0
    // within 0.5 s.
    model->setScale(kModelScale);
    flyCopy(model, a, node("box"), ScaleTo::create(kModelGrow, 1.0f), [this, a] { changeImage(a); });
}

void SelectBoxLayer::pickNone()
{
    if (Node* next = node("btn_next")) {
        // Running actions, such as a pulse, end here, so none goes on working on the hidden
        // button.
        next->stopAllActions();
        next->setVisible(false);
    }
    changeImage(1);
}

void SelectBoxLayer::next()
{
    // The closed box, the open box and the milk switch in the same frame, so the two boxes are not
    // seen together. A part the scene lacks is skipped.
    for (const auto& [name, visible] : {std::pair{"box_close", true}, {"box_open", false}, {"milk", false}}) {
        if (Node* part = node(name)) {
            part->setVisible(visible);
        }
    }
    ActionHelper::delayFunc(kLidClosed, this, [this] { lidClosed(); });
}

void SelectBoxLayer::lidClosed()
{
    pulseNext(true);
    ScreenChanges::request("SelectBoxLayer.btn_next");
}

void SelectBoxLayer::resetConfirmed()
{
    ScreenChanges::request("SelectBoxLayer.reset");
}
