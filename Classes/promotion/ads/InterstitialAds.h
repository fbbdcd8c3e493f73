#pragma once
// The full-screen advert (kind 4).

#include "ads/AdKind.h"
#include "ads/AdKindDelegates.h"

class InterstitialAds : public AdKind
{
public:
    static InterstitialAds* getInstance();

    // Whether the platform side has one loaded and ready.
    bool isPreloaded();

    InterstitialAdsDelegate* getDelegate() const { return delegate_; }
    void setDelegate(InterstitialAdsDelegate* delegate) { delegate_ = delegate; }

private:
    InterstitialAds() : AdKind(ADS_TYPE::Interstitial) {}
    void tellDelegate(AdEvent event) override;

    InterstitialAdsDelegate* delegate_ = nullptr;
};
