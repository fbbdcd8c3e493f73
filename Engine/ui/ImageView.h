#pragma once
// A widget that shows one picture through an inner nine-slice sprite (nine-slice scaling off unless asked for).
// Without nine-slice scaling it takes the size of each new picture; with it, the size it is given. Anchor
// (0.5, 0.5).

#include "ui/Picture.h"
#include "ui/Widget.h"

#include <string>

namespace qe {

class Scale9Sprite;

class ImageView : public Widget
{
public:
    ImageView() = default;
    static ImageView* create();
    static ImageView* create(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool init();
    bool init(const std::string& file, TextureResType type);
    const char* className() const override { return "ImageView"; }

    // A missing picture leaves the present one (one log line).
    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& textureFile() const { return picture_.file; }
    std::string shownPicture() const override { return picture_.file; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const;
    void setCapInsets(const Rect& insets);
    // Whether the size follows each new picture.
    void ignoreContentAdaptWithSize(bool ignore) { adaptToPicture_ = ignore; }
    bool isIgnoreContentAdaptWithSize() const { return adaptToPicture_; }
    Scale9Sprite* getVirtualRenderer() const { return picture_.sprite.get(); }

    void setContentSize(const Size& size) override;

private:
    PictureSlot picture_;
    bool adaptToPicture_ = true;
};

} // namespace qe
