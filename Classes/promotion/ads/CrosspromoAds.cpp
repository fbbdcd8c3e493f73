/*
 * Builds the one cross-promotion advert on first use and asks the bridge whether it is preloaded.
 */
#include "ads/CrosspromoAds.h"

#include "ads/AdsManagerJni.h"

CrosspromoAds* CrosspromoAds::getInstance()
{
    static CrosspromoAds instance;
    return &instance;
}

bool CrosspromoAds::isPreloaded()
{
    return AdsManagerJni::instance()->isPreloaded(static_cast<int>(kind()));
}
