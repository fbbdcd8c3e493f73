#pragma once
// Reading a framebuffer back into a picture (render/ sources only).

#include <cstdint>
#include <vector>

namespace qe {

class Image;

// The framebuffer's pixels of the box from (x, y), upright (GL keeps rows bottom first) and with straight alpha.
Image* readFramebuffer(unsigned framebuffer, int x, int y, int width, int height);

// The same box as GL keeps it: premultiplied, rows bottom first; empty for an empty box.
std::vector<uint8_t> readFramebufferPixels(unsigned framebuffer, int x, int y, int width, int height);

// The framebuffer bound now.
unsigned boundFramebuffer();

} // namespace qe
