#pragma once
// Shared pages for small pictures, so that sprites of different pictures batch into one draw call.
// Each picture is stored with a one-texel border copied from its own edge, so linear filtering at its rim never
// samples a neighbour. Space is taken shelf by shelf; a page is dropped once no picture in it is alive.

#include "core/Ref.h"
#include "render/Texture2D.h"

#include <vector>

namespace qe {

class Image;

class TextureAtlas
{
public:
    // Pictures up to this size on each side are packed.
    static constexpr int kMaxPicture = 256;
    static constexpr int kPageSize = 1024;

    // A texture for the picture inside a page, or null when it is too big to pack.
    Ref<Texture2D> pack(const Image& image);
    // Forgets pages in which no picture is referenced any more.
    void dropEmptyPages();
    int pageCount() const { return int(pages_.size()); }

private:
    struct Page
    {
        Ref<Texture2D> texture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    bool place(Page& page, int width, int height, int& x, int& y);
    Page& newPage();

    std::vector<Page> pages_;
};

} // namespace qe
