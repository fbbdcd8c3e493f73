#pragma once
// The dish choice, the hub of play: a lunch box flies in and opens on a tap, showing the four dishes with a tip
// bubble over each. A dish still to make shows its "_s" picture, a packed one the scene file's. Touching a dish
// or its bubble starts that dish; one choice makes exactly one change.

#include "screens/BaseStepLayer.h"

#include <array>
#include <string>

class ZRComponent;

class ChooseLayer : public DynClass<ChooseLayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "ChooseLayer.stg";
    // Dish keys, in the order of every loop.
    static constexpr std::array<const char*, 4> kDishes{"corn", "chicken", "cheesy", "milk"};

    bool init();
    void onEnterTransitionDidFinish() override;

    // The box flies in.
    void showUI();
    // Tip bubbles and dish touches.
    void addCompoent();
    // Bubble touches.
    void addTipsCompoent();
    // Starts the chosen dish.
    void next(const std::string& dish);
    const char* className() const override { return "ChooseLayer"; }

private:
    void boxArrived();
    void openBox(ZRComponent* tap);
    void showDish(const std::string& dish);
    void bobTip(int index);
    void dishTouched(const std::string& dish);
    void tipTouched(int index);
    void stopChoosing();

    qe::Node* node(const std::string& name) const { return studioLayer->getNodeByName(name); }
    qe::Node* tip(int index) const { return node(std::string(kDishes[index]) + "_tip"); }
    qe::Node* dish(int index) const { return node(kDishes[index]); }
};
