#pragma once
// The zip bag that nugget steps 1 and 3 end in: the child drags the slider along the top edge to close it, then
// mixes what is inside by shaking the device or by dragging the bag to and fro. Whichever way first reaches its
// count wins; the bag then jumps to the middle and the step finishes. The steps say what the mixing does to the
// contents through the hooks below.
//
//     class MakeNugStep1Layer : public DynClass<MakeNugStep1Layer, ZipBagLayer> { ... };

#include "recipe/RecipeStepLayer.h"

#include "core/Geometry.h"

#include <array>
#include <string>

class ZipBagLayer : public RecipeStepLayer
{
public:
    // The slider runs from kZipStart to kZipEnd in the bag's space.
    static constexpr float kZipStart = 48;
    static constexpr float kZipEnd = 500;
    static constexpr float kZipTurnDivisor = 528;
    static constexpr float kZipOffset = 50;
    static constexpr float kBackLipTurn = -5;
    static constexpr float kFrontLipTurn = 20;
    static constexpr float kMixDelay = 1.0f;
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr float kLift = 20;
    // A shake moves the bag by the sample times this, within the box below.
    static constexpr float kShakeScale = 100;
    static constexpr float kBagMinX = 237;
    static constexpr float kBagMaxX = 410;
    static constexpr float kBagMinY = 409;
    static constexpr float kBagMaxY = 640;
    static constexpr int kShakesToWin = 150;
    static constexpr int kDragsToWin = 300;
    // Past these the hints are silenced.
    static constexpr int kShakesHinted = 10;
    static constexpr int kDragsHinted = 60;
    // A won way's count, far from any goal.
    static constexpr int kWon = -1000;
    static constexpr float kSoundReset = 1.3f;
    static constexpr float kFlight = 1.25f;
    static constexpr int kArrowsOnTop = 1000;
    static constexpr float kZipHint = 200;
    static constexpr float kJumpSeconds = 1.0f;
    static constexpr float kJumpHeight = 200;
    static const std::string zipSound;
    static const std::string mixSound;

    // Wires the zip slider.
    void moveBtnCompoent();
    // The zip slider is wired and the arrow and the hand show the way along the zip.
    void armZip();
    // Starts the endless mixing hint.
    void showTips();
    // Wires the shake way.
    void addThreeCompoent();
    // Wires the drag way.
    void addFourCompoent();
    // The bag jumps to the middle, then the finish.
    void nextStep();

    int shakeCount() const { return shakes; }
    int dragCount() const { return drags; }

protected:
    static constexpr std::array<const char*, 6> kZipParts{"bag_down",  "bag_open1", "bag_up",
                                                          "bag_open2", "bag_close", "bag_close1"};

    qe::Node* bag() const { return node("bag_bg"); }
    // The bag is shown and flies in from the right.
    void bagFliesIn(Callback arrived);
    // Hides both mixing hints; `silence` also makes them transparent for good, since their loop shows them again.
    void hideHints(bool silence);
    // Once a way has won, the other's count runs on from kWon and means nothing.
    bool mixingWon() const { return won; }
    void stopDragLoop();

    // The step's own part of each event, in the order the mixing calls them.
    virtual int shakeLogLines() const { return 1; }
    virtual void shakeMoved(qe::Vec2 by) {}
    virtual void shakeSoundStarted() {}
    virtual void mixedByShaking() = 0;
    virtual void shakeWon() = 0;
    virtual void dragStarted() {}
    virtual void dragEnded() {}
    virtual void dragSoundStarted() {}
    virtual void bagDragged(qe::Vec2 delta) {}
    virtual void mixedByDragging() = 0;
    virtual void dragWon() = 0;
    // The change to the next screen.
    virtual void leave() = 0;

    void onExit() override;

    qe::Vec2 dragCentre{0, 0};

private:
    void zipMoved();
    void placeZip(float travel);
    void zipClosed();
    void startMixing();
    void openBothWays();
    void shaken(qe::Vec3 sample);
    void resetShakeSound();
    void dragMoved(qe::Vec2 delta);
    void dragReleased();
    void winByShaking();
    void winByDragging();
    void finishMixing();

    int shakes = 0;
    int drags = 0;
    bool won = false;
    bool shakeSoundPlaying = false;
    bool dragSoundPlaying = false;
    int dragLoopId = 0;
    float sliderY = 0;
    std::array<float, kZipParts.size()> zipStarts{};
};
