/*
 * Opens the promotion list, fetching its apps when none are stored, and keeps count of the
 * overlays. crossListIcon() goes to createIcon() directly or through onList() and a short delay;
 * createIcon() then builds the frame, the list and the rows in that order. closed_ and overlay_
 * let late answers recognise that their overlay is no longer wanted.
 */
#include "list/IconListCrossManager.h"

#include "server/HttpConst.h"
#include "server/HttpManager.h"

#include "action/Actions.h"
#include "core/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/ListView.h"

int iconNum = 0;

namespace {

constexpr float kListDelay = 0.15f;

} // namespace

void IconListCrossManager::crossListIcon()
{
    qe::log("aaaaaaaa");
    qe::log("000000");
    closed_ = false;
    if (!list_.empty()) {
        qe::log("222222");
        createIcon(std::vector<IconData>(list_));
        return;
    }
    qe::log("111111");
    HttpManager::getInstance()->sendGetRequest(
        HttpConst::getListIconUrl(), "json", [](const std::string& body) { getInstance()->onList(body); },
        [] { getInstance()->runCallback(); });
}

void IconListCrossManager::onList(const std::string& body)
{
    qe::log("网络请求json{}", body);
    std::vector<IconData> apps = HttpConst::dealListData(body);
    for (const IconData& app : apps) {
        qe::log("id {} appname {} appinfo {} storeurl {} moregameicon {}", app.id, app.appname, app.appinfo,
                app.storeurl, app.moregameicon);
    }
    // Stored before the scene is checked, so the next opening can use the apps even if there is no
    // scene now.
    list_.insert(list_.end(), apps.begin(), apps.end());
    qe::Scene* scene = qe::Director::getInstance()->runningScene();
    if (!scene) {
        return;
    }
    // The action captures its own copy of the apps and belongs to the scene, so the overlay is not
    // built if that scene goes during the delay.
    scene->runAction(qe::Sequence::create(
        {qe::DelayTime::create(kListDelay), qe::CallFunc::create([apps] { getInstance()->createIcon(apps); })}));
}

void IconListCrossManager::createIcon(const std::vector<IconData>& list)
{
    qe::Scene* scene = qe::Director::getInstance()->runningScene();
    if (closed_ || !scene) {
        return;
    }
    qe::log("33333");
    qe::log("44444");
    // Raised before any row is added, since each row remembers this number to tell its own overlay
    // from earlier ones.
    ++overlay_;
    rows_ = list;
    buildFrame();
    qe::ListView* view = buildList();
    qe::Node* panel = panel_.get();
    panel->runAction(qe::Sequence::create(
        {qe::EaseElasticOut::create(qe::ScaleTo::create(1, 1.1f), 0.3f), qe::ScaleTo::create(0.15f, 1.0f)}));
    shade_->setVisible(true);
    iconNum = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        addRow(view, rows_[i], static_cast<int>(i));
    }
    // With no rows there is no icon answer to reveal the close button, so it is shown here.
    if (rows_.empty()) {
        closeButton_->setVisible(true);
    }
}

void IconListCrossManager::stopCrossList()
{
    qe::log("IconListCrossManager close");
}

void IconListCrossManager::runCallback()
{
    if (callback) {
        callback();
    }
}
