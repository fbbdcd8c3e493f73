#pragma once
// Nugget step 5, in a physics scene: six floured pieces tip from the basket into the egg wash, where the spoon
// pushes them about until the batter coats them; the basket scoops them out and tips them onto the crumb tray,
// each is rubbed in the crumbs until coated, and the basket collects them. The pieces are physics bodies kept in
// by the bowl's and the tray's walls. The step goes on to frying through the advert interlude.

#include "KeepInside.h"
#include "StirSpoon.h"

#include "recipe/RecipeStepLayer.h"

#include "core/Geometry.h"

#include <vector>

class MakeNugStep5Layer : public DynClass<MakeNugStep5Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeNugStep5Layer.stg";
    static constexpr int kPieces = 6;
    static constexpr int kCoated = 255;
    static constexpr float kBatterTick = 0.02f;
    static constexpr int kRubStep = 2;
    static constexpr int kRubbed = 254;
    static constexpr float kPieceRadius = 40;
    // The crumbed piece is held to this box of the tray.
    static constexpr float kTrayMinX = 103, kTrayMaxX = 405, kTrayMinY = 84, kTrayMaxY = 285;
    static const std::vector<qe::Vec2> bowlWall;
    static const std::vector<qe::Vec2> spoonEdge;
    static const std::vector<qe::Vec2> trayWall;

    bool init();
    void showUI() override;
    // The basket is tapped to tip the pieces into the bowl.
    void addCompoent();
    // The spoon comes and stirs the pieces in the batter.
    void showSpoonOneCompoent();
    // One batter tick.
    void updateOne(float dt);
    // The basket scoops the pieces from the bowl.
    void sifterCompoent();
    // The basket tips the pieces onto the tray.
    void sifterTwoCompoent();
    // Each piece on the tray is rubbed in the crumbs.
    void chickenCompoent();
    // The basket collects the crumbed pieces.
    void showSifterOver();
    // Not part of the recipe's road: the basket dragged sideways at its height coats the pieces it holds.
    void moveCompoent();
    // One tick of that coating.
    void updateTwo(float dt);
    const char* className() const override { return "MakeNugStep5Layer"; }

    int batter() const { return batterCoat; }
    int crumbed() const { return piecesCrumbed; }
    const KeepInside& bowlKeeper() const { return inBowl; }

protected:
    void stepEntered() override;

private:
    void bowlArrived();
    void basketArrived();
    void tipIntoBowl();
    void landInBowl(int i);
    void spoonArrived();
    void battered();
    void dropBasketOnTray(Callback dropped);
    void scoop();
    void liftPieces();
    void scooped();
    void trayArrived();
    void tipOntoTray();
    void pourOntoTray();
    void landOnTray(int i);
    void rub(qe::Node* piece);
    void pieceCrumbed(qe::Node* piece);
    void carryAway();
    void collect();
    void collected();
    void slide();
    void stopSliding();
    qe::Node* basketPiece(int i) const;
    qe::Node* bowlPiece(int i) const;
    qe::Node* trayPiece(int i) const;

    bool latch = false;
    int batterCoat = 0;
    StirSpoon stir;
    qe::Vec2 basketStart{0, 0};
    int piecesCrumbed = 0;
    std::vector<qe::Vec2> basketSpots;
    KeepInside inBowl;
    KeepInside onTray;
    float slideHeight = 0;
};
