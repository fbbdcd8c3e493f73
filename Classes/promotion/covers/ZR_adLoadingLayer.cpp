/*
 * Configures the base interlude with a wait of 0 to 3 s and the interstitial as fallback, adds the
 * loading look, and holds the back key after the transition.
 */
#include "covers/ZR_adLoadingLayer.h"

#include "covers/LoadingLook.h"

ZR_adLoadingLayer* ZR_adLoadingLayer::create()
{
    return qe::create<ZR_adLoadingLayer>();
}

bool ZR_adLoadingLayer::init()
{
    if (!AdLoadingLayerBase::init()) {
        return false;
    }
    setLoadingMaxTime(kMaxWait);
    setLoadingMinTime(kMinWait);
    setFallBackToInterstitial(true);
    dots_ = LoadingLook::dressUp(this);
    return true;
}

void ZR_adLoadingLayer::onEnterTransitionDidFinish()
{
    AdLoadingLayerBase::onEnterTransitionDidFinish();
    LoadingLook::holdBackKey(this);
}
