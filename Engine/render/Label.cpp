/*
 * Lays text out into lines, draws them in white onto one canvas and uploads that as a texture.
 * Setters that affect the layout run the whole rebuild again, while colour and opacity are applied
 * at draw time and cost no rebuild. A rebuild picks the font, breaks the lines, settles the box,
 * places each line by the alignments and stamps its glyphs. When there is nothing to show the
 * texture stays null and drawing does nothing.
 */
#include "render/Label.h"

#include "render/FontCache.h"
#include "render/PictureQuad.h"
#include "render/Texture2D.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qe {

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so they are skipped: for
// the two bytes C3 A9 at index 0 the result is 2. It moves on by at least one byte, so loops over
// the text end even on malformed input.
size_t nextCharacterEnd(const std::string& text, size_t i)
{
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
        ++i;
    }
    return i;
}

int widthOf(TTF_Font* font, const std::string& text)
{
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
        return 0;
    }
    return w;
}

// Breaks a word that alone is wider than `width` between characters; the last piece stays open.
void breakWord(TTF_Font* font, const std::string& word, int width, std::vector<std::string>& lines,
               std::string& current)
{
    std::string piece;
    for (size_t i = 0; i < word.size();) {
        const size_t end = nextCharacterEnd(word, i);
        const std::string character = word.substr(i, end - i);
        // A piece is closed only once it holds something, so a single character wider than the
        // width still gets a line of its own and no empty line comes before it.
        if (!piece.empty() && widthOf(font, piece + character) > width) {
            lines.push_back(piece);
            piece.clear();
        }
        piece += character;
        i = end;
    }
    current = piece;
}

// Splits at line breaks first, then fills each paragraph's lines word by word, measuring the whole
// joined line each time. If "aa" and "bb" are 40 wide each and a space is 10, a width of 60
// refuses "aa bb" at 90, closes "aa" and goes on with "bb".
std::vector<std::string> layOut(TTF_Font* font, const std::string& text, int width)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The bound includes text.size(), so a trailing line break yields a last empty line: "a\n"
    // gives "a" and "".
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string paragraph = text.substr(start, end - start);
        start = end + 1;
        if (width <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        std::string current;
        size_t at = 0;
        while (at <= paragraph.size()) {
            size_t space = paragraph.find(' ', at);
            if (space == std::string::npos) {
                space = paragraph.size();
            }
            const std::string word = paragraph.substr(at, space - at);
            at = space + 1;
            // Two spaces in a row produce an empty word, and joining it keeps the extra space
            // within a line. A space at the start of a paragraph is dropped, as an empty line
            // takes the next word without one.
            const std::string joined = current.empty() ? word : current + " " + word;
            if (widthOf(font, joined) <= width) {
                current = joined;
                continue;
            }
            if (!current.empty()) {
                lines.push_back(current);
                current.clear();
            }
            if (widthOf(font, word) <= width) {
                current = word;
            } else {
                breakWord(font, word, width, lines, current);
            }
        }
        // The open line is added even when empty, so blank lines keep their height.
        lines.push_back(current);
    }
    return lines;
}

// Copies a line's coverage into the canvas as premultiplied white.
void stamp(std::vector<uint8_t>& canvas, int canvasWidth, int canvasHeight, SDL_Surface* glyphs, int left, int top)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return;
    }
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const int cy = top + y;
        // Rows and columns outside the canvas are skipped: a box smaller than its text gives
        // negative offsets, and the text is cut at the edges.
        if (cy < 0 || cy >= canvasHeight) {
            continue;
        }
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const int cx = left + x;
            if (cx < 0 || cx >= canvasWidth) {
                continue;
            }
            const uint8_t a = row[x * 4 + 3];
            uint8_t* out = &canvas[(static_cast<size_t>(cy) * canvasWidth + cx) * 4];
            // White premultiplied by its coverage has the same value in all four channels. Taking
            // the larger value lets tightly spaced lines overlap without one line's empty pixels
            // erasing the other's glyphs.
            const uint8_t value = std::max(out[3], a);
            std::fill(out, out + 4, value);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

} // namespace

Label::Label()
{
    anchor_ = Vec2(0.5f, 0.5f);
}

Label::~Label() = default;

Label* Label::create(const std::string& text, const std::string& fontPath, float fontSize, const Size& dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return qe::create<Label>(text, fontPath, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init(const std::string& text, const std::string& fontPath, float fontSize, const Size& dimensions,
                 TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    text_ = text;
    fontPath_ = fontPath;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Must be set before the rebuild, which returns at once without it.
    ready_ = true;
    rebuild();
    return Node::init();
}

void Label::setString(const std::string& text)
{
    if (text != text_) {
        text_ = text;
        rebuild();
    }
}

void Label::setFontPath(const std::string& path)
{
    fontPath_ = path;
    rebuild();
}

void Label::setFontSize(float size)
{
    fontSize_ = size;
    rebuild();
}

void Label::setDimensions(float width, float height)
{
    dimensions_ = Size(width, height);
    rebuild();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v)
{
    hAlignment_ = h;
    vAlignment_ = v;
    rebuild();
}

void Label::setLineHeight(float height)
{
    lineHeight_ = height;
    rebuild();
}

void Label::rebuild()
{
    if (!ready_) {
        return;
    }
    // Dropping the old texture first means no early return below can leave outdated text on show.
    texture_ = nullptr;
    lineCount_ = 0;
    // The font opens at a whole size of at least 1: 23.6 becomes 24 and 0.3 becomes 1.
    TTF_Font* font = openFont(fontPath_, std::max(1, static_cast<int>(std::lround(fontSize_))));
    if (!font || (text_.empty() && dimensions_.width <= 0 && dimensions_.height <= 0)) {
        setContentSize(dimensions_);
        return;
    }
    // The wrap width is rounded down while the box below is rounded up, so a width of 100.5 wraps
    // at 100 inside a box of 101.
    const int wrapWidth = static_cast<int>(dimensions_.width);
    const std::vector<std::string> lines = text_.empty() ? std::vector<std::string>{} : layOut(font, text_, wrapWidth);
    const int step = lineHeight_ > 0 ? static_cast<int>(std::lround(lineHeight_)) : TTF_FontLineSkip(font);
    int textWidth = 0;
    for (const std::string& line : lines) {
        textWidth = std::max(textWidth, widthOf(font, line));
    }
    const int textHeight = static_cast<int>(lines.size()) * step;
    const int width = dimensions_.width > 0 ? static_cast<int>(std::ceil(dimensions_.width)) : textWidth;
    const int height = dimensions_.height > 0 ? static_cast<int>(std::ceil(dimensions_.height)) : textHeight;
    lineCount_ = static_cast<int>(lines.size());
    setContentSize(Size(float(width), float(height)));
    if (width <= 0 || height <= 0) {
        return;
    }
    std::vector<uint8_t> canvas(static_cast<size_t>(width) * height * 4, 0);
    // With 3 lines of step 30 in a box 120 high, the text is 90 high and starts at 0 for top, 15
    // for centre and 30 for bottom. In a box 60 high, centre starts at -15 and both ends are cut.
    int top = vAlignment_ == TextVAlignment::Top      ? 0
              : vAlignment_ == TextVAlignment::Center ? (height - textHeight) / 2
                                                      : height - textHeight;
    for (const std::string& line : lines) {
        const int lineWidth = widthOf(font, line);
        const int left = hAlignment_ == TextHAlignment::Left     ? 0
                         : hAlignment_ == TextHAlignment::Center ? (width - lineWidth) / 2
                                                                 : width - lineWidth;
        if (!line.empty()) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
                stamp(canvas, width, height, glyphs, left, top);
                SDL_FreeSurface(glyphs);
            }
        }
        top += step;
    }
    Ref<Texture2D> texture = qe::create<Texture2D>();
    // The texture is kept only if the upload succeeds; otherwise the label keeps its size and
    // draws nothing.
    if (texture->initPremultiplied(width, height, canvas.data())) {
        texture_ = texture;
    }
}

void Label::draw(Renderer& renderer, const Mat4& transform)
{
    if (!texture_) {
        return;
    }
    PictureQuad quad;
    quad.texture = texture_;
    quad.texels = Rect(Vec2(0, 0), texture_->contentSize());
    quad.local = Rect(Vec2(0, 0), size_);
    quad.box = size_;
    // Text colour and node colour multiply, with 255 as one: 200 under 128 gives 100, the fraction
    // dropped. Alpha combines with the node's opacity in the same way.
    const Color3B tint{static_cast<uint8_t>(textColor_.r * displayedColor_.r / 255),
                       static_cast<uint8_t>(textColor_.g * displayedColor_.g / 255),
                       static_cast<uint8_t>(textColor_.b * displayedColor_.b / 255)};
    const auto alpha = static_cast<uint8_t>(textColor_.a * displayedOpacity_ / 255);
    queuePictureQuad(renderer, quad, transform, premultipliedColor(tint, alpha), blend_);
}

} // namespace qe
