/*
 * Shrinks pictures by averaging areas, converts between straight and premultiplied alpha in place,
 * and finds the box of visible pixels. The shrinking runs in two passes over precomputed spans,
 * first along rows into a float buffer and then down its columns, which costs far less than
 * summing a whole rectangle for each target pixel.
 */
#include "render/PixelOps.h"

#include "render/Image.h"

#include <algorithm>
#include <cmath>

namespace qe {

namespace {

// The source pixels one target pixel covers along a line, with the share of each.
struct Span
{
    int first = 0;
    std::vector<float> shares;
};

// Shrinking 5 pixels to 2 gives a step of 2.5: the first span takes pixels 0, 1, 2 with shares
// 0.4, 0.4, 0.2, the second pixels 2, 3, 4 with 0.2, 0.4, 0.4. The shares of a span add up to 1.
std::vector<Span> spansOf(int from, int to)
{
    const double step = double(from) / to;
    std::vector<Span> spans(static_cast<size_t>(to));
    for (int t = 0; t < to; ++t) {
        const double begin = t * step, end = (t + 1) * step;
        Span& span = spans[static_cast<size_t>(t)];
        span.first = static_cast<int>(begin);
        // A span ending exactly on a pixel's edge leaves the next pixel out; the cap keeps a
        // rounded-up end from reaching past the line.
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = span.first; s <= last; ++s) {
            span.shares.push_back(static_cast<float>((std::min(end, s + 1.0) - std::max(begin, double(s))) / step));
        }
    }
    return spans;
}

} // namespace

// Expects positive sizes and at least `width` x `height` x 4 bytes; neither is checked.
std::vector<uint8_t> reduce(const std::vector<uint8_t>& rgba, int width, int height, int toWidth, int toHeight)
{
    // Premultiplied while averaging; across first, then down.
    std::vector<float> across(static_cast<size_t>(toWidth) * height * 4);
    const std::vector<Span> columns = spansOf(width, toWidth);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = &rgba[static_cast<size_t>(y) * width * 4];
        float* out = &across[static_cast<size_t>(y) * toWidth * 4];
        for (int x = 0; x < toWidth; ++x) {
            const Span& span = columns[static_cast<size_t>(x)];
            for (size_t i = 0; i < span.shares.size(); ++i) {
                const uint8_t* pixel = row + (span.first + i) * 4;
                const float alpha = pixel[3] * span.shares[i];
                for (int c = 0; c < 3; ++c) {
                    out[x * 4 + c] += pixel[c] * alpha;
                }
                out[x * 4 + 3] += alpha;
            }
        }
    }
    std::vector<uint8_t> reduced(static_cast<size_t>(toWidth) * toHeight * 4);
    const std::vector<Span> rows = spansOf(height, toHeight);
    for (int y = 0; y < toHeight; ++y) {
        const Span& span = rows[static_cast<size_t>(y)];
        for (int x = 0; x < toWidth; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (size_t i = 0; i < span.shares.size(); ++i) {
                // The buffer between the passes is already `toWidth` wide but still has the
                // source's height.
                const float* pixel = &across[((span.first + i) * toWidth + x) * 4];
                for (int c = 0; c < 4; ++c) {
                    sum[c] += pixel[c] * span.shares[i];
                }
            }
            uint8_t* out = &reduced[(static_cast<size_t>(y) * toWidth + x) * 4];
            out[3] = static_cast<uint8_t>(std::lround(std::min(255.0f, sum[3])));
            for (int c = 0; c < 3; ++c) {
                // Dividing by the summed alpha makes the colour straight again: opaque red
                // averaged with a clear pixel has sums 32512.5 and 127.5, so red stays 255 while
                // alpha becomes 128. A sum of 0 would divide by zero.
                out[c] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(std::min(255.0f, sum[c] / sum[3]))) : 0;
            }
        }
    }
    return reduced;
}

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
            // Colour under zero alpha is gone and becomes 0. The cap catches colours above their
            // alpha, which would overflow a byte. Low alpha loses precision: 100 at alpha 50 is
            // stored as 20 and comes back as 102.
            rgba[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255 + a / 2) / a));
        }
    }
}

Rect opaqueBounds(const Image& image)
{
    // The bounds start inside out, so the first visible pixel sets all four, and `maxX` still at
    // -1 means there was none.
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
    // Both maxima are included pixels, hence the 1: a single pixel gives a box of 1 x 1.
    return Rect(float(minX), float(minY), float(maxX - minX + 1), float(maxY - minY + 1));
}

} // namespace qe
