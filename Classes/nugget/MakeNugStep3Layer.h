#pragma once
// Nugget step 3: coating. The seasoned bag comes back, a tap tips the bowl and nine pieces jump into the bag, and
// once it is zipped, shaking or dragging rattles the pieces about inside until they are floured in two stages.

#include "ZipBagLayer.h"

#include <vector>

class MakeNugStep3Layer : public DynClass<MakeNugStep3Layer, ZipBagLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeNugStep3Layer.stg";
    static constexpr int kPieces = 9;
    static constexpr int kSifterPieces = 6;
    // Coating stage 1 comes at these counts, stage 2 with the win.
    static constexpr int kShakesToStage1 = 70;
    static constexpr int kDragsToStage1 = 150;
    // Piece i stays in a box shrinking by kBoxStep a side from piece to piece.
    static constexpr float kBoxInset = 44;
    static constexpr float kBoxStep = 20;
    static constexpr float kBoxLeft = 57;
    static constexpr float kBoxRight = 434;
    static constexpr float kBoxTop = 509;

    bool init();
    void showUI() override;
    // Shows the air puff and loops it, or hides and stops it.
    void actionStart();
    void actionOver();
    // Coating stage 1 or 2 of all nine pieces.
    void checkChange(int stage);
    // The pieces glide back to where the scene file puts them.
    void chickenMoveToOrgin();
    // Offered, not used in play: the bowl can be dragged onto "machine_rotate".
    void addCompoent();
    // Offered, not used in play; does nothing.
    void moveBtnBackCompoent() {}
    const char* className() const override { return "MakeNugStep3Layer"; }

    const std::vector<qe::Vec2>& restingPlaces() const { return resting; }

private:
    qe::Node* piece(int i) const;
    qe::Node* bowlPiece(int i) const;
    void bagArrived();
    void bowlArrived();
    void bowlTapped();
    void piecesJump();
    void pieceLanded(int a);
    void zipReady();
    void movePieces(qe::Vec2 by);
    void puffDone();

    int shakeLogLines() const override { return 2; }
    void shakeMoved(qe::Vec2 by) override;
    void shakeSoundStarted() override;
    void mixedByShaking() override;
    void shakeWon() override;
    void dragStarted() override;
    void dragEnded() override;
    void dragSoundStarted() override;
    void bagDragged(qe::Vec2 delta) override;
    void mixedByDragging() override;
    void dragWon() override;
    void leave() override;

    bool puffRunning = false;
    std::vector<qe::Vec2> resting;
};
