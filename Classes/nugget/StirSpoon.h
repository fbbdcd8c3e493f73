#pragma once
// The stirring of nugget steps 4 and 5, written once: the bowl's contents sit on a grid node that waves while a
// stroke runs, and the spoon flies in, is held to its box over the bowl, and starts the stroke's effects (the
// step's tick, the stir sound, the waves, the wet spoon) on its first move and stops them when the finger stands
// still, lifts or is cancelled. The step says how often it ticks and what a tick does.

#include "components/TouchMoveComponent.h"

#include "core/Ref.h"
#include "render/grid/NodeGrid.h"
#include "scene/Node.h"

#include <functional>
#include <string>

class BaseStepLayer;

class StirSpoon
{
public:
    using Tick = std::function<void(float)>;
    using Callback = std::function<void()>;

    static constexpr int kGridZOrder = 50;
    static constexpr int kSpoonZOrder = 100;
    static constexpr float kSpoonFlight = 1.25f;
    static constexpr float kMinX = 170, kMaxX = 390, kMinY = 250, kMaxY = 420;
    static constexpr float kWaveSeconds = 50;
    static constexpr int kWaveTiles = 100;
    static constexpr int kWaves = 40;
    static constexpr float kWaveAmplitude = 20;
    static constexpr int kRollZOrder = 10000;
    static constexpr float kHintRadius = 80;
    static constexpr float kHintSeconds = 2.0f;
    static const std::string stirSound;
    static const std::string wetSpoon;
    static const std::string drySpoon;
    static const std::string tickKey;

    struct Stroke
    {
        // Seconds between ticks while a stroke runs.
        float tickSeconds = 0;
        // The stirring particles that run with a stroke, or none.
        qe::Node* roll = nullptr;
        // Whether standing still also flattens the waves.
        bool standFlattens = false;
    };

    // The grid node in `bowl` at z 50 and, on it, a node of the bowl's size over the bowl's centre that takes
    // the contents.
    void buildBowl(qe::Node* bowl);
    qe::NodeGrid* grid() const { return grid_.get(); }
    qe::Node* contents() const { return contents_.get(); }

    // Shows the spoon and flies it in with its drag switched off; once it has arrived the drag is on, `hand`
    // circles the bowl and `arrived` runs. Ticks go to `tick`, scheduled on `screen`.
    void bring(BaseStepLayer* screen, qe::Node* hand, qe::Node* spoon, qe::Node* bowl, Stroke stroke, Tick tick,
               Callback arrived);
    // The next move starts the stroke's effects again.
    void releaseLatch() { latch_ = false; }
    // Ends the stroke now: no more ticks, no waves, no stirring particles, no sound.
    void stopStroke();
    bool stroking() const { return latch_; }

private:
    void wire();
    void arrive(qe::Node* hand, qe::Node* bowl, const Callback& arrived);
    void moved();
    void startStroke();
    void stood();
    void cancelled();
    void lifted();
    void stopTicks();
    void stopRoll();
    void setSpoonPicture(const std::string& file);

    qe::Ref<qe::NodeGrid> grid_;
    qe::Ref<qe::Node> contents_;
    BaseStepLayer* screen_ = nullptr;
    qe::Ref<qe::Node> spoon_;
    qe::Weak<TouchMoveComponent> drag_;
    Stroke stroke_;
    Tick tick_;
    bool latch_ = false;
};
