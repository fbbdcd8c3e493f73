/*
 * Stands in for a device's advert bridge: calls are reported to DesktopPlatform, and interstitial
 * requests are answered from one shared state. The static DesktopAds methods, meant for the host,
 * choose the answer, reset the state or close an open advert, while the AdsManagerJni methods read
 * and change that same state. State changes take effect inside the call, except for loading, which
 * is recorded when its event runs. Kinds other than the interstitial are reported and get no
 * event.
 */
#include "ads/AdsManagerJni.h"
#include "ads/desktop/DesktopAds.h"

#include "ads/ADS_TYPE.h"
#include "systemfunction/desktop/DesktopPlatform.h"

#include "scene/Director.h"

#include <functional>

namespace {

struct Interstitial
{
    InterstitialAnswer answer = InterstitialAnswer::Fail;
    // Loaded by a preload that was answered.
    bool loaded = false;
    bool open = false;
};

Interstitial& interstitial()
{
    static Interstitial current;
    return current;
}

constexpr int kInterstitial = static_cast<int>(ADS_TYPE::Interstitial);

// Events come back as a device's would: on the main thread, in a later frame than the call.
void later(std::function<void()> event)
{
    // Queuing keeps an event from running inside the call that caused it, so a caller has its
    // return value before it hears the outcome.
    qe::Director::getInstance()->runOnMainThread(std::move(event));
}

void later(void (*event)(int), int kind)
{
    later([event, kind] { event(kind); });
}

void loadInterstitial()
{
    // Set before the event goes out, so a handler that asks isPreloaded() already gets true.
    interstitial().loaded = true;
    AdsManagerJni::onLoadedSuccess(kInterstitial);
}

} // namespace

void DesktopAds::setInterstitialAnswer(InterstitialAnswer answer)
{
    // Forgetting an advert on screen would leave whoever waits for its close waiting for good.
    interstitial().answer = answer;
    // A preload belongs to the answer it was made under, so a new answer needs a new preload.
    interstitial().loaded = false;
}

void DesktopAds::reset()
{
    interstitial() = Interstitial{};
}

bool DesktopAds::closeInterstitial()
{
    if (!interstitial().open) {
        return false;
    }
    // Cleared at once although the event comes later, so a second close before that event returns
    // false and does not queue another onAdsClosed.
    interstitial().open = false;
    later(&AdsManagerJni::onAdsClosed, kInterstitial);
    return true;
}

AdsManagerJni* AdsManagerJni::instance()
{
    static AdsManagerJni bridge;
    return &bridge;
}

void AdsManagerJni::preLoadAds(int kind)
{
    DesktopPlatform::report("preLoadAds", {static_cast<long long>(kind)});
    if (kind != kInterstitial) {
        return;
    }
    switch (interstitial().answer) {
    case InterstitialAnswer::Fail:
        later(&AdsManagerJni::onLoadedFail, kind);
        break;
    case InterstitialAnswer::Show:
        later(&loadInterstitial);
        break;
    case InterstitialAnswer::None:
        break;
    }
}

bool AdsManagerJni::showAds(int kind)
{
    DesktopPlatform::report("showAds", {static_cast<long long>(kind)});
    if (kind != kInterstitial) {
        return false;
    }
    switch (interstitial().answer) {
    case InterstitialAnswer::Fail:
        later(&AdsManagerJni::onLoadedFail, kind);
        return false;
    case InterstitialAnswer::Show:
        // Only one interstitial can be open; a second show is refused and queues no event.
        if (interstitial().open) {
            return false;
        }
        interstitial().open = true;
        // Showing uses up the preload. A show does not need one, though: the chosen answer alone
        // decides whether it opens.
        interstitial().loaded = false;
        later(&AdsManagerJni::onAdsOpened, kind);
        return true;
    case InterstitialAnswer::None:
        return false;
    }
    return false;
}

void AdsManagerJni::setVisible(int kind, bool visible)
{
    DesktopPlatform::report("setVisible", {static_cast<long long>(kind), visible});
}

bool AdsManagerJni::isPreloaded(int kind)
{
    DesktopPlatform::report("isPreloaded", {static_cast<long long>(kind)});
    return kind == kInterstitial && interstitial().loaded;
}

void AdsManagerJni::setLayout(int kind, int layout)
{
    DesktopPlatform::report("setLayout", {static_cast<long long>(kind), static_cast<long long>(layout)});
}

void AdsManagerJni::destroy()
{
    DesktopPlatform::report("destroy");
}
