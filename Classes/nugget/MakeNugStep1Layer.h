#pragma once
// Nugget step 1: seasoning the bag. The pepper shaker is dropped on the bag and held to pour, the flour scoop and
// the salt shaker are dropped on it, then the bag is zipped and the seasoned flour mixed by shaking or dragging
// until the mixed flour covers the three layers.

#include "ZipBagLayer.h"

namespace qe {
class FiniteTimeAction;
}

class MakeNugStep1Layer : public DynClass<MakeNugStep1Layer, ZipBagLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeNugStep1Layer.stg";
    static constexpr int kPepperFull = 255;
    static constexpr int kPepperDone = -1;
    static constexpr float kPepperTick = 0.02f;
    // A drag mixes within this far of where the bag stood when mixing began.
    static constexpr float kDragReach = 100;

    bool init();
    void showUI() override;
    // The pepper shaker can be dropped on the bag.
    void addCompoent();
    // The shaker over the bag pours while pressed.
    void papperCompoent();
    void updatePapper(float dt);
    void flourCompoent();
    void saltCompoent();
    const char* className() const override { return "MakeNugStep1Layer"; }

    int pepperProgress() const { return pepper; }

private:
    void stepEntered() override;
    void bagArrived();
    void papperArrived();
    void papperDropped();
    void papperOverBag();
    void pepperPressed();
    void pepperReleased();
    void pepperDone();
    void flourArrived();
    void flourDropped();
    void flourPouring();
    void flourPoured();
    void scoopLeaves();
    void saltArrived();
    void saltDropped();
    void saltPouring();
    void saltPoured();
    void saltLeaves();
    void carryOntoBag(qe::Node* prop, qe::Node* holder, Callback dropped);
    static void lift(qe::Node* prop, qe::Node* holder, bool held);
    void tipOverBag(qe::Node* prop, qe::Node* place, float tip, qe::FiniteTimeAction* after, Callback then);
    void setLayersIn(int opacity);
    void showMixed();

    void mixedByShaking() override;
    void shakeWon() override;
    void mixedByDragging() override;
    void dragWon() override;
    void leave() override;

    int pepper = 0;
};
