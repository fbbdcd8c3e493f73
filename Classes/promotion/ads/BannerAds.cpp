/*
 * Sends the banner's visibility and layout to the platform bridge, and translates each event into
 * the matching call on the banner's delegate.
 */
#include "ads/BannerAds.h"

#include "ads/AdsManagerJni.h"

BannerAds* BannerAds::getInstance()
{
    static BannerAds instance;
    return &instance;
}

void BannerAds::setVisible(bool visible)
{
    AdsManagerJni::instance()->setVisible(static_cast<int>(kind()), visible);
}

void BannerAds::setLayout(LAYOUT_TYPE layout)
{
    // The kind needs a cast to int, while the layout converts by itself.
    AdsManagerJni::instance()->setLayout(static_cast<int>(kind()), layout);
}

void BannerAds::tellDelegate(AdEvent event)
{
    // Without a delegate the event ends here; `deliver` has already run the kind's callback.
    if (!delegate_) {
        return;
    }
    switch (event) {
    case AdEvent::Loaded:
        delegate_->onBannerLoaded();
        break;
    case AdEvent::LoadFailed:
        delegate_->onBannerLoadFailed("");
        break;
    case AdEvent::Clicked:
        delegate_->onBannerClicked();
        break;
    case AdEvent::Expanded:
        delegate_->onBannerExpanded();
        break;
    case AdEvent::Collapsed:
        delegate_->onBannerCollapsed();
        break;
    }
}
