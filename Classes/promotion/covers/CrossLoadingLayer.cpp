/*
 * Dresses a plain layer in the shared loading look and holds the back key once its entering
 * transition has finished.
 */
#include "covers/CrossLoadingLayer.h"

#include "covers/LoadingLook.h"

CrossLoadingLayer* CrossLoadingLayer::create()
{
    return qe::create<CrossLoadingLayer>();
}

bool CrossLoadingLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    dots_ = LoadingLook::dressUp(this);
    return true;
}

void CrossLoadingLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    LoadingLook::holdBackKey(this);
}
