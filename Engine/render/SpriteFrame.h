#pragma once
// A piece of a texture shown by a sprite: the texel rectangle (top-left origin), whether it is stored turned 90
// degrees clockwise, and, for a picture trimmed of its transparent margins, its offset from the centre of the
// original picture (points, y up) and the original size.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <string>

namespace qe {

class Texture2D;

class SpriteFrame : public Object
{
public:
    // The whole texture, or a rectangle of it.
    static SpriteFrame* create(Texture2D* texture);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    // A picture file's whole texture; null when it is missing.
    static SpriteFrame* create(const std::string& file);

    bool init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }

protected:
    SpriteFrame() = default;
    ~SpriteFrame() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_{0, 0};
    Size originalSize_;
};

} // namespace qe
