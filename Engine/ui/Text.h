#pragma once
// A widget that shows a text through a label. It takes the size of its text unless given a text area.
// Anchor (0.5, 0.5).

#include "render/Label.h"
#include "ui/Widget.h"

#include <string>

namespace qe {

class Text : public Widget
{
public:
    Text() = default;
    ~Text() override;
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontPath, float fontSize);
    bool init();
    bool init(const std::string& text, const std::string& fontPath, float fontSize);
    const char* className() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return label_->string(); }
    std::string shownText() const override { return label_->string(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->fontSize(); }
    void setFontName(const std::string& fontPath);
    const std::string& getFontName() const { return label_->fontPath(); }
    void setTextColor(Color4B color) { label_->setTextColor(color); }
    Color4B getTextColor() const { return label_->textColor(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    // A fixed box that the text wraps and aligns in; a zero size follows the text again.
    void setTextAreaSize(const Size& size);
    Label* getVirtualRenderer() const { return label_.get(); }

    void setContentSize(const Size& size) override;

private:
    void refresh();

    Ref<Label> label_;
    Size area_;
};

} // namespace qe
