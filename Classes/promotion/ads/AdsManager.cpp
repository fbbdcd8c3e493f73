/*
 * Routes the game's advert calls to the banner or the interstitial, and their events back to the
 * game. An event arrives twice from the same `AdKind::deliver` call: first through the lambdas set
 * in `wire`, then through the delegate overrides, which end in the `tell...` methods. For the
 * banner it also keeps a shown flag and a pause count, which together decide what a resume makes
 * visible.
 */
#include "ads/AdsManager.h"

#include "ads/BannerAds.h"
#include "ads/InterstitialAds.h"

AdsManager* AdsManager::getInstance()
{
    // The lambdas and delegate pointers held by the two kinds refer to this object, so it has to
    // outlive them; being never deleted, it does.
    static auto* instance = new AdsManager();
    return instance;
}

AdsManager::AdsManager()
{
    wire(*BannerAds::getInstance());
    wire(*InterstitialAds::getInstance());
    BannerAds::getInstance()->setDelegate(this);
    InterstitialAds::getInstance()->setDelegate(this);
}

void AdsManager::wire(AdKind& kind)
{
    ADS_TYPE type = kind.kind();
    // The public callback is looked up when the event comes, not now, so the game may set or
    // replace it at any time after wiring.
    kind.loadedCallback = [this, type] {
        if (adsLoadedCallback) {
            adsLoadedCallback(type);
        }
    };
    kind.loadFailedCallback = [this, type](std::string message) {
        if (adsLoadFailedCallback) {
            adsLoadFailedCallback(std::move(message), type);
        }
    };
    kind.clickedCallback = [this, type] {
        if (adsClickedCallback) {
            adsClickedCallback(type);
        }
    };
    kind.expandedCallback = [this, type] {
        if (adsExpandedCallback) {
            adsExpandedCallback(type);
        }
    };
    kind.collapsedCallback = [this, type] {
        if (adsCollapsedCallback) {
            adsCollapsedCallback(type);
        }
    };
}

void AdsManager::preloadAds(ADS_TYPE type)
{
    if (type == ADS_TYPE::Interstitial) {
        InterstitialAds::getInstance()->preload();
    } else if (type == ADS_TYPE::Banner) {
        BannerAds::getInstance()->preload();
    }
}

bool AdsManager::showAds(ADS_TYPE type)
{
    if (type == ADS_TYPE::Interstitial) {
        return InterstitialAds::getInstance()->show();
    }
    if (type == ADS_TYPE::Banner) {
        // The platform side's answer is dropped: `bannerShown_` records that the game asked for
        // the banner, not that it appeared.
        BannerAds::getInstance()->show();
        bannerPauses_ = 0;
        bannerShown_ = true;
        return true;
    }
    return false;
}

void AdsManager::removeAds(ADS_TYPE type)
{
    if (type == ADS_TYPE::Banner) {
        BannerAds::getInstance()->remove();
        // With the flag cleared, a later `resumeAds` passes false and the banner stays hidden.
        bannerShown_ = false;
    }
}

void AdsManager::setVisiable(ADS_TYPE type, bool visible)
{
    if (type == ADS_TYPE::Banner) {
        // Leaves `bannerShown_` and the pause count alone, so the next resume that ends the pauses
        // overrides this setting.
        BannerAds::getInstance()->setVisible(visible);
    }
}

void AdsManager::pauseAds(ADS_TYPE type)
{
    if (type == ADS_TYPE::Banner) {
        ++bannerPauses_;
        BannerAds::getInstance()->setVisible(false);
    }
}

void AdsManager::resumeAds(ADS_TYPE type)
{
    if (type != ADS_TYPE::Banner) {
        return;
    }
    --bannerPauses_;
    // Two pauses take the count to 2; the first resume leaves 1 and changes nothing, the second
    // reaches 0 and restores the banner if it was shown.
    if (bannerPauses_ <= 0) {
        BannerAds::getInstance()->setVisible(bannerShown_);
    }
}

void AdsManager::setDebugMode(bool debug)
{
    BannerAds::getInstance()->setDebugMode(debug);
    InterstitialAds::getInstance()->setDebugMode(debug);
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout)
{
    BannerAds::getInstance()->setLayout(layout);
}

void AdsManager::tellLoaded(ADS_TYPE type)
{
    if (delegate_) {
        delegate_->onAdsLoaded(type);
    }
}

void AdsManager::tellLoadFailed(const std::string& message, ADS_TYPE type)
{
    if (delegate_) {
        delegate_->onAdsLoadFailed(message, type);
    }
}

void AdsManager::tellClicked(ADS_TYPE type)
{
    if (delegate_) {
        delegate_->onAdsClicked(type);
    }
}

void AdsManager::tellExpanded(ADS_TYPE type)
{
    if (delegate_) {
        delegate_->onAdsExpanded(type);
    }
}

void AdsManager::tellCollapsed(ADS_TYPE type)
{
    if (delegate_) {
        delegate_->onAdsCollapsed(type);
    }
}
