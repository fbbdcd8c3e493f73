/*
 * Sizes layers to the view's visible area and draws a colour layer as a single quad. The size is
 * read once, at init, so a later change of the view does not resize a layer. Colour and alpha are
 * kept as the node's own colour and opacity, so a cascading parent tints and fades the quad too.
 */
#include "scene/Layer.h"

#include "render/Renderer.h"
#include "scene/Director.h"

namespace qe {

Layer* Layer::create()
{
    return qe::create<Layer>();
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->visibleSize());
    setAnchorPoint({0.5f, 0.5f});
    // The position places the bottom left corner, while scale and rotation still work about the
    // centre.
    setIgnoreAnchorPointForPosition(true);
    return true;
}

LayerColor* LayerColor::create(Color4B color)
{
    return qe::create<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    return qe::create<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color)
{
    Size visible = Director::getInstance()->visibleSize();
    return init(color, visible.width, visible.height);
}

bool LayerColor::init(Color4B color, float width, float height)
{
    Layer::init();
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Mat4& transform)
{
    uint8_t a = displayedOpacity();
    if (a == 0) {
        return;
    }
    Color3B c = displayedColor();
    // The blend takes colour already multiplied by alpha: 200 at alpha 128 becomes 100.
    auto premultiply = [a](uint8_t v) { return static_cast<uint8_t>(v * a / 255); };
    Color4B color(premultiply(c.r), premultiply(c.g), premultiply(c.b), a);
    Size size = contentSize();
    Vec2 corners[] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = {Vec2(transform * glm::vec4(corners[i], 0, 1)), Vec2(0, 0), color};
    }
    renderer.addQuad(nullptr, BlendFunc::alphaPremultiplied(), quad);
}

} // namespace qe
