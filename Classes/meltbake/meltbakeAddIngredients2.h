#pragma once
// Step 3, seasoning and stirring: butter and cream (scooped out of its bowl first) go into the mash, then the
// garlic; the spoon stirs; the cheese goes in and the spoon stirs again. Then the advert interlude and step 4.
// The stove sound handed on from step 2 stops with this screen.

#include "mixbowl/BaseMakeLayer.h"

class meltbakeAddIngredients2 : public DynClass<meltbakeAddIngredients2, BaseMakeLayer>
{
public:
    static constexpr const char* kSceneFile = "meltbake/AddIngredients2.stg";
    static constexpr float kSecondsPerPicture = 3.6f;

    bool init();
    void onEnterTransitionDidFinish() override;
    // A move of the cream spoon: scoops once it goes left and down inside the cream's bowl.
    void get(ZRComponent* component, OperateListner* listener);
    void startFall(ZRComponent* component, OperateListner* listener) override;
    void fallEnd(ZRComponent* component, OperateListner* listener) override;
    void showSpoon() override;
    void mixEnd(ZRComponent* component, OperateListner* listener) override;
    void touchEnd(qe::Widget*) override {}
    const char* className() const override { return "meltbakeAddIngredients2"; }

private:
    void bringTray();
    void makeCreamScoopable();
    void creamScooped();
    qe::FiniteTimeAction* pourOf(qe::Node* container);
    void flyButterSlices(qe::Node* butter);
    void bringGarlic();
    void sendAway(qe::Node* container, float delay);
    void putSpoonAway();
    void bringCheese();

    int mixCount = 0;
};
