#pragma once
// A page turning: the picture peels off from its bottom-right corner, rolls over a cylinder whose edge sweeps to the
// top-left corner, and lies back over itself face down until it has gone; its back shows paper and the lifted part
// throws a shadow. At the start the page lies flat; at the end none of it is left in the picture.

#include "render/grid/GridAction.h"

namespace qe {

class PageTurn3D : public GridAction
{
public:
    static PageTurn3D* create(float duration, GridSize tiles);
    bool init(float duration, GridSize tiles);
    void startWithTarget(Node* target) override;
    PageTurn3D* clone() const override;

protected:
    void apply(Grid3D& grid, float t) override;
};

} // namespace qe
