#pragma once
// Corn step 1: three cobs go from the plate into the bowl one at a time, and each is stripped by four rightward
// swipes, a kernel row a swipe, while the heap of kernels rises in the bowl. Twelve rows finish the step.

#include "recipe/RecipeStepLayer.h"

#include "core/Ref.h"
#include "render/Sprite.h"

class MakeCornStep1Layer : public DynClass<MakeCornStep1Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeCornStep1Layer.stg";
    static constexpr int kCobs = 3;
    static constexpr int kRowsPerCob = 4;
    static constexpr int kRowsInAll = kCobs * kRowsPerCob;
    // Below this many rows in all the hint hand still helps (the first two cobs).
    static constexpr int kHintedRows = 7;
    static constexpr int kLastHintedRow = 6;
    static constexpr float kHeapDepth = 180;
    static constexpr float kHeapRise = kHeapDepth / kRowsInAll;

    bool init();
    void showUI() override;
    // The three cobs can be dragged into the bowl.
    void addCompoent();
    // Strips the cob that was just dropped.
    void cronDo();
    const char* className() const override { return "MakeCornStep1Layer"; }

    int rowsStripped() const { return rowsTotal; }
    qe::Sprite* kernelHeap() const { return heap; }

private:
    void stepEntered() override;
    void fillBowlWithHeap();
    void bowlArrived();
    void plateArrived();
    void setCobsDraggable(bool on);
    void cobDropped(qe::Node* cob);
    void cobLanded(qe::Node* cob);
    void holdRow();
    void rowHeld();
    void hintSwipe();
    void swiped(qe::Vec2 delta);
    void rowStripped();
    void cobLeaves();
    void cobLeft();
    void leave();

    qe::Node* cob() const { return node("cron_do"); }
    qe::Node* plateCob(int i) const;

    qe::Vec2 cobHome{0, 0};
    int row = 0;
    int rowsTotal = 0;
    qe::Vec2 holdPoint{0, 0};
    qe::Ref<qe::Sprite> heap;
};
