/*
 * Builds a framebuffer that draws into a texture, with depth and stencil storage beside it.
 * Creating first releases what an earlier call made, so the same object can be made again at
 * another size. The caller's framebuffer binding is restored whether or not the build succeeds.
 */
#include "render/OffscreenBuffer.h"

#include "core/Log.h"
#include "render/Framebuffer.h"
#include "render/GLHeaders.h"
#include "render/Texture2D.h"

#include <cstring>

namespace qe {

namespace {
bool hasExtension(const char* name)
{
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // A null extension string counts as the extension being absent.
    return all && std::strstr(all, name);
}
} // namespace

OffscreenBuffer::~OffscreenBuffer()
{
    release();
}

void OffscreenBuffer::release()
{
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (depthStencil_) {
        glDeleteRenderbuffers(1, &depthStencil_);
    }
    if (stencil_) {
        glDeleteRenderbuffers(1, &stencil_);
    }
    // Zeroed names make a second release harmless, as when the destructor runs after a failed
    // create.
    framebuffer_ = depthStencil_ = stencil_ = 0;
    texture_ = nullptr;
}

bool OffscreenBuffer::create(int width, int height)
{
    release();
    texture_ = qe::create<Texture2D>();
    if (!texture_->initEmpty(width, height)) {
        log("render: no {}x{} texture to draw into", width, height);
        texture_ = nullptr;
        return false;
    }
    width_ = width;
    height_ = height;
    const unsigned previous = boundFramebuffer();
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    // With packed storage one renderbuffer serves both attachment points and stencil_ stays 0.
    // Otherwise depth and stencil each get their own renderbuffer.
    if (hasExtension("GL_OES_packed_depth_stencil")) {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // Only colour is cleared, to transparent; depth and stencil are left for whoever draws.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Restored before the release below, because deleting a bound framebuffer would switch the
    // binding to 0.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) {
        log("render: a {}x{} framebuffer is not complete", width, height);
        release();
    }
    return complete;
}

} // namespace qe
