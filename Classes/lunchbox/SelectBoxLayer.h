#pragma once
// The box choice: the whole lunch stands in an open box and a list offers the fifteen box designs. A pick flies a
// small model of the box into place and redraws the box for that design; Next closes the lid and, 2 s later, opens
// the eating screen.

#include "recipe/ItemPickerLayer.h"

#include <string>

class SelectBoxLayer : public DynClass<SelectBoxLayer, ItemPickerLayer>
{
public:
    static constexpr const char* kSceneFile = "SelectBoxLayer.stg";
    static constexpr const char* kCategory = "box";
    static constexpr float kModelScale = 0.4f;
    static constexpr float kModelGrow = 0.5f;
    static constexpr float kLidClosed = 2.0f;

    bool init();
    void onEnterTransitionDidFinish() override;
    // The first entry: the board and the buttons come in.
    void pourSoup();
    void showDecBg(const std::string& category) override;
    // The packed dishes fade into the open box.
    void initState();
    static qe::Sprite* createBox(int n);
    void changeImage(int n);
    const char* className() const override { return "SelectBoxLayer"; }

private:
    void enterBoard() override;
    void openList() override;
    std::string itemPicture(int n) const override;
    void pickItem(int a) override;
    void pickNone() override;
    void next() override;
    void lidClosed();
    void resetConfirmed() override;
};
