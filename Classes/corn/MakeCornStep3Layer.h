#pragma once
// Corn step 3: holding the pot tips it over the colander, which stands over a glass bowl: the corn runs from the
// pot into the colander and the water drains through into the bowl. Letting go pauses; 255 ticks of holding in
// all finish the step.

#include "recipe/RecipeStepLayer.h"

#include "core/Ref.h"
#include "render/Sprite.h"

class MakeCornStep3Layer : public DynClass<MakeCornStep3Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeCornStep3Layer.stg";
    static constexpr int kFull = 255;
    static constexpr float kTick = 0.025f;

    bool init();
    void showUI() override;
    // The pot can be held.
    void addCompoent();
    // One tick of pouring while the pot is held.
    void actionUpdate(float dt);
    const char* className() const override { return "MakeCornStep3Layer"; }

    int poured() const { return progress; }
    // The water drained into the bowl, which rises as the pot empties.
    qe::Sprite* bowlContents() const { return bowlWater; }

private:
    void stepEntered() override;
    void bowlArrived();
    void potArrived();
    void colanderArrived();
    void hold();
    void release();
    void runStream(const std::string& name, const char* first, const char* second);
    void stopStreams();
    void setLevels();
    void poured255();
    void potLeaves();
    void leave();

    qe::Ref<qe::Sprite> potCorn;
    qe::Ref<qe::Sprite> colanderCorn;
    qe::Ref<qe::Sprite> bowlWater;
    qe::Ref<qe::Sprite> potWater;
    qe::Vec2 potCornStart{0, 0};
    qe::Vec2 colanderStart{0, 0};
    qe::Vec2 bowlStart{0, 0};
    qe::Vec2 potWaterStart{0, 0};
    int progress = 0;
};
