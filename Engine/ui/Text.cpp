/*
 * Shows a string through a label that is drawn as a renderer of the widget, not added as a child.
 * Setters that can change the text's extent pass the value to the label and then call refresh(),
 * which resizes the widget and so recentres the label. They use the label directly, so init() must
 * have run first.
 */
#include "ui/Text.h"

namespace qe {

Text::~Text() = default;

Text* Text::create()
{
    return qe::create<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontPath, float fontSize)
{
    return qe::create<Text>(text, fontPath, fontSize);
}

bool Text::init()
{
    return init("", Label::kDefaultFont, 24);
}

bool Text::init(const std::string& text, const std::string& fontPath, float fontSize)
{
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    label_ = Label::create(text, fontPath, fontSize);
    label_->setAnchorPoint({0.5f, 0.5f});
    addRenderer(label_);
    refresh();
    return true;
}

void Text::setString(const std::string& text)
{
    label_->setString(text);
    refresh();
}

void Text::setFontSize(float size)
{
    label_->setFontSize(size);
    refresh();
}

void Text::setFontName(const std::string& fontPath)
{
    label_->setFontPath(fontPath);
    refresh();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment)
{
    label_->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment)
{
    label_->setVerticalAlignment(alignment);
}

void Text::setTextAreaSize(const Size& size)
{
    area_ = size;
    label_->setDimensions(size.width, size.height);
    refresh();
}

void Text::refresh()
{
    // Both sides of the area must be positive for it to count; with 200 by 0 the widget takes the
    // label's own size.
    setContentSize(area_.width > 0 && area_.height > 0 ? area_ : label_->contentSize());
}

void Text::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // The size may be set before init() has made the label. With the label's centre anchor, a
    // widget of 200 by 40 places it at (100, 20).
    if (label_) {
        label_->setPosition(size.width / 2, size.height / 2);
    }
}

} // namespace qe
