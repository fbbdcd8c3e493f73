#pragma once
// Packing a finished dish into the lunch box. The box flies in and opens with the dishes packed before already
// inside; the dish just made enters on its plate (the milk as its glass) and the child drags it into the box,
// where its contents jump into their slots. Next keeps the dish packed, shows the promotion picture and then goes
// back to the dish choice or, once all four dishes are packed, on to the box choice.
//
// The scene file holds no widget but "btn_next": any other would use up the screen's one press.

#include "recipe/SceneStepLayer.h"

#include "components/TouchMoveComponent.h"

#include <string>
#include <vector>

namespace qe {
class Widget;
}

class AddFoodToBox : public DynClass<AddFoodToBox, SceneStepLayer>
{
public:
    static constexpr const char* kSceneFile = "AddFoodToBox.stg";
    static constexpr int kFingerZOrder = 1000;

    bool init();
    void onEnterTransitionDidFinish() override;
    // The box flies in, opens, shows what is packed, rises, and the dish just made comes in.
    void showUI();
    // Every dish packed before is shown in the box.
    void initState();
    // The dish routines: the dish enters and waits to be dragged into the box.
    void addCronCompoent();
    void addChickenCompoent();
    void addCheesyCompoent();
    void addMilkCompoent();
    // Offered for a screen with a "bowl" to drop onto a "machine_rotate"; nothing here calls it.
    void addCompoent();
    void touchEnd(qe::Widget* widget) override;
    const char* className() const override { return "AddFoodToBox"; }

private:
    using Beat = void (AddFoodToBox::*)();
    // A piece on the plate, the box slot it jumps into and what its arrival shows.
    struct Content
    {
        const char* onPlate;
        const char* slot;
        Beat arrived;
    };

    void boxArrived();
    void liftBox();
    void bringDish();
    void enter(const std::string& dish, Beat landing);
    void dishArrived(const std::string& dish, Beat landing);
    void landCorn();
    void landChicken();
    void landCheesy();
    void landMilk();
    void landPlate(const std::string& plate, qe::Vec2 overBox, qe::Vec2 away, const std::vector<Content>& contents);
    void jumpInto(const Content& content);
    void cornInBox();
    void chickenInBox();
    void sauceInBox();
    void cheesyInBox();
    void decorationInBox();
    void milkInBox();
    void sparkle(qe::Node* at);
    void showNext();
    // After the promotion picture: the dish choice, or the box choice once the lunch is complete.
    static void leave(bool complete);

    // Set on creation; a press of any widget but Next clears it for good.
    bool pressReady = true;
};
