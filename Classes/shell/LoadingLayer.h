#pragma once
// The first screen of every run: the food pops in, the title jumps in, "loading" fades in with its blinking dots,
// and six seconds after it was made the page turns to the home screen, at which moment the game-wide start-over
// handlers are installed on the step-screen base.

#include "screens/BaseStepLayer.h"

#include <string>
#include <vector>

class LoadingLayer : public DynClass<LoadingLayer, BaseStepLayer>
{
public:
    static constexpr const char* kSceneFile = "loading/LoadingLayer.stg";
    static constexpr float kLoadingSeconds = 6.0f;

    bool init();
    ~LoadingLayer() override;

    // Turns the page to the home screen and installs the start-over handlers.
    void enCallBack();
    // The three-food pop-in of an older look; the game never calls it.
    void showFood(const std::string& name);
    const char* className() const override { return "LoadingLayer"; }

private:
    void popInFood(qe::Node* food, size_t index);
    void jumpInLogo();
    void landLogo(qe::Node* logo);
    void startDots();
    void popInFoodParts(const std::string& food);

    std::vector<std::string> foods{"food0"};
    std::vector<qe::Node*> dots;
};
