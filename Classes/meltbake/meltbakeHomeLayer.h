#pragma once
// The module's own title screen, listed by name but not reached in play: the dish flies in between a potato and a
// cheese wedge, the title spins in, and play starts the module at its first step behind the advert interlude.

#include "title/BaseHomeLayer.h"

class meltbakeHomeLayer : public DynClass<meltbakeHomeLayer, BaseHomeLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/HomeLayer.stg";

    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void playClick() override;
    void showAdsCallBack() override;
    const char* className() const override { return "meltbakeHomeLayer"; }

private:
    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    void showFood();
    void showSides();
    void showLight();
    void showLogo();
    void showButtons();
    void idle();
};
