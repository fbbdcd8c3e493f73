/*
 * Asks the bridge whether the full-screen advert is preloaded, and translates each event into the
 * matching call on the interstitial's delegate.
 */
#include "ads/InterstitialAds.h"

#include "ads/AdsManagerJni.h"

InterstitialAds* InterstitialAds::getInstance()
{
    static InterstitialAds instance;
    return &instance;
}

bool InterstitialAds::isPreloaded()
{
    return AdsManagerJni::instance()->isPreloaded(static_cast<int>(kind()));
}

void InterstitialAds::tellDelegate(AdEvent event)
{
    // `AdsManager` sets itself as delegate when it is first made; an event before that reaches
    // only the callback, if set.
    if (!delegate_) {
        return;
    }
    switch (event) {
    case AdEvent::Loaded:
        delegate_->onInterstitialLoaded();
        break;
    case AdEvent::LoadFailed:
        delegate_->onInterstitialFailed("");
        break;
    case AdEvent::Clicked:
        delegate_->onInterstitialClicked();
        break;
    case AdEvent::Expanded:
        delegate_->onInterstitialExpanded();
        break;
    case AdEvent::Collapsed:
        delegate_->onInterstitialCollapsed();
        break;
    }
}
