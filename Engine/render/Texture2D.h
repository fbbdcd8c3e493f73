#pragma once
// A picture on the GPU. Alpha is premultiplied inside: pictures are premultiplied when uploaded.
// A small picture may live in a shared page (see TextureAtlas.h) and still keeps its own size and coordinates: callers
// speak in the picture's texels, (0, 0) at its top left, and `uvAt` maps them into whatever GL texture holds it.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <cstdint>
#include <string>

namespace qe {

class Image;

class Texture2D : public Object
{
public:
    Texture2D() = default;

    // A texture object to be filled by one of the forms below.
    bool init() { return true; }
    // Uploads a straight-alpha picture, premultiplying it, with linear filtering.
    bool init(const Image& image);
    // Uploads RGBA rows (top first) that are premultiplied already.
    bool initPremultiplied(int width, int height, const uint8_t* pixels);
    // An empty texture of the size, for drawing into.
    bool initEmpty(int width, int height);
    // A picture of `width` x `height` texels at (x, y) inside `page`. `content` is its non-transparent box.
    bool initInPage(Texture2D* page, int x, int y, int width, int height, const Rect& content, bool opaque);

    // Makes the texture stand for a picture of `width` x `height` texels that it holds at a smaller size (a reduced
    // twin of a picture only ever shown small): its size, content box and texel coordinates become the picture's.
    void standFor(int width, int height);

    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(float(width_), float(height_)); }
    // The GL texture that holds the picture (the page's for a packed one).
    unsigned glName() const;
    // Bytes of GPU memory this texture allocated itself (a packed picture's page counts them).
    size_t bytes() const { return bytes_; }
    // Every texel fully opaque: such a picture is drawn without blending.
    bool isOpaque() const { return opaque_; }
    // The box of texels that are not fully transparent, in the picture's texels (top-left origin).
    const Rect& contentRect() const { return content_; }
    bool isPacked() const { return page_ != nullptr; }
    Texture2D* page() const { return page_; }
    // The GL texture coordinate of a point given in the picture's texels.
    Vec2 uvAt(Vec2 texel) const;

    // Linear filtering (the default) or nearest. A packed picture shares the setting of its page.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // The file it came from, empty for made ones.
    const std::string& path() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

    // GPU bytes held by all live textures: the driver reports it.
    static int64_t totalBytes();

protected:
    ~Texture2D() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    bool upload(int width, int height, const uint8_t* pixels);
    void setFilter(int filter);

    unsigned name_ = 0;
    int width_ = 0, height_ = 0;
    // The GL texture's size and this picture's origin in it.
    int storeWidth_ = 0, storeHeight_ = 0, storeX_ = 0, storeY_ = 0;
    // Stored texels per picture texel: below 1 for a reduced twin.
    float storeScaleX_ = 1, storeScaleY_ = 1;
    size_t bytes_ = 0;
    bool opaque_ = false;
    Rect content_;
    Ref<Texture2D> page_;
    std::string path_;
};

} // namespace qe
