#pragma once
// The nugget sauce screen: the fried nuggets lie on a plate, the child picks one of fifteen sauces from the icon
// list and it flies into the cup on the plate. Next keeps the choice for the lunch box and opens the packing
// screen; no picture is written for this dish.

#include "recipe/ItemPickerLayer.h"

#include <string>

class DecNugLayer : public DynClass<DecNugLayer, ItemPickerLayer>
{
public:
    static constexpr const char* kSceneFile = "DecNugLayer.stg";
    static constexpr const char* kCategory = "sauce";
    static constexpr int kSauces = 15;

    bool init();
    void onEnterTransitionDidFinish() override;
    // The first entry: only the plate, board and buttons coming in.
    void pourSoup();
    void showUI() override;
    const char* className() const override { return "DecNugLayer"; }

private:
    void enterBoard() override;
    void openList() override;
    std::string itemPicture(int n) const override;
    void pickItem(int a) override;
    void sauceLanded(int index);
    void pickNone() override;
    void next() override;
    void resetConfirmed() override;
    std::string iconPicture(int n) const;
    // The sauce in its cup; the packing, box choice and eating screens show the same one.
    std::string saucePicture(int index) const;
};
