#pragma once
// A picture stretched in nine pieces: the corners keep their size, the edges stretch along, the centre both ways.
// Cap insets give the centre piece in the picture's texels (top-left origin); empty insets take the middle third.
// Any content size may be set; a size smaller than the corners shrinks them to fit.

#include "core/Ref.h"
#include "render/Renderer.h"
#include "scene/Node.h"

#include <string>

namespace qe {

class SpriteFrame;

class Scale9Sprite : public Node
{
public:
    static Scale9Sprite* create();
    // Null (one log line) when the file is missing.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    bool init() { return Node::init(); }
    bool init(SpriteFrame* frame, const Rect& capInsets);
    const char* className() const override { return "Scale9Sprite"; }

    // A new picture; the size becomes the picture's.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    bool setTexture(const std::string& file);
    SpriteFrame* spriteFrame() const { return frame_; }
    const Rect& capInsets() const { return insets_; }
    void setCapInsets(const Rect& insets) { insets_ = insets; }
    // The picture's own size.
    Size originalSize() const;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    // Off: the whole picture stretches as one.
    bool isScale9Enabled() const { return scale9_; }
    void setScale9Enabled(bool on) { scale9_ = on; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Scale9Sprite();
    ~Scale9Sprite() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    Ref<SpriteFrame> frame_;
    Rect insets_;
    bool scale9_ = true;
    BlendFunc blend_;
};

} // namespace qe
