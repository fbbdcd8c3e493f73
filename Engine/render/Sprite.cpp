/*
 * Shows a rectangle of a texture, placed inside a content box that may be larger than the
 * rectangle. The setters for textures and frames all end in the three-argument `setTextureRect`,
 * which sets the rectangle, its offset in the box and the content size together; `draw` turns that
 * state into one quad. Null or missing pictures are turned away before any state changes.
 */
#include "render/Sprite.h"

#include "core/Log.h"
#include "render/PictureQuad.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"

namespace qe {

Sprite::Sprite()
{
    anchor_ = Vec2(0.5f, 0.5f);
}

Sprite::~Sprite() = default;

Sprite* Sprite::create()
{
    return qe::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    // The texture's content size serves as the rectangle, so the whole picture is shown.
    return texture ? createWithTexture(texture, Rect(Vec2(0, 0), texture->contentSize())) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    return texture ? qe::create<Sprite>(texture, rect, rotated) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return frame ? qe::create<Sprite>(frame) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("no sprite frame named {}", name);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

bool Sprite::init()
{
    return Node::init();
}

bool Sprite::init(Texture2D* texture, const Rect& rect, bool rotated)
{
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return Node::init();
}

bool Sprite::init(SpriteFrame* frame)
{
    setSpriteFrame(frame);
    return Node::init();
}

void Sprite::setTexture(Texture2D* texture)
{
    if (!texture) {
        return;
    }
    texture_ = texture;
    // Drops the old frame, so that `spriteFrame` builds one from the new texture instead of
    // returning the previous picture.
    frame_ = nullptr;
    setTextureRect(Rect(Vec2(0, 0), texture->contentSize()));
}

bool Sprite::setTexture(const std::string& file)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        return false;
    }
    setTexture(texture);
    return true;
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

// Centres the shown rectangle in the untrimmed box. A 60 by 40 rectangle in a box of 100 by 80
// gets the offset (20, 20); if rotated, its sides are swapped before centring.
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    rect_ = rect;
    rotated_ = rotated;
    const Size shown = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
    offsetInBox_ = Vec2((untrimmedSize.width - shown.width) / 2, (untrimmedSize.height - shown.height) / 2);
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    // Holds a reference to the frame through the calls below, until `frame_` takes its own.
    Ref<SpriteFrame> keep = frame;
    texture_ = frame->texture();
    setTextureRect(frame->rect(), frame->isRotated(), frame->originalSize());
    // Must follow `setTextureRect`, which overwrites the offset with the centred one; the frame's
    // own offset counts from there.
    offsetInBox_ += frame->offset();
    frame_ = frame;
}

void Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!frame) {
        log("no sprite frame named {}", name);
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::spriteFrame() const
{
    if (frame_) {
        return frame_;
    }
    if (!texture_) {
        return nullptr;
    }
    // The offset is zero because a picture set by texture is centred in its box. The content size
    // of this moment goes in as the untrimmed size.
    return SpriteFrame::create(texture_, rect_, rotated_, Vec2(0, 0), contentSize());
}

const std::string& Sprite::picturePath() const
{
    // Static, so the returned reference stays valid when there is no texture to take a path from.
    static const std::string none;
    return texture_ ? texture_->path() : none;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform)
{
    // The renderer draws plain colour for a null texture, so an empty sprite has to stop here.
    if (!texture_) {
        return;
    }
    PictureQuad quad;
    quad.texture = texture_;
    quad.texels = rect_;
    quad.rotated = rotated_;
    // The quad's size comes from the texel rectangle, not from `size_`, which is passed along only
    // as the box around it.
    const Size shown = rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
    quad.local = Rect(offsetInBox_, shown);
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    quad.box = size_;
    queuePictureQuad(renderer, quad, transform, premultipliedColor(displayedColor_, displayedOpacity_), blend_);
}

} // namespace qe
