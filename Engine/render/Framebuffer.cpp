/*
 * Copies a box of pixels out of a framebuffer, either raw or as a picture with straight alpha and
 * the top row first. The caller's framebuffer binding is put back afterwards, so a read can happen
 * between draws.
 */
#include "render/Framebuffer.h"

#include "core/Object.h"
#include "render/GLHeaders.h"
#include "render/Image.h"
#include "render/PixelOps.h"

namespace qe {

unsigned boundFramebuffer()
{
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    return static_cast<unsigned>(bound);
}

std::vector<uint8_t> readFramebufferPixels(unsigned framebuffer, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return {};
    }
    const unsigned previous = boundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    // Rows are packed without padding, which the buffer size of width * height * 4 relies on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return pixels;
}

Image* readFramebuffer(unsigned framebuffer, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    std::vector<uint8_t> pixels = readFramebufferPixels(framebuffer, x, y, width, height);
    unpremultiply(pixels);
    Image* image = create<Image>(width, height, std::move(pixels));
    if (image) {
        // The first row read is the bottom one, while Image keeps the top row first.
        image->flipVertically();
    }
    return image;
}

} // namespace qe
