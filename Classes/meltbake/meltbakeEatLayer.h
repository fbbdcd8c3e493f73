#pragma once
// The module's own eating screen, listed by name but not reached in play: the decorated dish is eaten bite by
// bite, four spoonfuls are lifted from it and eaten, and the chosen drink is drunk by holding its cup. Once all
// three are done, Next and "eat again" come.

#include "screens/BaseStepLayer.h"

#include "decorate/ShadeSprite.h"
#include "eating/CheckEatPercent.h"
#include "eating/EatSprite.h"

#include <vector>

class ZRComponent;

class meltbakeEatLayer : public DynClass<meltbakeEatLayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/EatLayer.stg";
    static constexpr int kSpoonfuls = 4;
    static constexpr float kEatenShare = 0.89f;

    bool init();
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void touchEnd(qe::Widget* widget) override;
    // The screen without its buttons, in the photo popup.
    void saveAbumle();
    const char* className() const override { return "meltbakeEatLayer"; }

private:
    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    bool serveDish();
    bool pourDrink();
    void tableSet();
    void nextSpoonful();
    void scoop(ZRComponent* tap);
    void liftSpoon();
    void eatSpoonful();
    void spoonfulEaten(EatSprite* spoonful);
    void testEnd();

    qe::Ref<CheckEatPercent> checker;
    std::vector<qe::Ref<EatSprite>> bites;
    qe::Ref<PVN::ShadeSprite> liquid;
    // The spoonful being eaten; its eaten share moves play on once.
    qe::Weak<EatSprite> servedSpoonful;
    qe::Ref<qe::Node> grid;
    qe::Ref<qe::Sprite> spoonMash;
    int spoonfuls = 0;
    bool dishEaten = false;
    bool spoonfulsDone = false;
    bool drinkDone = false;
    bool ended = false;
    bool spoonShown = false;
    qe::Vec2 eatAgainPosition;
};
