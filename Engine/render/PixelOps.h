#pragma once
// Pixel arithmetic shared by uploads, read-backs and packing (RGBA, 8 bits a channel).

#include "core/Geometry.h"

#include <cstdint>
#include <vector>

namespace qe {

class Image;

// Straight to premultiplied alpha and back. Unpremultiplying rounds, so a round trip keeps colours at full alpha.
void premultiply(std::vector<uint8_t>& rgba);
void unpremultiply(std::vector<uint8_t>& rgba);

// The box of pixels whose alpha is not 0, with (0, 0) at the top left; an empty rect when there is none.
Rect opaqueBounds(const Image& image);

} // namespace qe
