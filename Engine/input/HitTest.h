#pragma once
// Whether a world point falls on a node's content box. A node that is squashed flat (a scale of 0 on it or on an
// ancestor) is never hit.

#include "core/Geometry.h"

namespace qe {

class Node;

bool contentBoxContains(const Node& node, Vec2 worldPoint);

} // namespace qe
