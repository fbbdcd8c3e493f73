#pragma once
// A check box: a background (with its pressed and disabled looks) and a cross shown while selected. A release
// on it toggles the selection, then tells its event listener, then its touch callback hears ENDED. It takes the
// size of its background. Touches are on from the start. Anchor (0.5, 0.5).

#include "ui/Picture.h"
#include "ui/Widget.h"

#include <functional>
#include <string>

namespace qe {

class CheckBox : public Widget
{
public:
    enum class EventType
    {
        SELECTED,
        UNSELECTED
    };
    using Callback = std::function<void(CheckBox* sender, EventType type)>;

    CheckBox() = default;
    ~CheckBox() override;
    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init();
    bool init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
              const std::string& backgroundDisabled, const std::string& crossDisabled, TextureResType type);
    const char* className() const override { return "CheckBox"; }

    void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                      const std::string& backgroundDisabled, const std::string& crossDisabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& backGroundFile() const { return background_.file; }
    std::string shownPicture() const override { return background_.file; }

    // Changes the look only; the listener hears nothing.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    void setContentSize(const Size& size) override;

protected:
    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    void load(PictureSlot& slot, const std::string& file, TextureResType type);
    void refresh();
    // Shows this background and the cross that goes with the state.
    void show(const PictureSlot& background);

    PictureSlot background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
    bool selected_ = false;
    Callback callback_;
};

} // namespace qe
