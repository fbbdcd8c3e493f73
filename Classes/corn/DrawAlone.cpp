/*
 * Saves the node's position and anchor, draws it through drawNodePicture, then restores both, even
 * when no picture was made.
 */
#include "DrawAlone.h"

#include "pictures/NodePicture.h"
#include "scene/Node.h"

using namespace qe;

Ref<RenderTexture> drawAlone(Node* node, Size size)
{
    Vec2 position = node->position();
    Vec2 anchor = node->anchorPoint();
    node->setPosition(Vec2(0, 0));
    node->setAnchorPoint(Vec2(0, 0));
    Ref<RenderTexture> target = drawNodePicture(node, size);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return target;
}
