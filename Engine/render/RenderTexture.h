#pragma once
// A render target: nodes drawn between `begin` and `end` land in its texture instead of the window.
//
//     target->beginWithClear(renderer, 0, 0, 0, 0);
//     target->visitNode(renderer, node);   // the node's own transform, none of its parents'
//     target->end();
//     Ref<Image> picture = target->newImage();  // upright, straight alpha
//
// The texture is RGBA 8 bits with a 24-bit depth and 8-bit stencil buffer, so clips render inside it. Its rows
// are bottom first, as GL keeps them: shown as a plain texture it is upside down (the target's own sprite is
// flipped to show it upright); its image and saved files are upright.

#include "core/Ref.h"
#include "render/OffscreenBuffer.h"
#include "scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

class Image;
class Sprite;
class Texture2D;

class RenderTexture : public Node
{
public:
    // A target of `width` x `height` points (one pixel each); null when GL can't make one.
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);
    const char* className() const override { return "RenderTexture"; }

    // Redirects what is queued next into the target, keeping what it holds.
    void begin(Renderer& renderer);
    // The same, after clearing colour, depth and stencil.
    void beginWithClear(Renderer& renderer, float r, float g, float b, float a);
    // Clears the colour (between begin and end).
    void clear(float r, float g, float b, float a);
    // Visits `node` into the target with its own transform and none of its parents'.
    void visitNode(Renderer& renderer, Node* node);
    void end();

    // The target's picture, upright with straight alpha (the renderer is flushed first).
    Image* newImage();
    // The premultiplied RGBA pixels of a box of the target, in pixels from its bottom left, rows bottom first as GL
    // keeps them (the renderer is flushed first): cheaper than an image where only the pixels themselves count.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height);
    // Writes PNG or JPEG (by extension) to `path`, upright; false when it cannot be written.
    bool saveToFile(const std::string& path);

    Texture2D* texture() const { return buffer_.texture(); }
    // A sprite of the texture, flipped so that it shows upright; drawn when the target is drawn.
    Sprite* sprite() const { return sprite_; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    OffscreenBuffer buffer_;
    Ref<Sprite> sprite_;
    Renderer* renderer_ = nullptr;
    bool open_ = false;
};

} // namespace qe
