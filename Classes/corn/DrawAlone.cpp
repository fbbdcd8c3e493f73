#include "DrawAlone.h"

#include "render/Renderer.h"
#include "scene/Director.h"

using namespace qe;

Ref<RenderTexture> drawAlone(Node* node, Size size)
{
    Renderer* renderer = Director::getInstance()->renderer();
    Ref<RenderTexture> target = RenderTexture::create(int(size.width), int(size.height));
    if (!renderer || !target) {
        return nullptr;
    }
    Vec2 position = node->position();
    Vec2 anchor = node->anchorPoint();
    node->setPosition(Vec2(0, 0));
    node->setAnchorPoint(Vec2(0, 0));
    target->beginWithClear(*renderer, 0, 0, 0, 0);
    target->visitNode(*renderer, node);
    target->end();
    renderer->flush();
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    return target;
}
