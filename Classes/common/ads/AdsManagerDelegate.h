#pragma once
// The one listener of the ad service: hears every advert event with its kind. Each operation does nothing here.

#include "ads/ADS_TYPE.h"

#include <string>

class AdsManagerDelegate
{
public:
    virtual ~AdsManagerDelegate() = default;

    virtual void onAdsLoaded(ADS_TYPE type) {}
    virtual void onAdsLoadFailed(std::string message, ADS_TYPE type) {}
    virtual void onAdsClicked(ADS_TYPE type) {}
    // The advert opened.
    virtual void onAdsExpanded(ADS_TYPE type) {}
    // The advert closed.
    virtual void onAdsCollapsed(ADS_TYPE type) {}
};
