#pragma once
// The milk drink: the child picks one of twelve cups, Next lists the fifteen straws, and the second Next packs the
// drink. Each pick flies the chosen picture from the list onto the table.

#include "recipe/ItemPickerLayer.h"

#include <string>

class SelectMilkLayer : public DynClass<SelectMilkLayer, ItemPickerLayer>
{
public:
    static constexpr const char* kSceneFile = "SelectMilkLayer.stg";

    enum Mode
    {
        Cups = 0,
        Straws = 1,
    };

    bool init();
    void onEnterTransitionDidFinish() override;
    // The first entry: the board and the top bar come in.
    void pourSoup();
    const char* className() const override { return "SelectMilkLayer"; }

    Mode mode() const { return mode_; }

private:
    void enterBoard() override;
    std::string itemPicture(int n) const override;
    void pickItem(int a) override;
    void pickCup(int cup);
    void pickStraw(int straw);
    void pickNone() override;
    void next() override;
    void resetConfirmed() override;
    // Cups are tried on and Next only moves on to the straws there.
    bool nextLeavesScreen() const override { return mode_ == Straws; }
    // A pick made while the top bar still flies in keeps Next.
    bool nextShownOnArrival() const override;
    const char* category() const;
    void hideNext();

    Mode mode_ = Cups;
};
