/*
 * Builds the flat lattice row by row from the bottom, the order index() relies on, and keeps a
 * second copy for effects to bend.
 */
#include "render/grid/Grid3D.h"

#include <limits>

namespace qe {

bool Grid3D::fits(GridSize tiles)
{
    if (tiles.columns < 1 || tiles.rows < 1) {
        return false;
    }
    // 254 x 256 tiles give 255 * 257 = 65535 vertices and fit; 255 x 255 give 65536, past the
    // 16-bit limit.
    const long vertices = static_cast<long>(tiles.columns + 1) * (tiles.rows + 1);
    return vertices <= std::numeric_limits<uint16_t>::max();
}

bool Grid3D::init(GridSize tiles, Size size)
{
    if (!fits(tiles)) {
        return false;
    }
    tiles_ = tiles;
    size_ = size;
    original_.clear();
    original_.reserve(static_cast<size_t>(tiles.columns + 1) * (tiles.rows + 1));
    for (int j = 0; j <= tiles.rows; ++j) {
        for (int i = 0; i <= tiles.columns; ++i) {
            original_.emplace_back(size.width * i / tiles.columns, size.height * j / tiles.rows, 0.0f);
        }
    }
    current_ = original_;
    return true;
}

void Grid3D::setActive(bool active)
{
    active_ = active;
    if (!active) {
        flatten();
    }
}

} // namespace qe
