#pragma once
// The game's face of the ad-loading interlude: the "loading" look over the running screen, a wait of at most
// 3 s for an advert that does not open, and none once one has failed.

#include "adloading/AdLoadingLayerBase.h"

#include <vector>

class ZR_adLoadingLayer : public AdLoadingLayerBase
{
public:
    static constexpr float kMaxWait = 3.0f;
    static constexpr float kMinWait = 0;

    static ZR_adLoadingLayer* create();
    bool init();

    void onEnterTransitionDidFinish() override;
    const char* className() const override { return "ZR_adLoadingLayer"; }

protected:
    ZR_adLoadingLayer() = default;
    ~ZR_adLoadingLayer() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    // Children of the cover's own scene-file layer.
    std::vector<qe::Node*> dots_;
};
