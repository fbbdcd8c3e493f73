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

// Straight RGBA rows of `width` x `height` shrunk to `toWidth` x `toHeight` (no larger): each pixel is the average
// of the area it covers, weighted by alpha, so transparent pixels darken no edge.
std::vector<uint8_t> reduce(const std::vector<uint8_t>& rgba, int width, int height, int toWidth, int toHeight);

// The box of pixels whose alpha is not 0, with (0, 0) at the top left; an empty rect when there is none.
Rect opaqueBounds(const Image& image);

} // namespace qe
