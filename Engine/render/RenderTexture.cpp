/*
 * Wraps an offscreen framebuffer as a node that can be drawn into and then shown like a picture.
 * Opening and closing it only queue a change of target on the renderer, so the drawing reaches the
 * texture at a later flush, and the reading methods force that flush first. The renderer given at
 * opening is remembered for this, so it must outlive later reads.
 */
#include "render/RenderTexture.h"

#include "render/Framebuffer.h"
#include "render/GLHeaders.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"

#include <glm/gtc/matrix_transform.hpp>

namespace qe {

RenderTexture* RenderTexture::create(int width, int height)
{
    return qe::create<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height)
{
    // The buffer must exist before the sprite is made from its texture.
    if (width <= 0 || height <= 0 || !buffer_.create(width, height)) {
        return false;
    }
    sprite_ = Sprite::createWithTexture(buffer_.texture());
    sprite_->setFlippedY(true);
    // Anchored at its corner, the sprite covers the node's own box when drawn with the node's
    // transform.
    sprite_->setAnchorPoint(Vec2(0, 0));
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

void RenderTexture::begin(Renderer& renderer)
{
    // A repeated opening is ignored, so one target is pushed and the single `end` pops it.
    if (open_) {
        return;
    }
    renderer_ = &renderer;
    open_ = true;
    const Size size(float(buffer_.width()), float(buffer_.height()));
    renderer.pushTarget(buffer_.framebuffer(), buffer_.width(), buffer_.height(), size,
                        glm::ortho(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f));
}

void RenderTexture::beginWithClear(Renderer& renderer, float r, float g, float b, float a)
{
    if (open_) {
        return;
    }
    renderer_ = &renderer;
    open_ = true;
    const Size size(float(buffer_.width()), float(buffer_.height()));
    renderer.pushTarget(buffer_.framebuffer(), buffer_.width(), buffer_.height(), size,
                        glm::ortho(0.0f, size.width, 0.0f, size.height, -1024.0f, 1024.0f), Color4F(r, g, b, a));
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    if (!open_) {
        return;
    }
    // Queued rather than run at once, so it takes its turn among the drawing queued before and
    // after it.
    renderer_->addCommand([r, g, b, a] {
        glClearColor(r, g, b, a);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

void RenderTexture::visitNode(Renderer& renderer, Node* node)
{
    if (node) {
        node->visit(renderer, Mat4(1.0f), true);
    }
}

void RenderTexture::end()
{
    if (!open_) {
        return;
    }
    open_ = false;
    // `renderer_` stays set after closing, because reading the pixels still needs to flush it.
    renderer_->popTarget();
}

Image* RenderTexture::newImage()
{
    // Before the first opening there is no renderer, and nothing has been queued for this target
    // through it.
    if (renderer_) {
        renderer_->flush();
    }
    return readFramebuffer(buffer_.framebuffer(), 0, 0, buffer_.width(), buffer_.height());
}

std::vector<uint8_t> RenderTexture::readPixels(int x, int y, int width, int height)
{
    if (renderer_) {
        renderer_->flush();
    }
    return readFramebufferPixels(buffer_.framebuffer(), x, y, width, height);
}

bool RenderTexture::saveToFile(const std::string& path)
{
    Ref<Image> image = newImage();
    return image && image->saveToFile(path);
}

void RenderTexture::draw(Renderer& renderer, const Mat4& transform)
{
    // `init` does not add the sprite as a child, so the node's current opacity and tint are handed
    // over at each draw.
    sprite_->setOpacity(displayedOpacity_);
    sprite_->updateDisplayedOpacity(255);
    sprite_->setColor(displayedColor_);
    sprite_->updateDisplayedColor(Color3B{});
    sprite_->visit(renderer, transform, true);
}

} // namespace qe
