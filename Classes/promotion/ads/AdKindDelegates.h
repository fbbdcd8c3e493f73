#pragma once
// The listeners of one advert kind each: the ad service's facade is both. Each operation does nothing here.

#include <string>

class BannerAdsDelegate
{
public:
    virtual ~BannerAdsDelegate() = default;

    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(std::string message) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}
};

class InterstitialAdsDelegate
{
public:
    virtual ~InterstitialAdsDelegate() = default;

    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(std::string message) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}
};
