/*
 * Runs a board with a scrolling list of items, from which a picked one can fly to its place in the
 * scene. initPicker loads the scene and hooks up the list, showUI brings in the board and the top
 * bar, and boardArrived makes the buttons answer and opens the list. A finished selection passes
 * through selectedItemEvent and clickItemEvent to pickNone or pickItem. flyCopy and land carry a
 * sprite from its list item to a slot. The buttons go through touchEnd, where buttonsActive_ holds
 * off further taps.
 */
#include "recipe/ItemPickerLayer.h"

#include "dialog/MyDialog.h"
#include "effects/ActionHelper.h"
#include "helpers/PlinthHelper.h"
#include "helpers/SoundPlayer.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/SpriteFrame.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

#include <fmt/format.h>

using namespace qe;

const std::string ItemPickerLayer::noneItemPicture = "png/no.png";
const std::string ItemPickerLayer::ringPicture = "stagedeck/PNG/dec/choose.png";
const std::string ItemPickerLayer::landingParticles = "particles/decorateParticle.plist";
const std::string ItemPickerLayer::pickSound = "sound/general/select.mp3";
const std::string ItemPickerLayer::selectionEndSound = "sound/other/category_selection_1.mp3";
const std::string ItemPickerLayer::landedSound = "sound/done.mp3";
const std::string ItemPickerLayer::resetSound = "sound/reset.mp3";
const std::string ItemPickerLayer::resetQuestion = "Are you sure you want to reset?";

namespace {

constexpr int kSelectionEnd = int(ListView::EventType::ON_SELECTED_ITEM_END);
constexpr float kElasticPeriod = 1.0f;
constexpr int kMaxNumberedParts = 9;

// The share of its texels that a picture drawn at `shown` needs in the frame's pixels, at most 1.
float heldScale(float shown)
{
    GLView* view = Director::getInstance()->openGLView();
    // Shown at 0.5 in a view scaled by 1.5, a picture needs 0.75 of its texels. Shown at 1 it
    // would need 1.5, which is cut to 1. Without a view the view scale counts as 1.
    return std::min(1.0f, shown * (view ? view->scale() : 1.0f));
}

} // namespace

bool ItemPickerLayer::initPicker(const std::string& sceneFile, std::initializer_list<const char*> hidden,
                                 PickerLook look)
{
    if (!loadStep(sceneFile, kFingerZOrder, hidden)) {
        return false;
    }
    look_ = look;
    if (Node* board = node("icon_board")) {
        // Remembered before the board is ever moved. Showing and hiding both measure from this
        // spot, so repeated slides do not drift.
        boardHome_ = board->position();
    }
    list_ = dynamic_cast<ListView*>(node("listview"));
    if (list_) {
        list_->addEventListener(
            [this](ListView* list, ListView::EventType type) { selectedItemEvent(list, int(type)); });
    }
    return true;
}

void ItemPickerLayer::onEnterTransitionDidFinish()
{
    BaseStepLayer::onEnterTransitionDidFinish();
    pulseNext(false);
}

void ItemPickerLayer::pulseNext(bool visible)
{
    Node* next = node("btn_next");
    if (!next) {
        return;
    }
    // This runs again each time a top bar button arrives, and stopping the old pulse keeps several
    // from piling up. It also ends whatever other action the button was running.
    next->stopAllActions();
    next->setAnchorPoint(Vec2(0.5f, 0.5f));
    next->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1.0f)})));
    next->setVisible(visible);
}

void ItemPickerLayer::showUI()
{
    SoundPlayer::getInstance()->playEffect(flyInSound);
    // The board is emptied and parked before enterBoard, so its entrance starts from a hidden
    // board.
    if (look_.boardSlides) {
        hideDecBg();
    }
    enterBoard();
    enterTopBar();
}

void ItemPickerLayer::boardArrived()
{
    buttonsActive_ = true;
    openList();
}

void ItemPickerLayer::enterTopBar()
{
    const std::pair<const char*, ShowDirection> buttons[] = {
        {"btn_home", ShowDirection::Left}, {"btn_more", ShowDirection::Right}, {"btn_reset", ShowDirection::Right}};
    for (const auto& [name, side] : buttons) {
        if (Node* button = node(name)) {
            button->setVisible(true);
            // Each button reports its own arrival, so topBarArrived can run up to three times and
            // has to stay repeatable.
            ActionHelper::showBackInOut(
                button, button->position(), side, [this] { topBarArrived(); }, kButtonsFlight);
        }
    }
}

void ItemPickerLayer::topBarArrived()
{
    pulseNext(nextShownOnArrival());
}

void ItemPickerLayer::showDecBg(const std::string& category)
{
    category_ = category;
    Node* board = node("icon_board");
    if (look_.boardSlides) {
        board->setVisible(true);
        board->setPositionX(boardHome_.x - kParkOffset);
    }
    list_->removeAllItems();
    // The ring sits inside a list item and goes away with it. The pointer is cleared so that
    // ringItem does not try to remove a ring that went with the old list.
    ring_ = nullptr;
    // The "none" item must come first, because clickItemEvent takes index 0 to mean it.
    appendItem(noneItemPicture, "no", Size(look_.noneItemSide, look_.noneItemSide), 1);
    for (int i = 0; i < look_.count; ++i) {
        // List index and picture number differ: as long as every item could be made, index 3
        // stands for number 3 when firstNumber is 1, but for number 2 when firstNumber is 0.
        int n = look_.firstNumber + i;
        appendItem(itemPicture(n), fmt::format("{}{}", category, n), look_.itemSize.value_or(Size(0, 0)),
                   look_.buttonScale);
    }
    if (look_.jumpToLeft) {
        list_->jumpToLeft();
    }
    if (look_.boardSlides) {
        board->runAction(EaseElasticOut::create(MoveTo::create(kSlideSeconds, boardHome_), kElasticPeriod));
    }
}

float ItemPickerLayer::listPictureScale() const
{
    return heldScale(look_.buttonScale);
}

// Shown smaller than its pixels, the picture is held at the size it is shown.
Button* ItemPickerLayer::itemButton(const std::string& picture, float scale) const
{
    const float held = heldScale(scale);
    // The smaller texture is asked for only when it saves texels. If it cannot be had, the button
    // falls back to the full picture.
    Texture2D* twin = held < 1 ? TextureCache::getInstance()->addImage(picture, held) : nullptr;
    if (!twin) {
        return Button::create(picture, picture, picture);
    }
    Button* button = Button::create();
    if (button) {
        button->loadTextures(SpriteFrame::create(twin), picture);
    }
    return button;
}

void ItemPickerLayer::appendItem(const std::string& picture, const std::string& name, Size layoutSize, float scale)
{
    Button* button = itemButton(picture, scale);
    Layout* layout = Layout::create();
    if (!button || !layout) {
        return;
    }
    button->setScale9Enabled(true);
    button->setName(name);
    button->setScale(scale);
    // A width of 0 means that no size was given, and the layout then fits the button as shown: 200
    // by 100 at scale 0.5 gives 100 by 50.
    if (layoutSize.width <= 0) {
        Size own = button->contentSize();
        layoutSize = Size(own.width * scale, own.height * scale);
    }
    layout->setContentSize(layoutSize);
    button->setPosition(layoutSize.width / 2, layoutSize.height / 2);
    layout->addChild(button);
    list_->pushBackCustomItem(layout);
}

void ItemPickerLayer::hideDecBg()
{
    list_->removeAllItems();
    ring_ = nullptr;
    Node* board = node("icon_board");
    board->setVisible(false);
    // The same spot from which showDecBg starts its slide.
    board->setPositionX(boardHome_.x - kParkOffset);
}

void ItemPickerLayer::selectedItemEvent(Widget* list, int eventType)
{
    // The list reports other events as well, and only the end of a selection may count as a pick.
    if (eventType != kSelectionEnd) {
        return;
    }
    SoundPlayer::getInstance()->playEffect(selectionEndSound);
    clickItemEvent(list, list_->getCurSelectedIndex());
}

void ItemPickerLayer::clickItemEvent(Widget*, int a)
{
    // Checked before anything else happens, since ringItem uses the item without a test of its
    // own. An index of -1 is dropped here too.
    if (a < 0 || a >= int(list_->getItems().size())) {
        return;
    }
    SoundPlayer::getInstance()->playEffect(pickSound);
    ringItem(a);
    if (a == 0) {
        pickNone();
        // Picking "none" leaves "btn_next" as it was; only a real item makes it appear.
        return;
    }
    pickItem(a);
    if (Node* next = node("btn_next")) {
        next->setVisible(true);
    }
}

void ItemPickerLayer::ringItem(int a)
{
    if (ring_) {
        ring_->removeFromParent();
        // Cleared before the new ring is made, so a ring picture that fails to load leaves null
        // and not a pointer to the removed ring.
        ring_ = nullptr;
    }
    Widget* item = list_->getItem(a);
    ring_ = Sprite::create(ringPicture);
    if (!ring_) {
        return;
    }
    Size size = item->contentSize();
    ring_->setPosition(Vec2(size.width / 2, size.height / 2) + look_.ringOffset);
    ring_->setScale(look_.ringScale);
    item->addChild(ring_, kRingZOrder);
}

void ItemPickerLayer::flyCopy(Sprite* copy, int a, Node* slot, FiniteTimeAction* scaling, Callback landed)
{
    Widget* item = list_->getItem(a);
    if (!copy || !item) {
        return;
    }
    Size size = item->contentSize();
    // Half the item's size is added to its anchor point to reach the middle. This fits an item
    // anchored at its lower left corner: a corner at (100, 50) and a size of 80 by 80 give (140,
    // 90).
    Vec2 centre = studioLayer->convertToNodeSpace(item->convertToWorldSpace(item->anchorPointInPoints())) +
                  Vec2(size.width / 2, size.height / 2);
    copy->setPosition(centre);
    studioLayer->addChild(copy);
    Vec2 target = PlinthHelper::getLocationPosByOtherNode(copy, slot, Vec2(0.5f, 0.5f));
    copy->runAction(Spawn::create({scaling, JumpTo::create(kFlightSeconds, target, kFlightHeight, 1)}));
    // The landing is timed by the flight, not by `scaling`, so a longer scaling is cut from view
    // when land hides the copy. The timer runs on the copy itself, and stopping the copy's actions
    // also cancels the landing.
    copy->runAction(Sequence::create({DelayTime::create(kFlightSeconds),
                                      CallFunc::create([this, copy, target, landed] { land(copy, target, landed); })}));
}

void ItemPickerLayer::land(Sprite* copy, Vec2 at, Callback landed)
{
    // The copy is hidden but not removed, and stays a child of studioLayer.
    copy->setVisible(false);
    if (ParticleSystem* burst = ParticleSystem::create(landingParticles)) {
        burst->setPosition(at);
        if (Node* layout = node("layout")) {
            layout->addChild(burst);
        }
    }
    SoundPlayer::getInstance()->playEffect(landedSound);
    if (landed) {
        landed();
    }
}

// For category "hat" and n = 3 this tries hat3.png, then hat3_1.png, hat3_2.png and so on. The
// numbered parts end at the first gap, so hat3_4.png is not found when hat3_3.png is absent. The
// result is empty when neither hat3.png nor hat3_1.png exists.
std::vector<std::string> ItemPickerLayer::getDecorationPath(const std::string& category, int n)
{
    std::vector<std::string> paths;
    FileUtils* files = FileUtils::getInstance();
    std::string plain = fmt::format("stagedeck/PNG/dec/{0}/{0}{1}.png", category, n);
    if (files->isFileExist(plain)) {
        paths.push_back(plain);
    }
    for (int i = 1; i <= kMaxNumberedParts; ++i) {
        std::string part = fmt::format("stagedeck/PNG/dec/{0}/{0}{1}_{2}.png", category, n, i);
        if (!files->isFileExist(part)) {
            break;
        }
        paths.push_back(part);
    }
    return paths;
}

void ItemPickerLayer::touchEnd(Widget* widget)
{
    if (!buttonsActive_) {
        return;
    }
    buttonsActive_ = false;
    // The buttons answer again after kDebounce whatever the tap led to; the branches below may
    // turn them on sooner.
    ActionHelper::delayFunc(kDebounce, this, [this] { buttonsActive_ = true; });
    const std::string& name = widget->name();
    log("{}", name);
    if (name == "btn_next") {
        if (nextLeavesScreen()) {
            studioLayer->setIsChange(true);
        }
        // Turned on without waiting for the timer, and before next(), so the buttons still answer
        // if next() stays on this screen.
        buttonsActive_ = true;
        next();
    } else if (name == "btn_reset") {
        askYesNo(resetQuestion, [this](int result) { answerReset(result); });
    } else {
        otherButton(name);
    }
}

void ItemPickerLayer::askYesNo(const std::string& question, std::function<void(int)> answer)
{
    MyDialog* dialog = MyDialog::create(question, MyDialog::twoBtnPath);
    if (!dialog) {
        // Without a dialog no answer will ever arrive, so the buttons are given back here.
        buttonsActive_ = true;
        return;
    }
    dialog->dialogCallBack = [answer = std::move(answer)](MyDialog*, int result) { answer(result); };
    Director::getInstance()->runningScene()->addChild(dialog, MyDialog::kZOrder);
}

void ItemPickerLayer::answerReset(int result)
{
    // Only a result of 0 confirms the reset; any other answer just gives the buttons back.
    if (result != 0) {
        buttonsActive_ = true;
        return;
    }
    SoundPlayer::getInstance()->playEffect(resetSound);
    resetConfirmed();
}
