/*
 * Builds the one rectangle advert on first use and passes its visibility to the bridge.
 */
#include "ads/RectAds.h"

#include "ads/AdsManagerJni.h"

RectAds* RectAds::getInstance()
{
    static RectAds instance;
    return &instance;
}

void RectAds::setVisible(bool visible)
{
    AdsManagerJni::instance()->setVisible(static_cast<int>(kind()), visible);
}
