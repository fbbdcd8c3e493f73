#pragma once
// The title screen: two dishes fly in and land with fireworks, the title spins in, a bus drives back and forth,
// and play leads to the dish choice through the advert interlude. Every start-over ends here.

#include "title/BaseHomeLayer.h"

class ZRComponent;

class HomeLayer : public DynClass<HomeLayer, BaseHomeLayer>
{
public:
    static constexpr const char* kSceneFile = "HomeLayer.stg";

    bool init();
    void playClick() override;
    void showAdsCallBack() override;
    // A title with a cake would animate it here; this one has none.
    virtual void cakeAction() {}
    void waterMelonAction();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    const char* className() const override { return "HomeLayer"; }

private:
    struct Flight;
    void showExpression();
    void flyIn(const Flight& flight);
    void landFood();
    void showLogo();
    void driveBus();
    void showUI();
    // The title bobs and play pulses, for as long as the screen stays.
    void idle();
    void squashLogo(ZRComponent* tap);

    qe::Node* node(const char* name) const { return studioLayer->getNodeByName(name); }
};
