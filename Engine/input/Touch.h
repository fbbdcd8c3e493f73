#pragma once
// One finger on the glass, as listeners see it. Locations are world points (origin bottom left).

#include "core/Geometry.h"
#include "core/Object.h"

namespace qe {

class Touch : public Object
{
public:
    bool init(int id, Vec2 location);

    // The host's finger id.
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    // Where the finger was at the move (or the begin) before this one.
    Vec2 previousLocation() const { return previous_; }
    // Where the finger came down.
    Vec2 startLocation() const { return start_; }
    Vec2 delta() const { return location_ - previous_; }

    // Moves the finger: the present location becomes the previous one.
    void moveTo(Vec2 location);

private:
    int id_ = 0;
    Vec2 location_{0, 0}, previous_{0, 0}, start_{0, 0};
};

} // namespace qe
