#pragma once
// Step 2, pressing: the view zooms in on the pot, the colander of boiled potatoes comes, and rubbing the spoon
// inside the press area pushes them through; six seconds of pressing fill the pot with mash. The stove sound of
// step 1 plays on and is handed to step 3.

#include "screens/BaseStepLayer.h"

class ZRComponent;

class meltbakePressLayer : public DynClass<meltbakePressLayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/PressLayer.stg";
    static constexpr int kWavesTag = 10101;
    static constexpr float kPressSeconds = 6;

    bool init();
    void onEnter() override;
    void showColander();
    void showSpoon();
    void mixEnd();
    void touchEnd(qe::Widget*) override {}
    const char* className() const override { return "meltbakePressLayer"; }

private:
    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    void spoonArrived();
    void press(ZRComponent* drag);
    void holdPressing();
    void endPressing();
    void stopWaves();

    qe::Ref<qe::Node> grid;
    qe::Ref<qe::Sprite> mash;
    qe::Ref<qe::Node> sinking;
    qe::Ref<ZRComponent> spoonDrag;
};
