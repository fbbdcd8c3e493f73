/*
 * Renders one node off screen into a new texture.
 */
#include "pictures/NodePicture.h"

#include "render/Renderer.h"
#include "scene/Director.h"
#include "scene/Node.h"

using namespace qe;

Ref<RenderTexture> drawNodePicture(Node* node, Size size)
{
    Renderer* renderer = Director::getInstance()->renderer();
    Ref<RenderTexture> target = RenderTexture::create(int(size.width), int(size.height));
    if (!renderer || !target) {
        return nullptr;
    }
    target->beginWithClear(*renderer, 0, 0, 0, 0);
    target->visitNode(*renderer, node);
    target->end();
    // Carries out the drawing queued above before returning, so the caller gets a filled picture.
    renderer->flush();
    return target;
}
