#pragma once
// Step 1, boiling: the stove is lit with its knob, the bowl of potato chunks, the water, the salt and the garlic
// are poured into the pot, the chunks boil and are drained with a colander. The chunks are physics bodies that
// bump into each other and into the walls of their bowl and of the pot. The stove sound goes on to step 2.

#include "mixbowl/BaseMakeLayer.h"

#include "input/EventListenerCustom.h"

#include <vector>

class meltbakeAddIngredients : public DynClass<meltbakeAddIngredients, BaseMakeLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/AddIngredients.stg";
    static constexpr int kChunks = 50;

    bool init();
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The knob lights the stove.
    void touchEnd(qe::Widget* widget) override;
    void showPotato();
    void startFall(ZRComponent* component, OperateListner* listener) override;
    void fallEnd(ZRComponent* component, OperateListner* listener) override;
    const char* className() const override { return "meltbakeAddIngredients"; }

private:
    void ovenArrived();
    void lightStove();
    void fillPotatoBowl();
    void pourChunks(DragFall* fall);
    void chunkArrived(qe::Node* chunk, DragFall* fall);
    void pourInto(qe::Node* container, DragFall* fall);
    qe::FiniteTimeAction* pourOf(qe::Node* container, qe::Node* inPot);
    void bringIn(const char* name, ShowDirection from, float moveTime);
    void boil();
    void bringColander();
    void colanderArrived(qe::Node* colander);
    void drain(ZRComponent* tap);
    void handOff();
    void enableBodies(bool on);

    std::vector<qe::Ref<qe::EventListenerCustom>> adListeners;
    int chunksArrived = 0;
    int chunksPouring = 0;
    qe::Ref<qe::Node> cooked;
};
