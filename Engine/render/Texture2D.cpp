/*
 * Fills a GL texture from pixels, or makes a picture a window into another texture's page, and
 * maps picture texels to GL coordinates. A texture that uploads owns its GL name and counts its
 * bytes; a packed one has no name of its own and keeps its page alive by reference. The GL calls
 * need a current context, and upload and setFilter leave their texture bound.
 */
#include "render/Texture2D.h"

#include "render/GLHeaders.h"
#include "render/Image.h"
#include "render/PixelOps.h"

#include <vector>

namespace qe {

namespace {
int64_t liveBytes = 0;
}

int64_t Texture2D::totalBytes()
{
    return liveBytes;
}

Texture2D::~Texture2D()
{
    // A packed picture has name 0, so it neither deletes the page's GL texture nor subtracts bytes
    // it never added.
    if (name_) {
        glDeleteTextures(1, &name_);
        liveBytes -= static_cast<int64_t>(bytes_);
    }
}

bool Texture2D::init(const Image& image)
{
    std::vector<uint8_t> pixels = image.pixels();
    premultiply(pixels);
    if (!upload(image.width(), image.height(), pixels.data())) {
        return false;
    }
    opaque_ = image.isOpaque();
    content_ = opaqueBounds(image);
    return true;
}

bool Texture2D::initPremultiplied(int width, int height, const uint8_t* pixels)
{
    if (!upload(width, height, pixels)) {
        return false;
    }
    content_ = Rect(0, 0, float(width), float(height));
    return true;
}

bool Texture2D::initEmpty(int width, int height)
{
    return initPremultiplied(width, height, nullptr);
}

bool Texture2D::initInPage(Texture2D* page, int x, int y, int width, int height, const Rect& content, bool opaque)
{
    if (!page || width <= 0 || height <= 0) {
        return false;
    }
    page_ = page;
    width_ = width;
    height_ = height;
    storeWidth_ = page->storeWidth_;
    storeHeight_ = page->storeHeight_;
    storeX_ = x;
    storeY_ = y;
    content_ = content;
    opaque_ = opaque;
    return true;
}

bool Texture2D::upload(int width, int height, const uint8_t* pixels)
{
    // A texture that already has a GL name is refused, so its storage is allocated once only.
    if (width <= 0 || height <= 0 || name_) {
        return false;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        return false;
    }
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setFilter(GL_LINEAR);
    width_ = storeWidth_ = width;
    height_ = storeHeight_ = height;
    bytes_ = static_cast<size_t>(width) * height * 4;
    liveBytes += static_cast<int64_t>(bytes_);
    return true;
}

void Texture2D::standFor(int width, int height)
{
    if (width <= 0 || height <= 0 || width_ <= 0 || height_ <= 0) {
        return;
    }
    // A twin 50 texels wide that stands for 100 grows by 2 and its scale falls to 0.5, so uvAt at
    // x = 100 gives 100 * 0.5 / 50 = 1. The factors must be taken before width_ and height_
    // change.
    const float grow[2] = {float(width) / float(width_), float(height) / float(height_)};
    storeScaleX_ /= grow[0];
    storeScaleY_ /= grow[1];
    content_ = Rect(content_.origin.x * grow[0], content_.origin.y * grow[1], content_.size.width * grow[0],
                    content_.size.height * grow[1]);
    width_ = width;
    height_ = height;
}

unsigned Texture2D::glName() const
{
    return page_ ? page_->glName() : name_;
}

Vec2 Texture2D::uvAt(Vec2 texel) const
{
    // Texel 50 of an unscaled picture stored at x = 11 in a 1024 page gives (11 + 50) / 1024.
    return {(storeX_ + texel.x * storeScaleX_) / float(storeWidth_),
            (storeY_ + texel.y * storeScaleY_) / float(storeHeight_)};
}

void Texture2D::setFilter(int filter)
{
    glBindTexture(GL_TEXTURE_2D, glName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture2D::setAntiAliasTexParameters()
{
    setFilter(GL_LINEAR);
}

void Texture2D::setAliasTexParameters()
{
    setFilter(GL_NEAREST);
}

} // namespace qe
