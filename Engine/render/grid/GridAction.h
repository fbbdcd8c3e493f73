#pragma once
// The base of the grid effects: an action on a grid node (NodeGrid.h) that moves the vertices of its grid over the
// duration. Starting takes the node's grid when it has the effect's tiles (so a shape can be carried on) or gives
// it a new flat one, and switches it on; stopping, or being removed, flattens it. Paused, the grid keeps its shape.
// On any other node an effect does nothing but say so in the log.

#include "action/Action.h"
#include "core/Ref.h"
#include "render/grid/Grid3D.h"

namespace qe {

class GridAction : public ActionInterval
{
public:
    GridSize gridSize() const { return tiles_; }
    // The grid being moved; null before the start or on a node that is not a grid node.
    Grid3D* grid() const { return grid_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) final;
    // The same effect with time running backwards.
    GridAction* reverse() const override;
    GridAction* clone() const override = 0;

protected:
    bool initWithGrid(float duration, GridSize tiles);
    // Puts the vertices where the effect has them at progress `t`.
    virtual void apply(Grid3D& grid, float t) = 0;
    // Copies what every effect shares into a fresh copy.
    template <class T> T* copied(T* made) const
    {
        if (made) {
            made->backwards_ = backwards_;
        }
        return made;
    }

private:
    GridSize tiles_;
    Ref<Grid3D> grid_;
    bool backwards_ = false;
};

// Waves that run `waves` times over the duration, `amplitude` points high, scaled by the amplitude rate.
class GridWaveAction : public GridAction
{
public:
    bool init(float duration, GridSize tiles, int waves, float amplitude);
    int waves() const { return waves_; }
    float amplitude() const { return amplitude_; }
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    float amplitudeRate() const { return amplitudeRate_; }
    void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

protected:
    // The height of the wave at progress `t` for a point whose place shifts the wave by `phase` radians.
    float wave(float t, float phase) const;
    // Where the wave stands at progress `t`, in radians, before any point's shift.
    float waveAngle(float t) const;
    template <class T> T* copiedWaves(T* made) const
    {
        if (made) {
            made->setAmplitudeRate(amplitudeRate_);
        }
        return copied(made);
    }

private:
    int waves_ = 0;
    float amplitude_ = 0;
    float amplitudeRate_ = 1;
};

// Waves rolling diagonally through the picture towards and away from the viewer.
class Waves3D : public GridWaveAction
{
public:
    static Waves3D* create(float duration, GridSize tiles, int waves, float amplitude);
    Waves3D* clone() const override;

protected:
    void apply(Grid3D& grid, float t) override;
};

// Waves in the picture's plane: `vertical` sways the columns sideways as the wave runs up the picture,
// `horizontal` lifts and drops the rows as it runs across.
class Waves : public GridWaveAction
{
public:
    static Waves* create(float duration, GridSize tiles, int waves, float amplitude, bool horizontal, bool vertical);
    bool init(float duration, GridSize tiles, int waves, float amplitude, bool horizontal, bool vertical);
    Waves* clone() const override;

protected:
    void apply(Grid3D& grid, float t) override;

private:
    bool horizontal_ = false;
    bool vertical_ = false;
};

// The inside of the picture wobbles like a liquid; its edges stay in place.
class Liquid : public GridWaveAction
{
public:
    static Liquid* create(float duration, GridSize tiles, int waves, float amplitude);
    Liquid* clone() const override;

protected:
    void apply(Grid3D& grid, float t) override;
};

// Flattens the grid node's grid at once and switches it off.
class StopGrid : public ActionInstant
{
public:
    static StopGrid* create();
    bool init() { return true; }
    void update(float t) override;
    StopGrid* clone() const override;
    StopGrid* reverse() const override;
};

} // namespace qe
