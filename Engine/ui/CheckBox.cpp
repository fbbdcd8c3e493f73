/*
 * Builds a check box from three background slots and two cross slots, fitted to one common size.
 * The press state picks the background, while selected_ and the bright state decide the cross;
 * show() applies both together. Changes of selection or pictures therefore go through
 * updatePressState() to bring the sprites in line. A release flips the selection before the
 * listener and the base class hear of it.
 */
#include "ui/CheckBox.h"

#include "render/Scale9Sprite.h"

namespace qe {

CheckBox::~CheckBox() = default;

CheckBox* CheckBox::create()
{
    return qe::create<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type)
{
    return qe::create<CheckBox>(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
}

bool CheckBox::init()
{
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    // The sprites stay attached and hidden; show() makes visible the ones that fit the state.
    for (PictureSlot* slot : {&background_, &backgroundSelected_, &backgroundDisabled_, &cross_, &crossDisabled_}) {
        slot->sprite->setVisible(false);
        addRenderer(slot->sprite);
    }
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                    const std::string& backgroundDisabled, const std::string& crossDisabled, TextureResType type)
{
    if (!init()) {
        return false;
    }
    // A picture that cannot be loaded does not make init() fail.
    loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type)
{
    // Loading the slots directly leaves a single refresh() for all five pictures.
    background_.load(background, type);
    backgroundSelected_.load(backgroundSelected, type);
    cross_.load(cross, type);
    backgroundDisabled_.load(backgroundDisabled, type);
    crossDisabled_.load(crossDisabled, type);
    refresh();
}

void CheckBox::load(PictureSlot& slot, const std::string& file, TextureResType type)
{
    slot.load(file, type);
    refresh();
}

void CheckBox::loadTextureBackGround(const std::string& file, TextureResType type)
{
    load(background_, file, type);
}
void CheckBox::loadTextureBackGroundSelected(const std::string& file, TextureResType type)
{
    load(backgroundSelected_, file, type);
}
void CheckBox::loadTextureFrontCross(const std::string& file, TextureResType type)
{
    load(cross_, file, type);
}
void CheckBox::loadTextureBackGroundDisabled(const std::string& file, TextureResType type)
{
    load(backgroundDisabled_, file, type);
}
void CheckBox::loadTextureFrontCrossDisabled(const std::string& file, TextureResType type)
{
    load(crossDisabled_, file, type);
}

void CheckBox::setSelected(bool selected)
{
    selected_ = selected;
    // The cross depends on selected_, so the sprites have to be chosen again even though the press
    // state is the same.
    updatePressState();
}

void CheckBox::releaseUpEvent()
{
    // The listener may drop the last other reference to this box. Holding one here keeps the
    // object alive for the base call at the end.
    Ref<CheckBox> keep = this;
    // Flipped before the callback, so isSelected() already agrees with the event: an unselected
    // box becomes true and reports SELECTED.
    setSelected(!selected_);
    if (callback_) {
        callback_(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
    Widget::releaseUpEvent();
}

void CheckBox::refresh()
{
    // Only the normal background sets the size, whichever slot was loaded. Loading a cross
    // therefore also undoes a size set by hand once a background is present; without one, the
    // present size stays.
    setContentSize(background_.isLoaded() ? background_.sprite->originalSize() : contentSize());
    updatePressState();
}

void CheckBox::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // Hidden sprites are fitted as well, so a later state change needs only to switch visibility.
    for (PictureSlot* slot : {&background_, &backgroundSelected_, &backgroundDisabled_, &cross_, &crossDisabled_}) {
        fitRenderer(slot->sprite);
    }
}

void CheckBox::show(const PictureSlot& shown)
{
    // A state without its own picture falls back to the normal background.
    const PictureSlot* background = shown.isLoaded() ? &shown : &background_;
    // The disabled cross needs both a box that is not bright and a loaded picture. A selected,
    // disabled box without that picture keeps the normal cross; an unselected box shows neither.
    const PictureSlot* cross = !isBright() && crossDisabled_.isLoaded() ? &crossDisabled_ : &cross_;
    for (PictureSlot* slot : {&background_, &backgroundSelected_, &backgroundDisabled_}) {
        slot->sprite->setVisible(slot == background && slot->isLoaded());
    }
    for (PictureSlot* slot : {&cross_, &crossDisabled_}) {
        slot->sprite->setVisible(selected_ && slot == cross && slot->isLoaded());
    }
}

void CheckBox::onPressStateChangedToNormal()
{
    show(background_);
}
void CheckBox::onPressStateChangedToPressed()
{
    // Despite its name, backgroundSelected_ is the look while pressed; being selected shows only
    // in the cross.
    show(backgroundSelected_);
}
void CheckBox::onPressStateChangedToDisabled()
{
    show(backgroundDisabled_);
}

} // namespace qe
