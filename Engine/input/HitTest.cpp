/*
 * Tests a world point in the node's own space.
 */
#include "input/HitTest.h"

#include "scene/Node.h"

#include <cmath>

namespace qe {

bool contentBoxContains(const Node& node, Vec2 worldPoint)
{
    const Mat4 toWorld = node.nodeToWorldTransform();
    const float area = toWorld[0][0] * toWorld[1][1] - toWorld[0][1] * toWorld[1][0];
    // The determinant is the area scale: scales 2 and 3 give 6, a zero scale gives 0.
    if (std::abs(area) < 1e-6f) {
        return false;
    }
    const Vec2 local = node.convertToNodeSpace(worldPoint);
    const Size size = node.contentSize();
    return Rect(0, 0, size.width, size.height).contains(local);
}

} // namespace qe
