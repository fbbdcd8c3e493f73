/*
 * Goes from the target's middle through world space, so the two nodes may have different parents.
 */
#include "ContentCentre.h"

#include "helpers/PlinthHelper.h"

#include "scene/Node.h"

qe::Vec2 centreFor(qe::Node* mover, qe::Node* target)
{
    return PlinthHelper::getNodePosLocation(mover,
                                            target->convertToWorldSpace(PlinthHelper::getNodeCenterLocal(target)));
}
