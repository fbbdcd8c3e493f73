/*
 * Turns one sprite into an empty shell around a clipped duplicate of itself. The stencil and the
 * copy share the sprite's frame and centre, so they line up until a caller moves the copy.
 */
#include "mixbowl/MaskedCopy.h"

#include "helpers/PlinthHelper.h"

#include "render/ClippingNode.h"
#include "render/Sprite.h"

using namespace qe;

Sprite* makeMaskedCopy(Sprite* picture, const std::string& copyName, float alphaThreshold, float stencilScale)
{
    if (!picture || !picture->spriteFrame()) {
        return nullptr;
    }
    Vec2 centre = PlinthHelper::getNodeCenterLocal(picture);
    // Cascading is off before the opacity drops to 0, or the copy inside would vanish too.
    picture->setCascadeOpacityEnabled(false);
    picture->setName("");
    picture->setOpacity(0);
    Sprite* stencil = Sprite::createWithSpriteFrame(picture->spriteFrame());
    stencil->setPosition(centre);
    stencil->setScale(stencilScale);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(alphaThreshold);
    picture->addChild(clip);
    Sprite* copy = Sprite::createWithSpriteFrame(picture->spriteFrame());
    copy->setPosition(centre);
    copy->setName(copyName);
    clip->addChild(copy);
    return copy;
}
