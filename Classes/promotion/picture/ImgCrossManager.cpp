/*
 * Takes the promotion popup from opening to end. showCrossImg builds an invisible popup and asks
 * for its data; onData parses the answer and starts two timers, one that fills the popup through
 * createImg and one that gives up. Time passes between these steps, so each looks its node up
 * again through a weak reference and stops when it is gone or not running. A closed popup, a
 * failed request and the give-up timer all meet in done, which tells the caller.
 */
#include "picture/ImgCrossManager.h"
#include "picture/ShieldLayer.h"

#include "covers/CrossLoadingLayer.h"
#include "server/HttpConst.h"
#include "server/HttpManager.h"
#include "server/PictureCache.h"
#include "systemfunction/QMSystemFunction.h"

#include "action/Actions.h"
#include "components/TouchNodeComponent.h"
#include "core/Log.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace {

constexpr int kRootZ = 100;
// The root holds the popup (100) above the loading cover (50). Inside the popup, shade and shield
// lie at -1, the picture at 70, and the prompt and close button at 100, so the picture cannot hide
// them.
constexpr int kPopupZ = 100;
constexpr int kCoverZ = 50;
constexpr int kPromptZ = 100;
constexpr int kBehindZ = -1;

bool landscape()
{
    return HttpConst::getIsDirect() == 1;
}

} // namespace

qe::Size ImgCrossManager::popupSize()
{
    return landscape() ? qe::Size(715, 490) : qe::Size(490, 715);
}

void ImgCrossManager::showCrossImg()
{
    qe::Scene* scene = qe::Director::getInstance()->runningScene();
    // A popup that is still alive blocks a second one. This return sends no request and runs no
    // callback.
    if (popup_.get() || !scene) {
        return;
    }
    shown_ = false;
    qe::Node* root = qe::Node::create();
    scene->addChild(root, kRootZ);
    root_ = root;

    qe::Director* director = qe::Director::getInstance();
    qe::Size visible = director->visibleSize();
    qe::Node* popup = qe::Node::create();
    popup->setPosition(director->visibleOrigin() + qe::Vec2(visible.width / 2, visible.height / 2));
    root->addChild(popup, kPopupZ);
    popup->setContentSize(popupSize());
    // At scale 0 the popup and whatever createImg adds stay invisible until placePicture scales it
    // up.
    popup->setScale(0);
    popup->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    popup_ = popup;
    if (CrossLoadingLayer* cover = CrossLoadingLayer::create()) {
        root->addChild(cover, kCoverZ);
    }

    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getFullImgUrl(), "json", [](const std::string& body) { getInstance()->onData(body); },
        [] {
            getInstance()->done();
            HttpConst::setIsCanShowAd(true);
        });
}

void ImgCrossManager::onData(const std::string& body)
{
    qe::log("网络请求json{}", body);
    // An answer without a usable "data" object gives a record with empty picture paths, which the
    // picture load later reports as a failure.
    ImgData data = HttpConst::dealImgData(body);
    qe::Scene* scene = qe::Director::getInstance()->runningScene();
    qe::Node* root = root_.get();
    // A popup whose scene has gone (or is leaving) is not built on.
    if (!scene || !root || !root->isRunning()) {
        return;
    }
    // The record is captured by value because the local one is gone when the delay ends. Both
    // timers start here, so after createImg runs at 0.15 s the picture has about 5.85 s left of
    // the 6.
    scene->runAction(qe::Sequence::create(
        {qe::DelayTime::create(kDataDelay), qe::CallFunc::create([data] { getInstance()->createImg(data); })}));
    root->runAction(qe::Sequence::create(
        {qe::DelayTime::create(kGiveUp), qe::CallFunc::create([] { getInstance()->onGiveUp(); })}));
}

void ImgCrossManager::onGiveUp()
{
    // Only placePicture sets this flag, and showCrossImg resets it, so a picture that came in time
    // turns the timer into a no-op.
    if (shown_) {
        return;
    }
    HttpConst::setIsCanShowAd(true);
    done();
}

void ImgCrossManager::createImg(const ImgData& data)
{
    qe::Node* popup = popup_.get();
    if (!popup || !popup->isRunning()) {
        return;
    }
    qe::Size size = popup->contentSize();
    if (qe::Sprite* prompt = qe::Sprite::create("cross/download.png")) {
        prompt->setAnchorPoint(qe::Vec2(0.5f, 0));
        prompt->setPosition(qe::Vec2(size.width / 2, 50));
        popup->addChild(prompt, kPromptZ);
        prompt->runAction(qe::RepeatForever::create(
            qe::Sequence::create({qe::ScaleTo::create(0.5f, 1.1f), qe::ScaleTo::create(0.5f, 1.0f)})));
    }
    qe::LayerColor* shade = qe::LayerColor::create(qe::Color4B(0, 0, 0, 180));
    // The centre anchor counts only with this flag off. No position is set, so the shade is
    // centred on the popup's origin corner, and the double scale makes up for that offset.
    shade->setIgnoreAnchorPointForPosition(false);
    shade->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    shade->setScale(2);
    popup->addChild(shade, kBehindZ);
    popup->addChild(ShieldLayer::create(), kBehindZ);
    createHttpImg(data);
    addCloseButton(popup);
}

void ImgCrossManager::addCloseButton(qe::Node* popup)
{
    qe::Sprite* closer = qe::Sprite::create("png/x_btn.png");
    if (!closer) {
        closer = qe::Sprite::create();
    }
    qe::Size size = popup->contentSize();
    // The anchor puts 80% of the button's width and height inside its point: in a 490 x 715 popup
    // that point is (480, 705).
    closer->setAnchorPoint(qe::Vec2(0.8f, 0.8f));
    closer->setPosition(qe::Vec2(size.width - 10, size.height - 10));
    popup->addChild(closer, kPromptZ);
    TouchNodeComponent* tap = TouchNodeComponent::create();
    closer->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [](ZRComponent* from, OperateListner*) {
        from->setEnabled(false);
        getInstance()->close();
    });
}

void ImgCrossManager::close()
{
    // The popup goes first, while the root still holds it; removing the root first could destroy
    // the popup and leave its pointer stale.
    for (qe::Node* node : {popup_.get(), root_.get()}) {
        if (node) {
            node->removeFromParent();
        }
    }
    // Cleared before done, so that a callback may open a new popup without being stopped by the
    // old one.
    popup_ = nullptr;
    root_ = nullptr;
    done();
}

void ImgCrossManager::stopCrossImg()
{
    popup_ = nullptr;
    root_ = nullptr;
}

void ImgCrossManager::done()
{
    if (doneCallback) {
        // The callback may set a new one or open a new popup.
        std::function<void()> callback = doneCallback;
        callback();
    }
}
