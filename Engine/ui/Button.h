#pragma once
// A button: a normal, a pressed and a disabled picture (files or frames; the pressed and disabled ones are
// optional and fall back to the normal one), optionally nine-slice scaled, and a title text centred on it.
// Without nine-slice scaling it takes the size of its normal picture (or of its title when it has no picture);
// with it, the size it is given. Touches are on from the start. Anchor (0.5, 0.5).

#include "ui/Picture.h"
#include "ui/Widget.h"

#include <string>

namespace qe {

class Label;
class Scale9Sprite;

class Button : public Widget
{
public:
    Button() = default;
    ~Button() override;
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init();
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);
    const char* className() const override { return "Button"; }

    // Missing pictures leave the present ones (one log line each); an empty name removes that picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    // One picture made by the caller for all three states, under the name it stands for.
    void loadTextures(SpriteFrame* picture, const std::string& name);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& normalFile() const { return normal_.file; }
    const std::string& pressedFile() const { return pressed_.file; }
    const std::string& disabledFile() const { return disabled_.file; }
    std::string shownPicture() const override;
    std::string shownText() const override { return getTitleText(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets);
    // Whether the size follows the normal picture.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return adaptToPicture_; }

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& fontPath);
    std::string getTitleFontName() const;
    void setTitleColor(Color3B color);
    Color3B getTitleColor() const { return titleColor_; }
    // The title's label, made with the first title setting; null before.
    Label* getTitleRenderer() const { return title_.get(); }

    Scale9Sprite* normalRenderer() const { return normal_.sprite.get(); }
    Scale9Sprite* pressedRenderer() const { return pressed_.sprite.get(); }
    Scale9Sprite* disabledRenderer() const { return disabled_.sprite.get(); }

    void setContentSize(const Size& size) override;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    Label& title();
    void load(PictureSlot& slot, const std::string& file, TextureResType type);
    // Size from the pictures or the title, renderers fitted, the right picture shown.
    void refresh();
    void show(const PictureSlot* slot);

    PictureSlot normal_, pressed_, disabled_;
    Ref<Label> title_;
    Color3B titleColor_{255, 255, 255};
    bool scale9_ = false;
    bool adaptToPicture_ = true;
};

} // namespace qe
