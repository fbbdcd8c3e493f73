/*
 * Draws a sprite frame cut into a three by three grid, so that a resized box stretches the middle
 * while the corners keep their size. Setting a frame stores it with its insets and resets the
 * content size to the picture's own; later size changes only alter what `draw` computes. Nothing
 * is cached between frames: `draw` works out the cuts anew from the frame, the insets and the
 * current size.
 */
#include "render/Scale9Sprite.h"

#include "render/PictureQuad.h"
#include "render/SpriteFrame.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"

#include <algorithm>

namespace qe {

Scale9Sprite::Scale9Sprite()
{
    anchor_ = Vec2(0.5f, 0.5f);
}

Scale9Sprite::~Scale9Sprite() = default;

Scale9Sprite* Scale9Sprite::create()
{
    return qe::create<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets)
{
    return createWithSpriteFrame(SpriteFrame::create(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return frame ? qe::create<Scale9Sprite>(frame, capInsets) : nullptr;
}

bool Scale9Sprite::init(SpriteFrame* frame, const Rect& capInsets)
{
    setSpriteFrame(frame, capInsets);
    return Node::init();
}

// A null frame changes nothing. Otherwise the insets are replaced too, so leaving them out goes
// back to the middle third.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame) {
        return;
    }
    frame_ = frame;
    insets_ = capInsets;
    setContentSize(originalSize());
}

bool Scale9Sprite::setTexture(const std::string& file)
{
    SpriteFrame* frame = SpriteFrame::create(file);
    if (!frame) {
        return false;
    }
    // Hands the current insets back in, since the default argument would clear them.
    setSpriteFrame(frame, insets_);
    return true;
}

Size Scale9Sprite::originalSize() const
{
    if (!frame_) {
        return Size();
    }
    const Rect& r = frame_->rect();
    // A rotated frame's texel rectangle lies on its side: 40 by 60 texels show as 60 by 40.
    return frame_->isRotated() ? Size(r.size.height, r.size.width) : r.size;
}

void Scale9Sprite::draw(Renderer& renderer, const Mat4& transform)
{
    if (!frame_) {
        return;
    }
    const Color4B color = premultipliedColor(displayedColor_, displayedOpacity_);
    const Rect& rect = frame_->rect();
    PictureQuad quad;
    quad.texture = frame_->texture();
    quad.box = size_;
    // Pieces are cut for upright frames only; a rotated one stretches whole, whatever its insets.
    if (!scale9_ || frame_->isRotated()) {
        quad.texels = rect;
        quad.rotated = frame_->isRotated();
        quad.local = Rect(Vec2(0, 0), size_);
        queuePictureQuad(renderer, quad, transform, color, blend_);
        return;
    }
    const Size picture = rect.size;
    Rect centre = insets_;
    // One empty dimension discards the whole inset rectangle, its origin included. A 30 by 60
    // picture then gets a centre of 10 by 20 at (10, 20).
    if (centre.size.width <= 0 || centre.size.height <= 0) {
        centre = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
    }
    // Texel edges of the three columns and rows (rows from the top), and their point edges (rows from the bottom).
    const float tx[4] = {0, centre.minX(), centre.maxX(), picture.width};
    const float ty[4] = {0, centre.minY(), centre.maxY(), picture.height};
    const float left = tx[1], right = picture.width - tx[2], top = ty[1], bottom = picture.height - ty[2];
    // With caps of 20 and 20 in a width of 30 the factor is 0.75, so both caps become 15 wide and
    // the centre column vanishes.
    const float shrinkX = left + right > size_.width ? size_.width / (left + right) : 1;
    const float shrinkY = top + bottom > size_.height ? size_.height / (top + bottom) : 1;
    const float px[4] = {0, left * shrinkX, size_.width - right * shrinkX, size_.width};
    // Runs downwards from the top edge, to pair with the texel rows, which count from the top.
    const float py[4] = {size_.height, size_.height - top * shrinkY, bottom * shrinkY, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The cuts are relative to the picture, so the frame's origin in its texture is added.
            quad.texels = Rect(rect.minX() + tx[column], rect.minY() + ty[row], tx[column + 1] - tx[column],
                               ty[row + 1] - ty[row]);
            quad.local = Rect(px[column], py[row + 1], px[column + 1] - px[column], py[row] - py[row + 1]);
            if (quad.local.size.width > 0 && quad.local.size.height > 0) {
                queuePictureQuad(renderer, quad, transform, color, blend_);
            }
        }
    }
}

} // namespace qe
