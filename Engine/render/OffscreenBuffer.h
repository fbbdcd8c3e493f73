#pragma once
// A framebuffer drawn into instead of the window: an RGBA 8-bit texture with a 24-bit depth and 8-bit stencil
// buffer, so that clips and bent grids work inside it. Used by render targets and grid nodes.

#include "core/Ref.h"

namespace qe {

class Texture2D;

class OffscreenBuffer
{
public:
    OffscreenBuffer() = default;
    ~OffscreenBuffer();
    OffscreenBuffer(const OffscreenBuffer&) = delete;
    OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

    // (Re)creates the buffer at the size, cleared to transparent; false (with a log line) when GL refuses.
    bool create(int width, int height);
    bool isReady() const { return framebuffer_ != 0; }
    unsigned framebuffer() const { return framebuffer_; }
    Texture2D* texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned depthStencil_ = 0, stencil_ = 0;
    Ref<Texture2D> texture_;
    int width_ = 0, height_ = 0;
};

} // namespace qe
