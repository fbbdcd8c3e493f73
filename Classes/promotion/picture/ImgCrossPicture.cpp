// The popup's picture: from the cache or downloaded, then shown with a bounce; a tap opens the store page.
#include "picture/ImgCrossManager.h"

#include "server/HttpConst.h"
#include "server/PictureCache.h"
#include "systemfunction/QMSystemFunction.h"

#include "action/Actions.h"
#include "components/TouchNodeComponent.h"
#include "core/Log.h"
#include "render/Sprite.h"

namespace {

constexpr int kPictureZ = 70;

} // namespace

void ImgCrossManager::createHttpImg(const ImgData& data)
{
    bool landscape = HttpConst::getIsDirect() == 1;
    // The path follows the same orientation test as popupSize, so a 715 x 490 popup gets the
    // landscape picture.
    const std::string& path = landscape ? data.hfilePath : data.vfilePath;
    qe::log("{}", PictureCache::lastElement(path));
    qe::log("图片保存路径{}", PictureCache::fileFor(path));
    // Copied because the download may end after the caller's record is gone. A cached picture, or
    // an empty path, runs its callback before show returns.
    std::string storeUrl = data.storeurl;
    PictureCache::show(
        path, HttpConst::birchImgHead, "/",
        [storeUrl](qe::Texture2D* texture) { getInstance()->placePicture(texture, storeUrl); },
        [] { getInstance()->done(); });
}

void ImgCrossManager::placePicture(qe::Texture2D* texture, const std::string& storeUrl)
{
    qe::Node* popup = popup_.get();
    if (!popup || !popup->isRunning()) {
        return;
    }
    // Set only after the check above, so a picture that arrives too late to be placed does not
    // count as shown.
    shown_ = true;
    qe::Size size = popup->contentSize();
    // The rectangle takes a popup-sized piece from the texture's corner; it does not scale a
    // larger picture down.
    qe::Sprite* picture = qe::Sprite::createWithTexture(texture, qe::Rect(0, 0, size.width, size.height));
    picture->setPosition(qe::Vec2(size.width / 2, size.height / 2));
    picture->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    popup->addChild(picture, kPictureZ);
    // From 0 the popup springs to 1.1 and then settles; at 1.2 a landscape popup of 715 x 490
    // covers 858 x 588.
    float rest = HttpConst::getIsDirect() == 1 ? 1.2f : 1.0f;
    popup->runAction(qe::Sequence::create(
        {qe::EaseElasticOut::create(qe::ScaleTo::create(0.5f, 1.1f), 0.3f), qe::ScaleTo::create(0.15f, rest)}));
    TouchNodeComponent* tap = TouchNodeComponent::create();
    popup->addComponent(tap);
    tap->addListners(ComponentTouchBegan, [storeUrl](ZRComponent*, OperateListner*) {
        qe::log("{}", storeUrl);
        QMSystemFunction().openUrl(storeUrl);
        HttpConst::setIsCanShowAd(false);
    });
}
