/*
 * Slides a liquid picture up or down inside a clip shaped by a mask picture. Both ways of
 * initialising store the start height and the distance; resumAction covers what is left from
 * wherever the liquid stands, and pasuAction stops it there. The running and ended flags guard
 * this: after the end, resetScrSprite has to come before another run.
 */
#include "decorate/ShadeSprite.h"

#include "action/Composite.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "render/ClippingNode.h"
#include "render/Sprite.h"

#include <cmath>

using namespace qe;

namespace PVN {

ShadeSprite* ShadeSprite::create(const std::string& liquidFile, const std::string& maskFile, Vec2 liquidPosition,
                                 Vec2 maskPosition, shde_action_type kind, float factor)
{
    auto* made = qe::create<ShadeSprite>();
    return made && made->initSprite(liquidFile, maskFile, liquidPosition, maskPosition, kind, factor) ? made : nullptr;
}

ShadeSprite* ShadeSprite::create(Sprite* liquidPicture, Sprite* maskPicture, shde_action_type kind)
{
    auto* made = qe::create<ShadeSprite>();
    made->type = kind;
    made->initSprite(liquidPicture, maskPicture);
    return made;
}

void ShadeSprite::makeClip()
{
    // Needs mask to be set, and has to run before the liquid is added to clip.
    setContentSize(mask->contentSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    clip = ClippingNode::create(mask.get());
    clip->setAlphaThreshold(kClipThreshold);
    addChild(clip.get());
}

bool ShadeSprite::initSprite(const std::string& liquidFile, const std::string& maskFile, Vec2 liquidPosition,
                             Vec2 maskPosition, shde_action_type kind, float factor)
{
    liquid = Sprite::create(liquidFile);
    mask = Sprite::create(maskFile);
    if (!liquid || !mask) {
        return false;
    }
    type = kind;
    mask->setAnchorPoint(Vec2(0, 0));
    mask->setPosition(maskPosition);
    makeClip();
    // The anchor sits on the leading edge: a rising picture is placed by its top and a sinking one
    // by its bottom.
    if (type == SHADE_UP) {
        liquid->setAnchorPoint(Vec2(0, 1));
    } else if (type == SHADE_DOWN) {
        liquid->setAnchorPoint(Vec2(0, 0));
    }
    liquid->setPosition(liquidPosition);
    clip->addChild(liquid.get());
    // A factor of 0.5 on a picture 300 high gives a travel of 150.
    distance = factor * liquid->contentSize().height;
    startY = liquid->positionY();
    return true;
}

bool ShadeSprite::initSprite(Sprite* liquidPicture, Sprite* maskPicture)
{
    liquid = liquidPicture;
    mask = maskPicture;
    makeClip();
    clip->addChild(liquid.get());
    // The pictures keep their own anchors and positions here, and the travel is one full liquid
    // height.
    distance = liquid->contentSize().height;
    startY = liquid->positionY();
    return true;
}

void ShadeSprite::resumAction()
{
    if (running || ended) {
        return;
    }
    liquid->stopActionByTag(kActionTag);
    running = true;
    float travel = type == SHADE_UP ? distance : -distance;
    float y = liquid->positionY();
    // Time and travel cover just the remainder, so the pace is the same after a pause: rising 200
    // from 0 and stopped at 50, the liquid has 150 left and takes 150 / speed seconds.
    float seconds = std::abs(std::abs(startY - y) - std::abs(distance)) / speed;
    Action* flow = Sequence::create(
        {MoveBy::create(seconds, Vec2(0, (startY - y) + travel)), CallFunc::create([this] { endAction(); })});
    flow->setTag(kActionTag);
    liquid->runAction(flow);
}

void ShadeSprite::pasuAction()
{
    liquid->stopActionByTag(kActionTag);
    running = false;
}

void ShadeSprite::endAction()
{
    // The flags are set before the callback, so it can call resetScrSprite and resumAction to
    // start over.
    ended = true;
    running = false;
    if (endCallback) {
        endCallback(this);
    }
}

void ShadeSprite::resetScrSprite()
{
    liquid->stopActionByTag(kActionTag);
    liquid->setPositionY(startY);
    running = false;
    ended = false;
}

void ShadeSprite::setNewSrc(Sprite* picture)
{
    liquid = picture;
    clip->addChild(picture);
}

} // namespace PVN
