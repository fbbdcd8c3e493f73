#pragma once
// Corn step 2: the knob lights the stove, a glass of water and a bowl of kernels pour into the pot, the corn boils,
// and sixteen upward swipes lift the pot off the stove. The step then goes on through the advert interlude.

#include "recipe/RecipeStepLayer.h"

#include "core/Ref.h"
#include "render/Sprite.h"

#include <vector>

class MakeCornStep2Layer : public DynClass<MakeCornStep2Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeCornStep2Layer.stg";
    static constexpr int kKernels = 300;
    static constexpr int kBubbles = 200;
    // Kernels and bubbles fill this circle of the pot.
    static constexpr float kPotCentre = 259;
    static constexpr int kPotRadius = 200;
    static constexpr int kLiftStep = 10;
    static constexpr int kLiftDone = 160;

    bool init();
    void showUI() override;
    // The glass can be dragged into the pot.
    void addCompoent();
    // The bowl of kernels comes in and can be dragged into the pot.
    void addCornCompoent();
    // The pot can be lifted.
    void movePot();
    const char* className() const override { return "MakeCornStep2Layer"; }

    int lifted() const { return lift; }
    const std::vector<qe::Ref<qe::Sprite>>& potKernels() const { return kernels; }

private:
    void stoveArrived();
    void lightFire();
    void flicker(qe::Node* flame);
    void potArrived();
    void bringGlass();
    void glassArrived();
    void pourWater();
    void waterRuns();
    void bowlArrived();
    void catchBowl();
    void pourKernels();
    void kernelsRun();
    void boil();
    void addBubbles();
    void liftBy(qe::Vec2 delta);
    void potLifted();
    void potLeaves();
    void leave();

    std::vector<qe::Ref<qe::Sprite>> kernels;
    std::vector<qe::Ref<qe::Sprite>> bubbles;
    int lift = 0;
    qe::Vec2 potStart{0, 0};
    qe::Vec2 bowlAnchor{0.5f, 0.5f};
};
