#pragma once
// The bendable picture of a grid node: a lattice of (columns + 1) x (rows + 1) vertices over the picture's size in
// points. Effects move the current vertices away from the original ones; z lifts a vertex towards the viewer, and
// drawing looks at the lattice from a point above its middle, so a lifted part comes closer and grows.

#include "core/Geometry.h"
#include "core/Object.h"
#include "render/Renderer.h"

#include <vector>

namespace qe {

class Texture2D;

// A grid's size in tiles.
struct GridSize
{
    int columns = 1;
    int rows = 1;
    bool operator==(const GridSize&) const = default;
};

class Grid3D : public Object
{
public:
    Grid3D() = default;

    // The lattice for `tiles` over a picture of `size` points, flat; false when the tiles are fewer than one or too
    // many vertices for one batch.
    bool init(GridSize tiles, Size size);
    static bool fits(GridSize tiles);

    GridSize gridSize() const { return tiles_; }
    Size size() const { return size_; }

    // Vertex (i, j): column i from the left, row j from the bottom.
    Vec3 originalVertex(int i, int j) const { return original_[index(i, j)]; }
    Vec3 vertex(int i, int j) const { return current_[index(i, j)]; }
    void setVertex(int i, int j, Vec3 position) { current_[index(i, j)] = position; }

    // An active grid bends its node's drawing; switching it off flattens the lattice.
    bool isActive() const { return active_; }
    void setActive(bool active);
    // Puts every vertex back where it started.
    void flatten() { current_ = original_; }

    // A turning page: its folds are drawn back to front, its back shows paper, and what is lifted casts a shadow.
    bool isPageLook() const { return pageLook_; }
    void setPageLook(bool on) { pageLook_ = on; }

    // Queues the picture (its texture covering the grid's size, rows bottom first) bent by the lattice. `drawn` is
    // the part of the picture that holds anything: tiles wholly outside it would only draw clear texels, so a flat
    // picture skips them (a page's back and shadow show even where its front is clear).
    void draw(Renderer& renderer, const Texture2D* picture) const;
    void draw(Renderer& renderer, const Texture2D* picture, const Rect& drawn) const;

private:
    size_t index(int i, int j) const { return static_cast<size_t>(j) * (tiles_.columns + 1) + i; }

    GridSize tiles_;
    Size size_;
    std::vector<Vec3> original_;
    std::vector<Vec3> current_;
    bool active_ = false;
    bool pageLook_ = false;
};

} // namespace qe
