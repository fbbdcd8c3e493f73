/*
 * Each shorter create fills in defaults and ends in the five-argument form, which builds the frame
 * and runs init. The frame holds a counted reference, so its texture lives at least as long as it
 * does.
 */
#include "render/SpriteFrame.h"

#include "render/Texture2D.h"
#include "render/TextureCache.h"

namespace qe {

SpriteFrame* SpriteFrame::create(Texture2D* texture)
{
    return texture ? create(texture, Rect(Vec2(0, 0), texture->contentSize())) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2(0, 0), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    return qe::create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(const std::string& file)
{
    // A file that gives no texture passes null on, and the one-argument overload turns it into a
    // null frame.
    return create(TextureCache::getInstance()->addImage(file));
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    if (!texture) {
        return false;
    }
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

} // namespace qe
