/*
 * Bends a grid node's lattice over time. startWithTarget finds or makes the node's grid and
 * switches it on, update passes the time, turned round for a reversed effect, to the subclass's
 * apply, and stop flattens the lattice and lets go of it. The wave effects compute each vertex
 * they move from its original place, not from the last frame, so errors do not add up and frames
 * may be skipped. StopGrid switches off whatever grid its node has.
 */
#include "render/grid/GridAction.h"

#include "core/Log.h"
#include "render/grid/NodeGrid.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace qe {

namespace {
// How far along the wave one point further on sits, in radians.
constexpr float kPhasePerPoint = 0.01f;
} // namespace

// --- the base ---

bool GridAction::initWithGrid(float duration, GridSize tiles)
{
    if (!Grid3D::fits(tiles)) {
        log("grid: {} x {} tiles do not make a grid", tiles.columns, tiles.rows);
        return false;
    }
    tiles_ = tiles;
    return initWithDuration(duration);
}

void GridAction::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* node = dynamic_cast<NodeGrid*>(target);
    if (!node) {
        log("grid: an effect runs on \"{}\", which is not a grid node", target ? target->name() : "");
        // With no grid held, update and stop touch no lattice.
        grid_.reset();
        return;
    }
    Grid3D* grid = node->grid();
    // A grid of the same tile count is kept; any other is replaced by a new flat one.
    if (!grid || !(grid->gridSize() == tiles_)) {
        grid = create<Grid3D>(tiles_, node->pictureSize());
        node->setGrid(grid);
    }
    grid_ = grid;
    // Clears a look left by an earlier page turn; a subclass that wants it must set it after this
    // call.
    grid_->setPageLook(false);
    grid_->setActive(true);
}

void GridAction::stop()
{
    if (grid_) {
        grid_->setActive(false);
        grid_.reset();
    }
    ActionInterval::stop();
}

void GridAction::update(float t)
{
    if (grid_) {
        // Time 0.25 of a reversed effect shows the shape of 0.75.
        apply(*grid_, backwards_ ? 1 - t : t);
    }
}

GridAction* GridAction::reverse() const
{
    GridAction* made = clone();
    if (made) {
        // Taken from this action, not from the copy, so reversing twice plays forward again.
        made->backwards_ = !backwards_;
    }
    return made;
}

// --- waves ---

bool GridWaveAction::init(float duration, GridSize tiles, int waves, float amplitude)
{
    waves_ = waves;
    amplitude_ = amplitude;
    return initWithGrid(duration, tiles);
}

float GridWaveAction::waveAngle(float t) const
{
    // With 2 waves the angle runs from 0 to 4 pi, so the end matches the start; at t = 0.125 it is
    // pi / 2.
    return 2 * std::numbers::pi_v<float> * waves_ * t;
}

float GridWaveAction::wave(float t, float phase) const
{
    return std::sin(waveAngle(t) + phase) * amplitude_ * amplitudeRate_;
}

Waves3D* Waves3D::create(float duration, GridSize tiles, int waves, float amplitude)
{
    return qe::create<Waves3D>(duration, tiles, waves, amplitude);
}

Waves3D* Waves3D::clone() const
{
    return copiedWaves(create(duration_, gridSize(), waves(), amplitude()));
}

void Waves3D::apply(Grid3D& grid, float t)
{
    // The lattice is regular, so the wave at x + y splits into one sine and cosine a column and a row:
    // sin(a + x + y) = sin(a + x) cos(y) + cos(a + x) sin(y). A 100 x 100 grid then takes 400 of them, not 10,000.
    const GridSize tiles = gridSize();
    const float scale = amplitude() * amplitudeRate();
    std::vector<float> columnSin(tiles.columns + 1), columnCos(tiles.columns + 1);
    for (int i = 0; i <= tiles.columns; ++i) {
        // A vertex 314 points along is 3.14 radians, about half a wave, ahead of one at 0.
        const float phase = waveAngle(t) + grid.originalVertex(i, 0).x * kPhasePerPoint;
        columnSin[i] = std::sin(phase) * scale;
        columnCos[i] = std::cos(phase) * scale;
    }
    for (int j = 0; j <= tiles.rows; ++j) {
        const float rowPhase = grid.originalVertex(0, j).y * kPhasePerPoint;
        const float rowSin = std::sin(rowPhase), rowCos = std::cos(rowPhase);
        for (int i = 0; i <= tiles.columns; ++i) {
            Vec3 v = grid.originalVertex(i, j);
            // The scale is already in the column values; scaling the row's sine and cosine too
            // would apply it twice.
            v.z += columnSin[i] * rowCos + columnCos[i] * rowSin;
            grid.setVertex(i, j, v);
        }
    }
}

Waves* Waves::create(float duration, GridSize tiles, int waves, float amplitude, bool horizontal, bool vertical)
{
    return qe::create<Waves>(duration, tiles, waves, amplitude, horizontal, vertical);
}

bool Waves::init(float duration, GridSize tiles, int waves, float amplitude, bool horizontal, bool vertical)
{
    horizontal_ = horizontal;
    vertical_ = vertical;
    return GridWaveAction::init(duration, tiles, waves, amplitude);
}

Waves* Waves::clone() const
{
    return copiedWaves(create(duration_, gridSize(), waves(), amplitude(), horizontal_, vertical_));
}

void Waves::apply(Grid3D& grid, float t)
{
    // Columns sway with their row's height and rows with their column's place: one sine a row and a column.
    const GridSize tiles = gridSize();
    std::vector<float> byColumn(tiles.columns + 1), byRow(tiles.rows + 1);
    for (int i = 0; i <= tiles.columns; ++i) {
        byColumn[i] = wave(t, grid.originalVertex(i, 0).x * kPhasePerPoint);
    }
    for (int j = 0; j <= tiles.rows; ++j) {
        byRow[j] = wave(t, grid.originalVertex(0, j).y * kPhasePerPoint);
    }
    for (int j = 0; j <= tiles.rows; ++j) {
        for (int i = 0; i <= tiles.columns; ++i) {
            Vec3 v = grid.originalVertex(i, j);
            // vertical_ shifts a whole row sideways, horizontal_ a whole column up or down; with
            // both on, a vertex takes both shifts.
            if (vertical_) {
                v.x += byRow[j];
            }
            if (horizontal_) {
                v.y += byColumn[i];
            }
            grid.setVertex(i, j, v);
        }
    }
}

Liquid* Liquid::create(float duration, GridSize tiles, int waves, float amplitude)
{
    return qe::create<Liquid>(duration, tiles, waves, amplitude);
}

Liquid* Liquid::clone() const
{
    return copiedWaves(create(duration_, gridSize(), waves(), amplitude()));
}

void Liquid::apply(Grid3D& grid, float t)
{
    const GridSize tiles = gridSize();
    std::vector<float> byColumn(tiles.columns + 1), byRow(tiles.rows + 1);
    for (int i = 0; i <= tiles.columns; ++i) {
        byColumn[i] = wave(t, grid.originalVertex(i, 0).x * kPhasePerPoint);
    }
    for (int j = 0; j <= tiles.rows; ++j) {
        byRow[j] = wave(t, grid.originalVertex(0, j).y * kPhasePerPoint);
    }
    // Starts at 1 and stops before the last, so the picture's rim stays put; a grid one tile wide
    // or high has no inner vertex and does not move. Inside, a column shifts sideways by its own
    // wave and a row up or down by its own, which squeezes and stretches the tiles instead of
    // slanting them.
    for (int j = 1; j < tiles.rows; ++j) {
        for (int i = 1; i < tiles.columns; ++i) {
            const Vec3 start = grid.originalVertex(i, j);
            grid.setVertex(i, j, {start.x + byColumn[i], start.y + byRow[j], start.z});
        }
    }
}

// --- stop ---

StopGrid* StopGrid::create()
{
    return qe::create<StopGrid>();
}

void StopGrid::update(float)
{
    // A target that is no grid node, or has no grid yet, is left alone.
    if (auto* node = dynamic_cast<NodeGrid*>(target_); node && node->grid()) {
        node->grid()->setActive(false);
    }
}

StopGrid* StopGrid::clone() const
{
    return create();
}

StopGrid* StopGrid::reverse() const
{
    // Switching off has no opposite, so the reverse switches off too.
    return create();
}

} // namespace qe
