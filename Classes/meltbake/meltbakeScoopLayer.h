#pragma once
// Step 4, scooping: the spoon scoops mash from the pot, is lifted so that the mash stretches, serves it onto a
// plate, and serves a second spoonful; then the decoration screen. Also pushed over the decoration screen by its
// back button.

#include "screens/BaseStepLayer.h"

class ZRComponent;
class OperateListner;

class meltbakeScoopLayer : public DynClass<meltbakeScoopLayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/ScoopLayer.stg";
    // How far above its start the spoon must be lifted before Next shows.
    static constexpr float kLiftForNext = 250;

    bool init();
    void onEnter() override;
    void showSpoon();
    void addMoveUp();
    void showPlate();
    void scoopNext();
    void addMoveUpNext();
    void endAll();
    void touchEnd(qe::Widget* widget) override;
    const char* className() const override { return "meltbakeScoopLayer"; }

private:
    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    qe::Vec2 posePosition(const std::string& name, const std::string& animation) const;
    void hintScoop();
    void scoop(ZRComponent* tap);
    void scoopAgain(ZRComponent* tap);
    void lift(OperateListner* listener);
    void stopLiftSound();
    void dragToPlate(void (meltbakeScoopLayer::*serve)(ZRComponent*));
    void serve(ZRComponent* drag);
    void serveAgain(ZRComponent* drag);
    void pourFromSpoon(ZRComponent* drag, qe::Node* portion, void (meltbakeScoopLayer::*then)());
    void potLevelDrops();

    qe::Ref<qe::Node> grid;
    qe::Ref<qe::Sprite> spoonMash;
    float liftTop = 0;
    float liftStart = 0;
    float mashBase = 0;
};
