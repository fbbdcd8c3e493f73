/*
 * Carries a screen from entering to leaving. `init` provides a hint hand, `onEnter` fits the
 * background and hides the side buttons, and the end of the transition connects the back key and
 * the button callback, slides the side buttons in and starts the pulse of "btn_next". A press goes
 * to the handler registered under the widget's name, or else to `touchEnd`. `clickBtns` and
 * `keyBack` are static, so what is set there serves every screen. A screen without a `studioLayer`
 * skips the steps that need its nodes.
 */
#include "screens/BaseStepLayer.h"

#include "dialog/KeyBackEvent.h"
#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "icon/IconCrossManager.h"
#include "list/IconListCrossManager.h"
#include "picture/ImgCrossManager.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Transform.h"
#include "core/Log.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "storage/FileUtils.h"
#include "ui/Widget.h"

#include <algorithm>

using namespace qe;

const std::string BaseStepLayer::handPicture = "hand.png";
const std::string BaseStepLayer::flyInSound = "sound/general/ingredients_fly_in.mp3";
std::unique_ptr<std::unordered_map<std::string, BaseStepLayer::BtnClick>> BaseStepLayer::clickBtns;
std::function<bool()> BaseStepLayer::keyBack;

namespace {

// Used as the hand's anchor point, in fractions of the picture: a position given to the hand
// places the spot 29.3 % across and 91.1 % up.
const Vec2 kHandTip{0.293f, 0.911f};
constexpr float kSideButtonDuration = 1.1f;
constexpr float kSideButtonStagger = 0.15f;
constexpr float kNextLightTurn = 90;
constexpr float kNextRest = 2.0f;
constexpr float kNextSwell = 0.1f;
constexpr float kNextGrow = 0.65f;
constexpr float kNextShrink = 0.5f;
constexpr float kHDScale = 0.5f;

// The picture file a node shows, or "".
std::string picturePathOf(Node* node)
{
    // A null node casts to null and also gives "", which `changeHDPic` relies on when the name is
    // unknown.
    auto* sprite = dynamic_cast<Sprite*>(node);
    return sprite && sprite->texture() ? sprite->texture()->path() : std::string();
}

bool isLargeFrame()
{
    GLView* view = Director::getInstance()->openGLView();
    if (!view) {
        return false;
    }
    Size frame = view->frameSize();
    // The longer side counts, so portrait and landscape frames of the same size are judged alike.
    return std::max(frame.width, frame.height) >= BaseStepLayer::kLargeFrame;
}

void slideIn(Node* node, ShowDirection dir)
{
    ActionHelper::showBackInOut(node, node->position(), dir, {}, kSideButtonDuration);
    node->setVisible(true);
}

} // namespace

BaseStepLayer::~BaseStepLayer()
{
    // -1 means that no loop is playing. A loop still running is stopped here, or it would outlast
    // the screen.
    if (loopSoundId != -1) {
        SoundPlayer::getInstance()->stopEffectLoop(loopSoundId);
        loopSoundId = -1;
    }
    IconCrossManager::getInstance()->stopCrossIncon();
    IconListCrossManager::getInstance()->stopCrossList();
    ImgCrossManager::getInstance()->stopCrossImg();
}

bool BaseStepLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    // A subclass that has loaded its scene file before calling `init` gets the file's own hand.
    // `SceneStepLayer` loads afterwards and swaps the hand itself.
    fingerPrompt = studioLayer ? studioLayer->getNodeByName("finger") : nullptr;
    if (!fingerPrompt) {
        // Without the picture `fingerPrompt` stays null and `init` still succeeds, so code that
        // uses the hand has to test it.
        if (Sprite* hand = Sprite::create(handPicture)) {
            hand->setAnchorPoint(kHandTip);
            hand->setVisible(false);
            addChild(hand, kHandZOrder);
            fingerPrompt = hand;
        }
    }
    return true;
}

void BaseStepLayer::insertBtnClick(const std::string& name, BtnClick handler)
{
    // Empty functions are refused because `routeButton` calls what it finds without testing it. A
    // second handler for a name replaces the first.
    if (!handler) {
        return;
    }
    if (!clickBtns) {
        clickBtns = std::make_unique<std::unordered_map<std::string, BtnClick>>();
    }
    (*clickBtns)[name] = std::move(handler);
}

bool BaseStepLayer::onBack()
{
    return keyBack ? keyBack() : false;
}

void BaseStepLayer::stopPrompt()
{
    if (!fingerPrompt) {
        return;
    }
    // A hint may be cut off halfway through a fade or a turn, so opacity and rotation are put back
    // for the next one. Position and scale stay as they are.
    fingerPrompt->stopAllActions();
    fingerPrompt->setVisible(false);
    fingerPrompt->setOpacity(255);
    fingerPrompt->setRotation(0);
}

void BaseStepLayer::changeHDPic(const std::string& name, const std::string& suffix)
{
    if (!isLargeFrame() || !studioLayer) {
        return;
    }
    Node* node = studioLayer->getNodeByName(name);
    std::string path = picturePathOf(node);
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return;
    }
    // The suffix goes before the extension: "pic/bg.png" with "_h" becomes "pic/bg_h.png". If that
    // file does not exist, the node keeps its plain picture.
    path.insert(dot, suffix);
    if (!FileUtils::getInstance()->isFileExist(path)) {
        return;
    }
    if (Sprite* overlay = Sprite::create(path)) {
        // At half scale a picture of twice the size covers the same area: 2000 x 1200 is drawn as
        // 1000 x 600. As a child of the node, the overlay also follows the scale that
        // `fitBackground` sets later.
        overlay->setScale(kHDScale);
        Size size = node->contentSize();
        overlay->setPosition(size.width / 2, size.height / 2);
        node->addChild(overlay);
    }
}

void BaseStepLayer::onEnter()
{
    Layer::onEnter();
    changeHDPic("bg", "_h");
    log("{} entering", className());
    if (!studioLayer) {
        return;
    }
    fitBackground();
    hideSideButtons();
    if (Node* more = studioLayer->getNodeByName("btn_more")) {
        more->setVisible(false);
    }
}

void BaseStepLayer::fitBackground()
{
    Node* bg = studioLayer->getNodeByName("bg");
    if (!bg) {
        return;
    }
    Size visible = Director::getInstance()->visibleSize();
    Size size = bg->contentSize();
    // Only a background that is too small is scaled, and the new scale replaces the one from the
    // file: 640 high in a visible height of 768 gives 1.2. The test against 0 guards the division.
    if (size.height > 0 && size.height < visible.height) {
        bg->setScale(visible.height / size.height);
    }
    // The width wins when both fall short.
    if (size.width > 0 && size.width < visible.width) {
        bg->setScale(visible.width / size.width);
    }
}

void BaseStepLayer::hideSideButtons()
{
    for (const std::string& name : sideBtns) {
        if (Node* button = studioLayer->getNodeByName(name)) {
            button->setVisible(false);
        }
    }
}

void BaseStepLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    Director::getInstance()->purgeCachedData();
    if (Node* more = studioLayer ? studioLayer->getNodeByName("btn_more") : nullptr) {
        more->setVisible(false);
        // Showing "btn_more" later takes both a scale and visibility, since either one alone
        // leaves it unseen.
        more->setScale(0);
    }
    IconCrossManager::getInstance()->crossIcon(this);
    log("{} entered", className());
    // The callbacks below are held outside this screen and may be called after it is gone. The
    // weak handle then gives null, and a back press is reported as not handled.
    Weak<BaseStepLayer> self(this);
    KeyBackEvent::getInstance()->addBackEvent(
        [self] {
            BaseStepLayer* screen = self.get();
            return screen ? screen->onBack() : false;
        },
        this);
    if (!studioLayer) {
        return;
    }
    // A callback that is already set stays; in that case presses do not pass through
    // `routeButton`.
    if (!studioLayer->getBtnClickCallBack()) {
        studioLayer->setBtnClickCallBack([self](Widget* widget) {
            if (BaseStepLayer* screen = self.get()) {
                screen->routeButton(widget);
            }
        });
    }
    slideInSideButtons();
    animateNextButton();
}

void BaseStepLayer::slideInSideButtons()
{
    float delay = 0;
    float middle = Director::getInstance()->visibleSize().width / 2;
    for (const std::string& name : sideBtns) {
        Node* button = studioLayer->getNodeByName(name);
        if (!button) {
            continue;
        }
        // The side is judged in world coordinates, because a button may sit inside a parent that
        // is itself moved. With a visible width of 1000, a button at 300 or exactly 500 comes from
        // the left, one at 700 from the right.
        Vec2 world = button->parent() ? button->parent()->convertToWorldSpace(button->position()) : button->position();
        ShowDirection dir = world.x <= middle ? ShowDirection::Left : ShowDirection::Right;
        ActionHelper::delayFunc(delay, button, [button, dir] { slideIn(button, dir); });
        // Found buttons start at 0, 0.15 and 0.3 s and so on; a name without a node takes up no
        // turn.
        delay += kSideButtonStagger;
    }
}

void BaseStepLayer::animateNextButton()
{
    if (Node* light = studioLayer->getNodeByName("btn_next_light")) {
        light->stopAllActions();
        // 90 degrees a second, a full turn every 4 s.
        light->runAction(RepeatForever::create(RotateBy::create(1, kNextLightTurn)));
    }
    Node* next = studioLayer->getNodeByName("btn_next");
    if (!next) {
        return;
    }
    // Taken as the resting size to which each pulse returns, so the button should be at rest when
    // this runs.
    float scale = next->scale();
    next->stopAllActions();
    next->setRotation(0);
    next->setScale(scale);
    // The ease spans the whole grow-and-shrink sequence, not each half, so the growth is over well
    // before its nominal 0.65 s and the shrinking takes up the rest of the 1.15 s. From scale 1
    // the button swells to 1.1 and comes back, and with the rest before it one round lasts 3.15 s.
    auto* pulse = EaseExponentialOut::create(
        Sequence::create({ScaleTo::create(kNextGrow, scale + kNextSwell), ScaleTo::create(kNextShrink, scale)}));
    next->runAction(RepeatForever::create(Sequence::create({DelayTime::create(kNextRest), pulse})));
}

void BaseStepLayer::routeButton(Widget* widget)
{
    if (clickBtns) {
        auto found = clickBtns->find(widget->name());
        if (found != clickBtns->end()) {
            // A copy: the handler may replace itself.
            BtnClick handler = found->second;
            handler(widget);
            // A registered handler takes the press for itself; the screen's `touchEnd` does not
            // hear of it.
            return;
        }
    }
    touchEnd(widget);
}

void BaseStepLayer::onExit()
{
    log("{} leaving", className());
    Layer::onExit();
}
