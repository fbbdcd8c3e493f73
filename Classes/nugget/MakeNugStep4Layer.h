#pragma once
// Nugget step 4: a glass of water and two eggs are dragged into the bowl (in any order), the spoon stirs them
// into an egg wash in ten ticks over four stage pictures, and a bag of breadcrumbs is poured onto the tray. The
// crumbed tray then goes on to step 5 in a physics scene.

#include "StirSpoon.h"

#include "recipe/RecipeStepLayer.h"

#include "core/Ref.h"
#include "render/Sprite.h"

#include <string>

class MakeNugStep4Layer : public DynClass<MakeNugStep4Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeNugStep4Layer.stg";
    static constexpr int kStirTicks = 10;
    static constexpr float kTickSeconds = 0.7f;

    bool init();
    void showUI() override;
    // The step machine: 3 brings the spoon, 4 the tray and the crumbs, 5 the next screen.
    void calStep(int step);
    // The glass and the eggs can be dragged into the bowl.
    void addCompoent();
    // The spoon comes and stirs.
    void showSpoonOneCompoent();
    // The crumb bag can be dragged onto the tray.
    void showNextCompoent();
    // One stirring tick.
    void updateOne(float dt);
    const char* className() const override { return "MakeNugStep4Layer"; }

    int stepCounter() const { return counter; }
    int stirLeft() const { return stirCountdown; }
    qe::Sprite* mixPicture() const { return currentMix.get(); }
    const StirSpoon& spoon() const { return stir; }

private:
    void bowlArrived();
    void glassArrived();
    void dropped(qe::Node* item);
    void pourWater();
    void waterRuns();
    void crackEgg(qe::Node* egg, qe::Node* mark);
    void eggOpens(qe::Node* egg, qe::Node* mark);
    void firstMix();
    void nextMix(const std::string& picture);
    void stirred();
    void trayArrived();
    void bagArrived();
    void pourCrumbs();
    void crumbsRun();
    void next() { calStep(++counter); }

    qe::Ref<qe::Sprite> currentMix;
    int counter = 0;
    StirSpoon stir;
    int stirCountdown = kStirTicks;
};
