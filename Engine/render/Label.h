#pragma once
// Text in a TrueType font, drawn from a texture that is remade whenever the text or its look changes. Lines break
// at "\n" and, within a width, between words (inside a word that alone is too long). The box is the text's own
// size, or the dimensions when given; the text sits in it by its horizontal and vertical alignment.
// Glyphs are white in the texture and take the text colour, the node's colour and its opacity when drawn.

#include "core/Ref.h"
#include "render/Renderer.h"
#include "scene/Node.h"

#include <string>

namespace qe {

class Texture2D;

enum class TextHAlignment
{
    Left,
    Center,
    Right
};
enum class TextVAlignment
{
    Top,
    Center,
    Bottom
};

class Label : public Node
{
public:
    static constexpr const char* kDefaultFont = "fonts/Comfortaa.ttf";

    // A missing font gives a label without glyphs (one log line), so callers need not check.
    static Label* create(const std::string& text, const std::string& fontPath = kDefaultFont, float fontSize = 24,
                         const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Left,
                         TextVAlignment vAlignment = TextVAlignment::Top);
    bool init(const std::string& text, const std::string& fontPath, float fontSize, const Size& dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment);
    const char* className() const override { return "Label"; }

    const std::string& string() const { return text_; }
    void setString(const std::string& text);
    const std::string& fontPath() const { return fontPath_; }
    void setFontPath(const std::string& path);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Color4B textColor() const { return textColor_; }
    void setTextColor(Color4B color) { textColor_ = color; }

    // Zero in either direction means "as the text needs"; a width wraps the lines.
    Size dimensions() const { return dimensions_; }
    void setDimensions(float width, float height);
    void setAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlignment_, v); }
    // Points between the tops of lines (0: the font's own).
    void setLineHeight(float height);

    // How many lines the text took.
    int lineCount() const { return lineCount_; }
    Texture2D* texture() const { return texture_; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    Label();
    ~Label() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    void rebuild();

    std::string text_;
    std::string fontPath_ = kDefaultFont;
    float fontSize_ = 24;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    float lineHeight_ = 0;
    Color4B textColor_{255, 255, 255, 255};
    int lineCount_ = 0;
    bool ready_ = false;
    Ref<Texture2D> texture_;
    BlendFunc blend_;
};

} // namespace qe
