#pragma once
// What the game calls for adverts, by kind. It listens to the banner and the interstitial and passes each of
// their events on: first to the matching public callback (with the kind), then to the one registered delegate.

#include "ads/ADS_TYPE.h"
#include "ads/AdKindDelegates.h"
#include "ads/AdsManagerDelegate.h"

#include <functional>
#include <string>

class AdKind;

class AdsManager : public BannerAdsDelegate, public InterstitialAdsDelegate
{
public:
    // Made on first use and never freed.
    static AdsManager* getInstance();

    void preloadAllAds() {}
    void preloadAds(ADS_TYPE type);
    // The interstitial: whether the platform side shows it now. The banner: always true.
    bool showAds(ADS_TYPE type);
    void removeAds(ADS_TYPE type);
    void setVisiable(ADS_TYPE type, bool visible);
    // Pauses nest: the banner comes back when every pause has been resumed, if it was shown.
    void pauseAds(ADS_TYPE type);
    void resumeAds(ADS_TYPE type);
    void setDebugMode(bool debug);
    void setLayoutBanner(LAYOUT_TYPE layout);
    void destroy() {}

    // The one listener; null for none. The interlude's cover sets itself and clears itself when it goes.
    AdsManagerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(AdsManagerDelegate* delegate) { delegate_ = delegate; }

    std::function<void(ADS_TYPE)> adsLoadedCallback;
    std::function<void(std::string, ADS_TYPE)> adsLoadFailedCallback;
    std::function<void(ADS_TYPE)> adsClickedCallback;
    std::function<void(ADS_TYPE)> adsExpandedCallback;
    std::function<void(ADS_TYPE)> adsCollapsedCallback;

    void onBannerLoaded() override;
    void onBannerLoadFailed(std::string message) override;
    void onBannerClicked() override;
    void onBannerExpanded() override;
    void onBannerCollapsed() override;

    void onInterstitialLoaded() override;
    void onInterstitialFailed(std::string message) override;
    void onInterstitialClicked() override;
    void onInterstitialExpanded() override;
    void onInterstitialCollapsed() override;

    // The same forwarding for the kinds that are not wired; nothing reaches these.
    void onRectLoaded();
    void onRectLoadFailed(std::string message);
    void onRectClicked();
    void onRectExpanded();
    void onRectCollapsed();
    void onCrosspromoLoaded();
    void onCrosspromoFailed(std::string message);
    void onCrosspromoClicked();
    void onCrosspromoExpanded();
    void onCrosspromoCollapsed();

private:
    AdsManager();
    // Sets the kind's callbacks to the public ones with its number.
    void wire(AdKind& kind);
    void tellLoaded(ADS_TYPE type);
    void tellLoadFailed(const std::string& message, ADS_TYPE type);
    void tellClicked(ADS_TYPE type);
    void tellExpanded(ADS_TYPE type);
    void tellCollapsed(ADS_TYPE type);

    bool bannerShown_ = false;
    int bannerPauses_ = 0;
    AdsManagerDelegate* delegate_ = nullptr;
};
