#pragma once
// A node that shows a picture: a whole texture or a frame of one. Anchor (0.5, 0.5); it takes the size of each new
// picture. A missing picture gives no sprite from `create`, or leaves a sprite's picture as it was (one log line
// either way, through FileUtils' missing report).

#include "core/Ref.h"
#include "render/Renderer.h"
#include "scene/Node.h"

#include <string>

namespace qe {

class SpriteFrame;
class Texture2D;

class Sprite : public Node
{
public:
    // An empty sprite that shows nothing until it gets a picture.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    // A rectangle of the file's picture, in its texels (top-left origin).
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; null (one log line) when there is none of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init();
    bool init(Texture2D* texture, const Rect& rect, bool rotated);
    bool init(SpriteFrame* frame);
    const char* className() const override { return "Sprite"; }

    // The whole texture becomes the picture; the sprite takes its size.
    void setTexture(Texture2D* texture);
    // False, keeping the picture, when the file is missing.
    bool setTexture(const std::string& file);
    Texture2D* texture() const { return texture_; }

    // Shows a rectangle of the texture (texels, top-left origin) and takes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& textureRect() const { return rect_; }

    void setSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache by name; a missing one keeps the picture (one log line).
    void setSpriteFrame(const std::string& name);
    // The picture shown, as a frame (a new one when it was set by texture).
    SpriteFrame* spriteFrame() const;

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    void setFlippedY(bool flip) { flipY_ = flip; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    void setBlendFunc(int src, int dst) { blend_ = {src, dst}; }

    // The file the picture came from (the driver reports it), or empty.
    const std::string& picturePath() const;

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Sprite();
    ~Sprite() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    Ref<Texture2D> texture_;
    Ref<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    // Where the rectangle sits inside the content box (trimmed frames sit off the origin).
    Vec2 offsetInBox_{0, 0};
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_;
};

} // namespace qe
