#pragma once
// Reading a framebuffer back into a picture (render/ sources only).

namespace qe {

class Image;

// The framebuffer's pixels from (0, 0), upright (GL keeps rows bottom first) and with straight alpha.
Image* readFramebuffer(unsigned framebuffer, int width, int height);

// The framebuffer bound now.
unsigned boundFramebuffer();

} // namespace qe
