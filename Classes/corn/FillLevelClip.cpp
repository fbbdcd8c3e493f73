/*
 * Builds a clipping node from two sprites of one frame: the first stays put as the stencil, the
 * second moves inside it.
 */
#include "FillLevelClip.h"

#include "render/ClippingNode.h"
#include "render/Sprite.h"

using namespace qe;

FillLevelClip FillLevelClip::make(Node* inner, Node* container)
{
    FillLevelClip made;
    auto* picture = dynamic_cast<Sprite*>(inner);
    // Hidden before the picture check, so the inner node is invisible even when null members are
    // returned.
    inner->setVisible(false);
    if (!picture || !picture->spriteFrame()) {
        return made;
    }
    made.stencil = Sprite::createWithSpriteFrame(picture->spriteFrame());
    made.content = Sprite::createWithSpriteFrame(picture->spriteFrame());
    made.clip = ClippingNode::create(made.stencil);
    if (!made.stencil || !made.content || !made.clip) {
        return {};
    }
    made.stencil->setPosition(inner->position());
    made.clip->setName(kClipName);
    made.clip->setAlphaThreshold(kAlphaThreshold);
    container->addChild(made.clip, inner->localZOrder());
    made.content->setPosition(inner->position());
    made.clip->addChild(made.content, kContentZOrder);
    return made;
}
