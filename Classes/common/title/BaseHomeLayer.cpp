/*
 * Routes a title screen's buttons and its back key. Play stores playContinuation in a static
 * callback slot and lets the subclass put up its interlude; when that slot is run, the next screen
 * is built by name and faded in.
 */
#include "title/BaseHomeLayer.h"

#include "adloading/AdLoadingLayerBase.h"
#include "ads/AdsManager.h"
#include "effects/ActionHelper.h"
#include "helpers/SoundPlayer.h"
#include "title/AskOnScene.h"

#include "input/EventDispatcher.h"
#include "registry/DynObject.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Transition.h"
#include "ui/Widget.h"

namespace {

const qe::Color3B kWhite{255, 255, 255};

} // namespace

void BaseHomeLayer::touchEnd(qe::Widget* widget)
{
    const std::string& name = widget->name();
    if (name == "btn_more") {
        systemFunction.showMoreGame();
    } else if (name == "btn_play") {
        playClick();
    } else if (name == "btn_privacy") {
        systemFunction.openUrl(privacyLink);
    }
}

void BaseHomeLayer::playClick()
{
    qe::Weak<BaseHomeLayer> self(this);
    AdLoadingLayerBase::loadingDoneCallback = [self] {
        if (BaseHomeLayer* home = self.get()) {
            home->playContinuation();
        }
    };
    showAdsCallBack();
}

void BaseHomeLayer::playContinuation()
{
    // Emptied first, so that a repeated signal cannot change the scene a second time.
    AdLoadingLayerBase::loadingDoneCallback = nullptr;
    // If the name yields no BaseStepLayer, the title stays, while the sound and the banner still
    // come.
    auto* next = dynamic_cast<BaseStepLayer*>(DynObject::createDynObject(nextLayerName));
    SoundPlayer::getInstance()->playEffect(startSound);
    if (next) {
        qe::Scene* scene = qe::Scene::create();
        scene->addChild(next);
        qe::Director::getInstance()->replaceScene(qe::TransitionFade::create(kChangeSeconds, scene, kWhite));
    }
    AdsManager::getInstance()->showAds(ADS_TYPE::Banner);
}

bool BaseHomeLayer::onBack()
{
    showExitQuestion();
    return true;
}

void BaseHomeLayer::showExitQuestion()
{
    askOnRunningScene("Are you sure you want to exit this game?", quit);
}

void BaseHomeLayer::quit()
{
    qe::Director* director = qe::Director::getInstance();
    director->eventDispatcher()->setEnabled(false);
    AdsManager::getInstance()->destroy();
    if (qe::Scene* running = director->runningScene()) {
        // The wait runs on the scene, and with input already off no further tap gets in before the
        // end.
        ActionHelper::delayFunc(kQuitDelay, running, [] { qe::Director::getInstance()->end(); });
    }
}
