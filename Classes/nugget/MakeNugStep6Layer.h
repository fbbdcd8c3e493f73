#pragma once
// Nugget step 6: the knob lights the stove, the basket tips the six crumbed pieces into the oil, each fries
// through three shades, one every 4.5 s, and shakes once it is done; the basket scoops the done pieces out and
// drops them on the plate. With six on the plate the step ends on the sauce screen.

#include "recipe/RecipeStepLayer.h"

#include "core/Geometry.h"
#include "render/Sprite.h"

#include <string>
#include <vector>

class MakeNugStep6Layer : public DynClass<MakeNugStep6Layer, RecipeStepLayer>
{
public:
    static constexpr const char* kSceneFile = "MakeNugStep6Layer.stg";
    static constexpr int kPieces = 6;
    static constexpr float kFryTick = 4.5f;
    // A frying piece's user data: its picture's stage while frying, then ready, then taken by the basket.
    static constexpr int kInOil = 3;
    static constexpr int kLastShade = 5;
    static constexpr int kReady = -1;
    static constexpr int kScooped = 100;
    static constexpr int kNoLoop = -10;
    // The basket's scoop, in units of its picture.
    static constexpr float kScoopX = 0.3f, kScoopY = 0.71f;

    bool init();
    void showUI() override;
    // The basket can be dragged onto the pot.
    void addCompoent();
    // The bubbles and the frying ticks of one piece.
    void addCheeseCompoent(qe::Sprite* piece, int i);
    // The basket scoops ready pieces and carries them to the plate.
    void sifterCompoent();
    const char* className() const override { return "MakeNugStep6Layer"; }

    int plated() const { return piecesPlated; }
    bool scoopArmed() const { return armed; }
    int fryLoop() const { return fryLoopId; }

private:
    void ovenArrived();
    void stoveOn();
    void fireLit();
    void potArrived();
    void basketArrived();
    void tipIntoPot();
    void jumpIntoOil();
    void landInOil(int i);
    void fryTick(qe::Sprite* piece, int i);
    void overSpot(int c);
    void overPlate();
    void plate(qe::Node* carried, int k);
    void allPlated();
    void leave();
    void platedFinish();
    qe::Node* basketPiece(int i) const;

    bool armed = false;
    int piecesPlated = 0;
    qe::Vec2 basketStart{0, 0};
    int fryLoopId = kNoLoop;
    std::vector<qe::Vec2> basketSpots;
};
