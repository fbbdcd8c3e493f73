// The interlude asks the ad service in promotion/ for its advert: this file alone reaches that layer.
#include "adloading/AdLoadingLayerBase.h"

#include "ads/AdsManager.h"
#include "ads/InterstitialAds.h"
#include "dialog/KeyBackEvent.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"

namespace {

const std::string kTimeCheck = "_timeCheckSchedule";
// Marks the delayed request, so that loadAd can find and stop one still waiting on a reused cover.
constexpr int kRequestTag = 815;

AdsManager* ads()
{
    return AdsManager::getInstance();
}

} // namespace

LoadingDoneCallback AdLoadingLayerBase::loadingDoneCallback;
const std::string AdLoadingLayerBase::ADS_SHOW = "ADS_SHOW";
const std::string AdLoadingLayerBase::ADS_CLOSE = "ADS_CLOSE";
qe::Weak<qe::Action> AdLoadingLayerBase::s_adShowAction;
AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;

// Runs inside the one-frame action that showLoading starts. An existing cover is reused where it
// stands, so parent, zOrder and make count only when there is none.
void AdLoadingLayerBase::putUp(bool crosspromo, qe::Node* parent, int zOrder,
                               const std::function<AdLoadingLayerBase*()>& make)
{
    AdLoadingLayerBase* cover = s_currentInstance;
    if (!cover) {
        cover = make();
        if (!cover) {
            s_adShowAction = nullptr;
            return;
        }
        qe::Node* into = parent ? parent : qe::Director::getInstance()->runningScene();
        if (into) {
            into->addChild(cover, zOrder);
        }
    }
    // This action is the one running now, so the pointer is dropped and onExit will not try to
    // stop it.
    s_adShowAction = nullptr;
    cover->loadAd(crosspromo);
}

bool AdLoadingLayerBase::init()
{
    if (!Layer::init()) {
        return false;
    }
    touchListener_ = qe::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    // Returning true claims the touch; with swallowing on, nothing beneath the cover receives it.
    touchListener_->onTouchBegan = [](qe::Touch*, qe::Event*) { return true; };
    qe::Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    // Set here as well as in onEnter, so a cover that has not entered a scene yet is already found
    // and reused by putUp.
    s_currentInstance = this;
    return true;
}

AdLoadingLayerBase::~AdLoadingLayerBase()
{
    // A later request may already have put its own delegate, completion or cover in the slots.
    if (ads()->getDelegate() == this) {
        ads()->setDelegate(nullptr);
    }
    if (ownsCallback()) {
        loadingDoneCallback = nullptr;
    }
    if (s_currentInstance == this) {
        s_currentInstance = nullptr;
    }
}

void AdLoadingLayerBase::setSwallowTouch(bool swallow)
{
    touchListener_->setSwallowTouches(swallow);
}

void AdLoadingLayerBase::onEnter()
{
    Layer::onEnter();
    qe::Director::getInstance()->eventDispatcher()->dispatchCustomEvent(ADS_SHOW);
    KeyBackEvent::getInstance()->addBackEvent([] { return true; }, this);
    scheduleTimeCheck();
    s_currentInstance = this;
}

void AdLoadingLayerBase::onExit()
{
    unschedule(kTimeCheck);
    loadingDoneCallback = nullptr;
    // A show still waiting for its frame is stopped on the node it runs on, so it cannot put up
    // another cover after this one has left.
    if (qe::Action* pending = s_adShowAction.get()) {
        if (qe::Node* target = pending->originalTarget()) {
            target->stopAction(pending);
        }
    }
    s_adShowAction = nullptr;
    qe::Director::getInstance()->eventDispatcher()->dispatchCustomEvent(ADS_CLOSE);
    Layer::onExit();
}

// Resets everything the previous request left behind, because the same cover may serve several
// requests. The completion must be assigned before this runs, since its serial is recorded here.
void AdLoadingLayerBase::loadAd(bool crosspromo)
{
    onScreen_ = false;
    showWhenLoaded_ = false;
    timeOver_ = false;
    settled_ = false;
    startTime_ = WallClock::now();
    hasCallback_ = true;
    callbackSerial_ = loadingDoneCallback.serial();
    ads()->setDelegate(this);
    // A cover outside the running scene takes the delegate and the completion but asks for no
    // advert.
    if (!isRunning()) {
        return;
    }
    requested_ = crosspromo ? ADS_TYPE::Crosspromo : ADS_TYPE::Interstitial;
    // A cover asked again starts its wait over.
    stopActionByTag(kRequestTag);
    qe::Action* request =
        qe::Sequence::create({qe::DelayTime::create(kShowDelay), qe::CallFunc::create([this] { requestAdvert(); })});
    request->setTag(kRequestTag);
    runAction(request);
}

void AdLoadingLayerBase::requestAdvert()
{
    opened_ = false;
    scheduleTimeCheck();
    if (!ads()->showAds(requested_)) {
        // When showAds returns false, the advert is shown from onAdsLoaded instead, once one of
        // the requested kind arrives.
        showWhenLoaded_ = true;
    }
}

void AdLoadingLayerBase::scheduleTimeCheck()
{
    schedule([this](float dt) { _timeCheckSchedule(dt); }, 0, kTimeCheck);
}

void AdLoadingLayerBase::_timeCheckSchedule(float)
{
    // Whole seconds of the two readings, as the limits are meant.
    auto elapsed = static_cast<float>(WallClock::now().seconds - startTime_.seconds);
    // With a start at 10.9 s and a reading at 12.0 s, elapsed is 2, so the default shortest wait
    // is met after 1.1 real seconds.
    if (elapsed >= loadingMinTime_ && settled_) {
        _adLoadInTime();
        return;
    }
    if (elapsed < loadingMaxTime_) {
        return;
    }
    // One last try at the longest wait. Changing requested_ makes this condition false on the next
    // check, which then goes to _adLoadTimeOut; if the interstitial has opened by that time,
    // finishWhenClosed waits for it to close.
    if (fallBackToInterstitial_ && requested_ == ADS_TYPE::Crosspromo && !opened_ &&
        InterstitialAds::getInstance()->isPreloaded()) {
        showWhenLoaded_ = false;
        requested_ = ADS_TYPE::Interstitial;
        ads()->showAds(ADS_TYPE::Interstitial);
        return;
    }
    _adLoadTimeOut();
}

void AdLoadingLayerBase::_adLoadInTime()
{
    finishWhenClosed();
}

void AdLoadingLayerBase::_adLoadTimeOut()
{
    finishWhenClosed();
}

void AdLoadingLayerBase::finishWhenClosed()
{
    // An open advert is not cut short: timeOver_ is left as a note for onAdsCollapsed, which then
    // finishes.
    if (onScreen_) {
        timeOver_ = true;
    } else {
        _taskDone();
    }
}

void AdLoadingLayerBase::_taskDone()
{
    // The check stops first, so it cannot queue another finish on the following frame.
    unschedule(kTimeCheck);
    runAction(qe::CallFunc::create([this] { finish(); }));
}

void AdLoadingLayerBase::finish()
{
    // take() empties the slot before the completion runs, so the completion may clear or reassign
    // the slot without destroying the function being executed.
    if (std::function<void()> done = loadingDoneCallback.take()) {
        done();
    }
    // Clean-up stops a second finish still pending on the cover.
    removeFromParentAndCleanup(true);
}

bool AdLoadingLayerBase::ownsCallback() const
{
    // If the cover took on serial 3 and a later request assigned serial 4, this is false and the
    // destructor leaves the newer completion alone.
    return hasCallback_ && loadingDoneCallback.serial() == callbackSerial_;
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type)
{
    if (showWhenLoaded_ && type == requested_) {
        ads()->showAds(type);
    }
}

void AdLoadingLayerBase::onAdsLoadFailed(std::string, ADS_TYPE type)
{
    if (type == requested_) {
        // A failure counts as settled too: one at 1.6 s ends the wait as soon as elapsed reaches
        // the shortest wait, not the longest.
        settled_ = true;
    }
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type)
{
    if (type != requested_) {
        return;
    }
    // opened_ stays true after the advert closes and so rules out the fallback, while onScreen_
    // drops again on closing.
    opened_ = true;
    settled_ = true;
    onScreen_ = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type)
{
    if (type == requested_) {
        if (timeOver_) {
            _taskDone();
            return;
        }
        onScreen_ = false;
    }
    // Checks at once, so a closed advert whose shortest wait is over finishes without waiting for
    // the next scheduled check.
    _timeCheckSchedule(0);
}
