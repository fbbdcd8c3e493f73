/*
 * Turns the platform side's event calls, which carry a bare kind number, into an `AdEvent`
 * delivered to the matching singleton. For example, `onLoadedFail(8)` finds the banner and
 * delivers `LoadFailed` to it.
 */
#include "ads/AdsManagerJni.h"

#include "ads/BannerAds.h"
#include "ads/InterstitialAds.h"

namespace {

AdKind* heardKind(int kind)
{
    switch (static_cast<ADS_TYPE>(kind)) {
    case ADS_TYPE::Interstitial:
        return InterstitialAds::getInstance();
    case ADS_TYPE::Banner:
        return BannerAds::getInstance();
    default:
        return nullptr;
    }
}

void deliver(int kind, AdEvent event)
{
    // Null for a number such as 2 or 16, whose event ends here.
    if (AdKind* heard = heardKind(kind)) {
        heard->deliver(event);
    }
}

} // namespace

void AdsManagerJni::onLoadedSuccess(int kind)
{
    deliver(kind, AdEvent::Loaded);
}

void AdsManagerJni::onLoadedFail(int kind)
{
    deliver(kind, AdEvent::LoadFailed);
}

void AdsManagerJni::onAdsOpened(int kind)
{
    deliver(kind, AdEvent::Expanded);
}

void AdsManagerJni::onAdsClosed(int kind)
{
    deliver(kind, AdEvent::Collapsed);
}

void AdsManagerJni::onAdsClicked(int kind)
{
    deliver(kind, AdEvent::Clicked);
}
