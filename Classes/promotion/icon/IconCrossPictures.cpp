// The apps the icon cycles through and the picture it shows.
#include "icon/IconCrossManager.h"

#include "server/HttpConst.h"
#include "server/HttpManager.h"
#include "server/PictureCache.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "particles/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"

namespace {

const char* const kSparkles = "particles/decorateParticle.plist";
constexpr float kFadeIn = 0.5f;

void logApp(const IconData& app)
{
    qe::log("id {} appname {} appinfo {} storeurl {} moregameicon {} platform {} studio {} bundleId {}", app.id,
            app.appname, app.appinfo, app.storeurl, app.moregameicon, app.platform, app.studio, app.bundleId);
}

} // namespace

void IconCrossManager::showIcon()
{
    // The first switch only starts the request and leaves the counter alone; onList() calls back
    // here once there are apps to show.
    if (list_.empty()) {
        fetchList();
        return;
    }
    ++iconCrossIndexAdd;
    // The counter is raised first and wraps by remainder: starting from 0 with three apps, the
    // indices are 1, 2, 0, 1. It is global, so an icon on a new screen carries on through the
    // list.
    const IconData& app = list_[static_cast<size_t>(iconCrossIndexAdd) % list_.size()];
    nextStoreUrl_ = app.storeurl;
    createIcon(app.moregameicon);
}

void IconCrossManager::fetchList()
{
    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getAllIconUrl(), "json", [](const std::string& body) { getInstance()->onList(body); },
        [] {
            // The callback is optional. After a failure the list is still empty, so the next
            // switch in the cycle asks again.
            if (getInstance()->failureCallback) {
                getInstance()->failureCallback();
            }
        });
}

void IconCrossManager::onList(const std::string& body)
{
    qe::log("网络请求 所有icon json{}", body);
    for (const IconData& app : HttpConst::dealListData(body)) {
        logApp(app);
        list_.push_back(app);
    }
    // Without this test an empty answer would make showIcon() request the list again straight
    // away, over and over.
    if (!list_.empty()) {
        showIcon();
    }
}

void IconCrossManager::createIcon(const std::string& path)
{
    if (state_ == kStopped) {
        return;
    }
    state_ = kShowing;
    qe::log("{}", PictureCache::lastElement(path));
    // The address travels with this request as a copy, so a switch made while the picture loads
    // cannot pair it with another app's store page.
    std::string storeUrl = nextStoreUrl_;
    PictureCache::show(
        path, HttpConst::birchUrlHead, "",
        [storeUrl](qe::Texture2D* texture) { getInstance()->placePicture(texture, storeUrl); }, [] {});
}

void IconCrossManager::placePicture(qe::Texture2D* texture, const std::string& storeUrl)
{
    qe::Node* icon = iconOnScreen();
    qe::Sprite* picture = picture_.get();
    // The download may finish after the screen has gone; then neither the nodes nor storeUrlIcon
    // change.
    if (!icon || !picture) {
        return;
    }
    // Changed together with the picture, so until then a tap still opens the app that is visible.
    storeUrlIcon = storeUrl;
    icon->setVisible(true);
    picture->setTexture(texture);
    picture->setTextureRect(qe::Rect(0, 0, kPictureSide, kPictureSide));
    picture->setPosition(qe::Vec2(kIconSide / 2, kIconSide / 2));
    picture->setAnchorPoint(qe::Vec2(0.5f, 0.5f));
    picture->setOpacity(0);
    picture->runAction(qe::FadeIn::create(kFadeIn));
    if (qe::ParticleSystem* sparkles = qe::ParticleSystem::create(kSparkles)) {
        // In the picture's own coordinates, where the middle is 114 / 2 = 57, unlike the 68 used
        // inside the 136 holder.
        sparkles->setPosition(qe::Vec2(kPictureSide / 2, kPictureSide / 2));
        picture->addChild(sparkles);
    }
}
