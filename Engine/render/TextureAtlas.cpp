/*
 * Copies small pictures into large shared GL textures. pack borders a picture, finds room with
 * place or opens a new page, uploads the texels and returns a texture that refers to its spot.
 * Space inside a page is not reclaimed picture by picture; dropEmptyPages frees whole pages, so it
 * has an effect only after the pictures' references are gone.
 */
#include "render/TextureAtlas.h"

#include "core/Object.h"
#include "render/GLHeaders.h"
#include "render/Image.h"
#include "render/PixelOps.h"

#include <algorithm>
#include <cstring>

namespace qe {

namespace {
constexpr int kBorder = 1;

// The picture, premultiplied, with its edge texels repeated once around it.
std::vector<uint8_t> bordered(const Image& image)
{
    const int w = image.width(), h = image.height();
    const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
    std::vector<uint8_t> source = image.pixels();
    premultiply(source);
    std::vector<uint8_t> out(static_cast<size_t>(bw) * bh * 4);
    for (int y = 0; y < bh; ++y) {
        // Clamping makes border texels read the nearest edge: for a height of 4, rows 0 to 5 read
        // 0, 0, 1, 2, 3, 3.
        const int sy = std::clamp(y - kBorder, 0, h - 1);
        for (int x = 0; x < bw; ++x) {
            const int sx = std::clamp(x - kBorder, 0, w - 1);
            std::memcpy(&out[(static_cast<size_t>(y) * bw + x) * 4], &source[(static_cast<size_t>(sy) * w + sx) * 4],
                        4);
        }
    }
    return out;
}
} // namespace

Ref<Texture2D> TextureAtlas::pack(const Image& image)
{
    const int w = image.width(), h = image.height();
    if (w > kMaxPicture || h > kMaxPicture || w <= 0 || h <= 0) {
        return nullptr;
    }
    const int bw = w + 2 * kBorder, bh = h + 2 * kBorder;
    int x = 0, y = 0;
    Page* target = nullptr;
    for (Page& page : pages_) {
        if (place(page, bw, bh, x, y)) {
            target = &page;
            break;
        }
    }
    if (!target) {
        target = &newPage();
        if (!target->texture || !place(*target, bw, bh, x, y)) {
            return nullptr;
        }
    }
    std::vector<uint8_t> pixels = bordered(image);
    glBindTexture(GL_TEXTURE_2D, target->texture->glName());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    Ref<Texture2D> piece = create<Texture2D>();
    // The piece starts inside the border, so its texel (0, 0) is the picture's own and the border
    // stays out of its size.
    if (!piece->initInPage(target->texture, x + kBorder, y + kBorder, w, h, opaqueBounds(image), image.isOpaque())) {
        return nullptr;
    }
    return piece;
}

bool TextureAtlas::place(Page& page, int width, int height, int& x, int& y)
{
    // Bordered pictures 258 wide sit at 0, 258 and 516; a fourth would end at 1032, past 1024, so
    // it starts a new shelf below the tallest of the old one.
    if (page.cursorX + width > kPageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + height > kPageSize) {
        return false;
    }
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

TextureAtlas::Page& TextureAtlas::newPage()
{
    Page page;
    page.texture = create<Texture2D>();
    std::vector<uint8_t> clear(static_cast<size_t>(kPageSize) * kPageSize * 4, 0);
    if (!page.texture->initPremultiplied(kPageSize, kPageSize, clear.data())) {
        page.texture = nullptr;
    }
    pages_.push_back(std::move(page));
    return pages_.back();
}

void TextureAtlas::dropEmptyPages()
{
    // Each packed picture holds its page, so a count of 1 means only the atlas is left.
    std::erase_if(pages_, [](const Page& page) { return !page.texture || page.texture->referenceCount() == 1; });
}

} // namespace qe
