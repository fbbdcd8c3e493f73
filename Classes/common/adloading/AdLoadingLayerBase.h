#pragma once
// The ad-loading interlude: a full-screen cover between two screens that swallows every touch and the back key,
// asks the ad service for an advert 1.5 s after it is up, and on the frame after the advert has been shown and
// closed, has failed to load, or the wait is over, runs the pending completion (which changes screen) and goes.
//
//     AdLoadingLayerBase::loadingDoneCallback = [] { AdLoadingLayerBase::loadingDoneCallback = nullptr; ... };
//     AdLoadingLayerBase::showLoading<ZR_adLoadingLayer>(false, nullptr, 9999);
//
// The cover is put up on the next frame, so the completion never runs in the frame that asked. A cover that
// leaves the scene graph first (its scene replaced by another road) empties the completion unrun.

#include "adloading/LoadingDoneCallback.h"
#include "adloading/WallClock.h"
#include "ads/AdsManagerDelegate.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "core/Ref.h"
#include "input/EventListenerTouch.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

#include <functional>
#include <string>

namespace qe {
class Action;
}

class AdLoadingLayerBase : public qe::Layer, public AdsManagerDelegate
{
public:
    static constexpr float kShowDelay = 1.5f;

    // The pending completion; empty at start.
    static LoadingDoneCallback loadingDoneCallback;
    // Custom events dispatched as a cover enters and leaves the scene graph.
    static const std::string ADS_SHOW;
    static const std::string ADS_CLOSE;
    // The pending one-frame action on the running scene that will put the cover up; reads null once it is gone.
    static qe::Weak<qe::Action> s_adShowAction;
    // The cover that exists now, or null.
    static AdLoadingLayerBase* s_currentInstance;

    // On the next frame: reuses the cover that exists, or makes a T and adds it to `parent` (the running scene
    // when null) at `zOrder`; then starts its request (a cross-promotion advert when `crosspromo`, else an
    // interstitial).
    template <class T> static void showLoading(bool crosspromo, qe::Node* parent, int zOrder)
    {
        qe::Scene* running = qe::Director::getInstance()->runningScene();
        if (!running) {
            return;
        }
        qe::Weak<qe::Node> into(parent);
        bool intoScene = parent == nullptr;
        auto* action = qe::Sequence::create({qe::CallFunc::create([crosspromo, into, intoScene, zOrder] {
            putUp(crosspromo, intoScene ? nullptr : into.get(), zOrder, [] { return T::create(); });
        })});
        s_adShowAction = action;
        running->runAction(action);
    }

    // Starts a request on this cover (see the header's top).
    void loadAd(bool crosspromo);
    // On by default; the game never turns it off.
    void setSwallowTouch(bool swallow);

    void onAdsLoaded(ADS_TYPE type) override;
    void onAdsLoadFailed(std::string message, ADS_TYPE type) override;
    void onAdsExpanded(ADS_TYPE type) override;
    void onAdsCollapsed(ADS_TYPE type) override;
    // Every frame from entry to the finishing decision: ends the wait once the advert has settled and the
    // shortest wait is over, or once the longest is over.
    virtual void _timeCheckSchedule(float dt);
    virtual void _adLoadInTime();
    virtual void _adLoadTimeOut();
    // Stops the check; on the next frame runs the completion once and removes the cover.
    virtual void _taskDone();
    virtual float getLoadingMaxTime() const { return loadingMaxTime_; }
    virtual void setLoadingMaxTime(float seconds) { loadingMaxTime_ = seconds; }
    virtual float getLoadingMinTime() const { return loadingMinTime_; }
    virtual void setLoadingMinTime(float seconds) { loadingMinTime_ = seconds; }

    void onEnter() override;
    void onExit() override;

protected:
    AdLoadingLayerBase() = default;
    ~AdLoadingLayerBase() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

    bool init();
    // Falls back to the interstitial when a cross-promotion advert has not opened by the longest wait.
    void setFallBackToInterstitial(bool fallBack) { fallBackToInterstitial_ = fallBack; }

private:
    static void putUp(bool crosspromo, qe::Node* parent, int zOrder, const std::function<AdLoadingLayerBase*()>& make);
    void requestAdvert();
    void scheduleTimeCheck();
    void finishWhenClosed();
    void finish();
    // Whether the completion in the slot is still the one this cover took on.
    bool ownsCallback() const;

    float loadingMaxTime_ = 5.0f;
    float loadingMinTime_ = 2.0f;
    qe::Ref<qe::EventListenerTouchOneByOne> touchListener_;
    WallTime startTime_;
    ADS_TYPE requested_ = ADS_TYPE::Interstitial;
    bool onScreen_ = false;
    bool showWhenLoaded_ = false;
    bool timeOver_ = false;
    bool settled_ = false;
    bool opened_ = false;
    bool fallBackToInterstitial_ = true;
    // The number of the completion taken on by the last request; none before the first.
    bool hasCallback_ = false;
    unsigned callbackSerial_ = 0;
};
