/*
 * Draws a button from three picture slots and a title label that is made on demand. Loading a
 * picture or changing the title's text, size or font ends in refresh(), which works out the size,
 * passes it to setContentSize() to fit the renderers, and then updates the press state. The press
 * state hooks choose one slot and show() hides the others. The slots' sprites live as long as the
 * button, so a state change only switches visibility.
 */
#include "ui/Button.h"

#include "render/Label.h"
#include "render/Scale9Sprite.h"

namespace qe {

Button::~Button() = default;

Button* Button::create()
{
    return qe::create<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    return qe::create<Button>(normal, pressed, disabled, type);
}

bool Button::init()
{
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    // All three sprites are attached once and stay hidden until show() finds a loaded slot to
    // display.
    for (PictureSlot* slot : {&normal_, &pressed_, &disabled_}) {
        slot->sprite->setVisible(false);
        addRenderer(slot->sprite);
    }
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type)
{
    if (!init()) {
        return false;
    }
    // Pictures that fail to load do not make init() fail; the button then exists without them.
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    // The slots are loaded directly rather than through load(), so the size and state are worked
    // out once, after all three.
    normal_.load(normal, type);
    pressed_.load(pressed, type);
    disabled_.load(disabled, type);
    refresh();
}

void Button::loadTextures(SpriteFrame* picture, const std::string& name)
{
    for (PictureSlot* slot : {&normal_, &pressed_, &disabled_}) {
        slot->load(picture, name);
    }
    refresh();
}

void Button::load(PictureSlot& slot, const std::string& file, TextureResType type)
{
    slot.load(file, type);
    refresh();
}

void Button::loadTextureNormal(const std::string& file, TextureResType type)
{
    load(normal_, file, type);
}
void Button::loadTexturePressed(const std::string& file, TextureResType type)
{
    load(pressed_, file, type);
}
void Button::loadTextureDisabled(const std::string& file, TextureResType type)
{
    load(disabled_, file, type);
}

std::string Button::shownPicture() const
{
    // Goes by what is visible, not by the press state: a pressed button without a pressed picture
    // shows the normal one, and that name is returned. The normal name is also the answer when no
    // sprite is visible.
    for (const PictureSlot* slot : {&pressed_, &disabled_}) {
        if (slot->sprite->isVisible()) {
            return slot->file;
        }
    }
    return normal_.file;
}

void Button::setScale9Enabled(bool enabled)
{
    scale9_ = enabled;
    // This overrides an earlier ignoreContentAdaptWithSize(). Turning scaling on keeps the present
    // size; turning it off makes refresh() return to the normal picture's size.
    adaptToPicture_ = !enabled;
    for (PictureSlot* slot : {&normal_, &pressed_, &disabled_}) {
        slot->sprite->setScale9Enabled(enabled);
    }
    refresh();
}

void Button::setCapInsets(const Rect& insets)
{
    for (PictureSlot* slot : {&normal_, &pressed_, &disabled_}) {
        slot->sprite->setCapInsets(insets);
    }
}

void Button::ignoreContentAdaptWithSize(bool ignore)
{
    adaptToPicture_ = ignore;
    refresh();
}

// Makes the label on first use with the remembered colour. The setters go through here, while the
// getters test title_ themselves, so reading a title property creates no label.
Label& Button::title()
{
    if (!title_) {
        title_ = Label::create("");
        title_->setTextColor(Color4B(titleColor_));
        addRenderer(title_);
    }
    return *title_;
}

void Button::setTitleText(const std::string& text)
{
    title().setString(text);
    refresh();
}

std::string Button::getTitleText() const
{
    return title_ ? title_->string() : std::string();
}

void Button::setTitleFontSize(float size)
{
    title().setFontSize(size);
    refresh();
}

float Button::getTitleFontSize() const
{
    return title_ ? title_->fontSize() : 24;
}

void Button::setTitleFontName(const std::string& fontPath)
{
    title().setFontPath(fontPath);
    refresh();
}

std::string Button::getTitleFontName() const
{
    return title_ ? title_->fontPath() : std::string(Label::kDefaultFont);
}

void Button::setTitleColor(Color3B color)
{
    titleColor_ = color;
    // No refresh() is needed, as a colour does not alter the size.
    title().setTextColor(Color4B(color));
}

// Must not call refresh(), which calls this method. While adaptToPicture_ is true, a size set by
// hand lasts only until the next refresh(): with a 100 x 40 normal picture, a button set to 200 x
// 50 is 100 x 40 again after setTitleText().
void Button::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    for (PictureSlot* slot : {&normal_, &pressed_, &disabled_}) {
        fitRenderer(slot->sprite);
    }
    if (title_) {
        title_->setAnchorPoint({0.5f, 0.5f});
        title_->setPosition(size.width / 2, size.height / 2);
    }
}

void Button::refresh()
{
    // The present size is the fallback, kept when adapting is off or there is neither a normal
    // picture nor a title.
    Size size = contentSize();
    if (adaptToPicture_) {
        if (normal_.isLoaded()) {
            size = normal_.sprite->originalSize();
        } else if (title_) {
            size = title_->contentSize();
        }
    }
    setContentSize(size);
    updatePressState();
}

void Button::show(const PictureSlot* shown)
{
    for (PictureSlot* slot : {&normal_, &pressed_, &disabled_}) {
        // At most one sprite ends up visible, and none when the chosen slot has no picture.
        slot->sprite->setVisible(slot == shown && slot->isLoaded());
    }
}

void Button::onPressStateChangedToNormal()
{
    show(&normal_);
}

void Button::onPressStateChangedToPressed()
{
    show(pressed_.isLoaded() ? &pressed_ : &normal_);
}

void Button::onPressStateChangedToDisabled()
{
    show(disabled_.isLoaded() ? &disabled_ : &normal_);
}

} // namespace qe
