#pragma once
// A container widget: an optional background (plain colour, gradient or picture), optional clipping of its
// children to its content box, and a layout type. Absolute keeps the children where they are put; vertical
// stacks the widget children from the top down, horizontal from the left, each with its margins and gravity.
// A layout has anchor (0, 0).

#include "ui/Picture.h"
#include "ui/Widget.h"

#include <string>

namespace qe {

class Renderer;
class Scale9Sprite;

class Layout : public Widget
{
public:
    enum class Type
    {
        ABSOLUTE,
        VERTICAL,
        HORIZONTAL
    };
    enum class BackGroundColorType
    {
        NONE,
        SOLID,
        GRADIENT
    };

    Layout() = default;
    ~Layout() override;
    static Layout* create();
    const char* className() const override { return "Layout"; }

    void setLayoutType(Type type);
    Type layoutType() const { return type_; }
    // Places the children again for the present sizes (done by itself when children or the size change).
    virtual void forceDoLayout();

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    void setBackGroundColorType(BackGroundColorType type) { colorType_ = type; }
    BackGroundColorType backGroundColorType() const { return colorType_; }
    void setBackGroundColor(Color3B color) { startColor_ = endColor_ = color; }
    // A gradient from `start` at the top to `end` at the bottom.
    void setBackGroundColor(Color3B start, Color3B end)
    {
        startColor_ = start;
        endColor_ = end;
    }
    Color3B backGroundColor() const { return startColor_; }
    void setBackGroundColorOpacity(uint8_t opacity) { colorOpacity_ = opacity; }
    uint8_t backGroundColorOpacity() const { return colorOpacity_; }

    // A picture stretched over the whole layout; with nine-slice scaling its corners keep their size.
    void setBackGroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);
    void removeBackGroundImage() { setBackGroundImage(""); }
    const std::string& backGroundImageFile() const { return background_.file; }
    std::string shownPicture() const override { return background_.file; }
    Scale9Sprite* backGroundImage() const { return background_.sprite.get(); }

    void setContentSize(const Size& size) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    void childrenChanged() override;

private:
    void layOutVertically();
    void layOutHorizontally();
    void drawBackgroundColor(Renderer& renderer, const Mat4& transform);

    Type type_ = Type::ABSOLUTE;
    bool clipping_ = false;
    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B startColor_{255, 255, 255}, endColor_{255, 255, 255};
    uint8_t colorOpacity_ = 255;
    PictureSlot background_;
};

} // namespace qe
