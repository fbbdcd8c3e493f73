// Each kind's delegate operations, passed to the registered delegate with the kind's number.
#include "ads/AdsManager.h"

// Called by `BannerAds::tellDelegate`, since the constructor registers this object as the banner's
// delegate; by then `adsLoadedCallback` has already run.
void AdsManager::onBannerLoaded()
{
    tellLoaded(ADS_TYPE::Banner);
}
void AdsManager::onBannerLoadFailed(std::string message)
{
    tellLoadFailed(message, ADS_TYPE::Banner);
}
void AdsManager::onBannerClicked()
{
    tellClicked(ADS_TYPE::Banner);
}
// The platform side's "opened" event arrives here as expanded, and its "closed" event as collapsed
// below.
void AdsManager::onBannerExpanded()
{
    tellExpanded(ADS_TYPE::Banner);
}
void AdsManager::onBannerCollapsed()
{
    tellCollapsed(ADS_TYPE::Banner);
}

void AdsManager::onInterstitialLoaded()
{
    tellLoaded(ADS_TYPE::Interstitial);
}
// Differs in name from the banner's `onBannerLoadFailed` but stands for the same event,
// `AdEvent::LoadFailed`, and ends in the same `onAdsLoadFailed`.
void AdsManager::onInterstitialFailed(std::string message)
{
    tellLoadFailed(message, ADS_TYPE::Interstitial);
}
void AdsManager::onInterstitialClicked()
{
    tellClicked(ADS_TYPE::Interstitial);
}
void AdsManager::onInterstitialExpanded()
{
    tellExpanded(ADS_TYPE::Interstitial);
}
void AdsManager::onInterstitialCollapsed()
{
    tellCollapsed(ADS_TYPE::Interstitial);
}

// The rectangle has no delegate interface among the base classes, so these five are plain methods,
// not overrides.
void AdsManager::onRectLoaded()
{
    tellLoaded(ADS_TYPE::Rect);
}
void AdsManager::onRectLoadFailed(std::string message)
{
    tellLoadFailed(message, ADS_TYPE::Rect);
}
void AdsManager::onRectClicked()
{
    tellClicked(ADS_TYPE::Rect);
}
void AdsManager::onRectExpanded()
{
    tellExpanded(ADS_TYPE::Rect);
}
void AdsManager::onRectCollapsed()
{
    tellCollapsed(ADS_TYPE::Rect);
}

// Plain methods as well; the kind passed on is what lets one delegate tell the adverts apart.
void AdsManager::onCrosspromoLoaded()
{
    tellLoaded(ADS_TYPE::Crosspromo);
}
void AdsManager::onCrosspromoFailed(std::string message)
{
    tellLoadFailed(message, ADS_TYPE::Crosspromo);
}
void AdsManager::onCrosspromoClicked()
{
    tellClicked(ADS_TYPE::Crosspromo);
}
void AdsManager::onCrosspromoExpanded()
{
    tellExpanded(ADS_TYPE::Crosspromo);
}
void AdsManager::onCrosspromoCollapsed()
{
    tellCollapsed(ADS_TYPE::Crosspromo);
}
