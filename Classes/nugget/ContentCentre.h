#pragma once
// Where the nugget steps send a prop, a piece or a basket: onto the middle of another node's content box.

#include "core/Geometry.h"

namespace qe {
class Node;
} // namespace qe

// The middle of `target`'s content box in the space of `mover`'s parent.
qe::Vec2 centreFor(qe::Node* mover, qe::Node* target);
