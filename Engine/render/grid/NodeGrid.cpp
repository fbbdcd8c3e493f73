/*
 * Redirects a subtree's drawing into an off-screen picture and draws that picture back through a
 * deformable lattice. Each visit records the size of the current target, refits an active grid to
 * it, then either draws the content directly or brackets it between pushing and popping a render
 * target. The recorded size outlives the visit, so grids made between frames can be sized from it.
 */
#include "render/grid/NodeGrid.h"

#include "render/Renderer.h"
#include "render/Texture2D.h"
#include "render/grid/Grid3D.h"
#include "scene/Director.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace qe {

NodeGrid::NodeGrid() = default;

NodeGrid::~NodeGrid() = default;

NodeGrid* NodeGrid::create()
{
    return qe::create<NodeGrid>();
}

bool NodeGrid::init()
{
    return Node::init();
}

void NodeGrid::setGrid(Grid3D* grid)
{
    grid_ = grid;
}

Size NodeGrid::pictureSize() const
{
    if (drawnSize_.width > 0 && drawnSize_.height > 0) {
        return drawnSize_;
    }
    return Director::getInstance()->visibleSize();
}

void NodeGrid::visitContent(Renderer& renderer, const Mat4& parentTransform, bool parentDirty)
{
    Node::visit(renderer, parentTransform, parentDirty);
    if (target_) {
        // The target is not a child, so its parent transform is composed here; it is passed as
        // changed because nothing here tracks whether it was.
        target_->visit(renderer, parentTransform * nodeToParentTransform(), true);
    }
}

bool NodeGrid::beginPicture(Renderer& renderer, Size size)
{
    // As many pixels a point as the window has.
    const float density = renderer.pixelWidth() / std::max(renderer.visibleSize().width, 1.0f);
    // With 1920 pixels across 960 points the density is 2, so a width of 300.3 points gives
    // lround(600.6) = 601 pixels.
    const int width = std::max(1, static_cast<int>(std::lround(size.width * density)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * density)));
    if ((!picture_.isReady() || picture_.width() != width || picture_.height() != height) &&
        !picture_.create(width, height)) {
        return false;
    }
    const Mat4 projection = glm::ortho(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f);
    renderer.pushTarget(picture_.framebuffer(), width, height, size, projection, Color4F(0, 0, 0, 0));
    return true;
}

void NodeGrid::visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty)
{
    if (!isVisible()) {
        return;
    }
    drawnSize_ = renderer.targetSize();
    if (grid_ && grid_->isActive() && !(grid_->size() == drawnSize_)) {
        // Drawn into a target of another size: the lattice follows, flat until its effect moves it again.
        grid_->init(grid_->gridSize(), drawnSize_);
    }
    // beginPicture() comes last because it pushes a target; when it fails nothing was pushed, so
    // the content is drawn flat without a pop.
    if (!grid_ || !grid_->isActive() || !beginPicture(renderer, drawnSize_)) {
        visitContent(renderer, parentTransform, parentDirty);
        return;
    }
    visitContent(renderer, parentTransform, parentDirty);
    // Asked while the picture is still the current target; the lattice is drawn after the pop so
    // that it lands in the outer one.
    const Rect drawn = renderer.drawnInTarget();
    renderer.popTarget();
    grid_->draw(renderer, picture_.texture(), drawn);
}

} // namespace qe
