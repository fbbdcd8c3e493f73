#pragma once
// Nugget step 2: a chicken breast on a cutting board is cut along three blinking lines into four strips, then
// with a second knife along three cross lines into sixteen pieces; tilting the device (or tapping the board) tips
// the pieces into a bowl. The step then goes on through the advert interlude.

#include "recipe/RecipeStepLayer.h"

#include "core/Ref.h"

#include <string>
#include <vector>

class CutComponent;

class MakeNugStep2Layer : public DynClass<MakeNugStep2Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeNugStep2Layer.stg";
    static constexpr int kLines = 3;
    static constexpr int kStrips = 4;
    static constexpr int kPieces = 16;
    static constexpr float kTiltEnd = 40;

    bool init();
    void showUI() override;
    // First pass: three cuts along the strips.
    void contentCutOne();
    // The first knife goes, the strips make way for the breast cut into strips.
    void cutOneEnd();
    // Second pass: three cross cuts into sixteen pieces.
    void contentCutTwo();
    // The board can be tipped over the bowl.
    void bowlAction();
    // Not part of play: the bowl can be dragged onto "machine_rotate".
    void addCompoent();
    // Not part of play; nothing happens at the end of the second pass beyond `contentCutTwo`'s own work.
    void cutTwoEnd() {}
    const char* className() const override { return "MakeNugStep2Layer"; }

private:
    void knifeOneEnters();
    void knifeOneArrived();
    void firstCut(int count);
    void secondReady();
    void secondCut(int count);
    void showPieces(int first, int last, float extra);
    void secondEnd();
    void boardTipped();
    void pour();
    void pieceLanded(int i);
    void boardLeaves();

    // The knife's cut points: the positions of its poses "cut0" to "cut5".
    std::vector<qe::Vec2> cutPoints(const std::string& knife) const;
    // Shows the content, sets the first line blinking and gives the knife its cut component: each finished cut
    // calls `cutDone` with the count, the last then `passDone`.
    CutComponent* startPass(const std::string& content, const std::string& knifeName,
                            std::vector<qe::Ref<qe::Node>>& lines, void (MakeNugStep2Layer::*cutDone)(int),
                            void (MakeNugStep2Layer::*passDone)());
    // A cut component on the knife, aimed at the breast; its touch began stops the hint.
    CutComponent* addCut(qe::Node* knife, const std::vector<qe::Vec2>& points);
    // Removes line `count` of the list and sets the next one blinking.
    void nextLine(std::vector<qe::Ref<qe::Node>>& lines, int count);
    static void blink(qe::Node* line);
    static void saw(qe::Node* knife);

    std::vector<qe::Ref<qe::Node>> firstLines;
    std::vector<qe::Ref<qe::Node>> secondLines;
};
