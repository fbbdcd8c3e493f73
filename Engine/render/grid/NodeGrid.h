#pragma once
// A node that bends whatever its children draw. While its grid is active, the children are drawn into an off-screen
// picture of the size of the target being drawn (the visible area, normally) and that picture is drawn through the
// grid; otherwise the children draw as usual. Like a plain node it has no size of its own. Grid effects
// (GridAction.h, PageTurn3D.h) run on it as actions: pausing them holds the shape, stopping them flattens it.

#include "core/Ref.h"
#include "render/OffscreenBuffer.h"
#include "scene/Node.h"

namespace qe {

class Grid3D;

class NodeGrid : public Node
{
public:
    static NodeGrid* create();
    bool init();
    const char* className() const override { return "NodeGrid"; }

    // The grid the effects move; null until an effect first runs.
    Grid3D* grid() const { return grid_.get(); }
    void setGrid(Grid3D* grid);
    // The size in points a grid made now covers: what this node was last drawn into, else the visible area.
    Size pictureSize() const;

    // A node drawn through the grid after the children, as if it were one of them, without being one (the page
    // turn bends a scene this way).
    Node* target() const { return target_.get(); }
    void setTarget(Node* node) { target_ = node; }

    void visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty) override;

protected:
    NodeGrid();
    ~NodeGrid() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    void visitContent(Renderer& renderer, const Mat4& parentTransform, bool parentDirty);
    // Redirects what is queued next into the picture, cleared, remade when the size changed; false when GL refuses.
    bool beginPicture(Renderer& renderer, Size size);

    Ref<Grid3D> grid_;
    Ref<Node> target_;
    // The children's picture, kept from frame to frame.
    OffscreenBuffer picture_;
    Size drawnSize_;
};

} // namespace qe
