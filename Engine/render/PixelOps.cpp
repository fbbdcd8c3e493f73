#include "render/PixelOps.h"

#include "render/Image.h"

#include <algorithm>

namespace qe {

void premultiply(std::vector<uint8_t>& rgba)
{
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) {
            continue;
        }
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

void unpremultiply(std::vector<uint8_t>& rgba)
{
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) {
            continue;
        }
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255 + a / 2) / a));
        }
    }
}

Rect opaqueBounds(const Image& image)
{
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.alphaAt(x, y) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return Rect();
    }
    return Rect(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
}

} // namespace qe
