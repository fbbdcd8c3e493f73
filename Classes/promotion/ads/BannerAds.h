#pragma once
// The banner (kind 8).

#include "ads/AdKind.h"
#include "ads/AdKindDelegates.h"

class BannerAds : public AdKind
{
public:
    static BannerAds* getInstance();

    // The platform side keeps the banner; the game only hides it.
    void remove() {}
    void setVisible(bool visible);
    void setLayout(LAYOUT_TYPE layout);

    BannerAdsDelegate* getDelegate() const { return delegate_; }
    void setDelegate(BannerAdsDelegate* delegate) { delegate_ = delegate; }

private:
    BannerAds() : AdKind(ADS_TYPE::Banner) {}
    void tellDelegate(AdEvent event) override;

    BannerAdsDelegate* delegate_ = nullptr;
};
