#pragma once
// What eating pictures share: counting the visible pixels of a rendered picture, rendering nodes into one, and
// the share eaten since the first count.

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/RenderTexture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qe {
class Image;
} // namespace qe

// Pixels that show: alpha above 10 and not pure black.
uint64_t countVisiblePixels(const qe::Image& image);
// The same over RGBA bytes. Premultiplied colours count alike: a channel is 0 premultiplied exactly where it is 0
// straight, once alpha is above 10.
uint64_t countVisiblePixels(const uint8_t* rgba, size_t bytes);

// Renders nodes off screen and counts what shows. The target is kept for the next count of the same size, and only
// the part that the nodes drew into is read back, as GL holds it: the rest is clear and counts nothing.
class PixelCounter
{
public:
    // The nodes in order, each with its own transform, in one RGBA target of `size` (with depth and stencil, so
    // clips show); nothing without GL.
    std::optional<uint64_t> renderAndCount(const std::vector<qe::Node*>& nodes, qe::Size size);

private:
    qe::Ref<qe::RenderTexture> target_;
};

// The first count is the baseline (an empty one counts 1, so the share stays defined); each later count gives the
// share eaten since.
class EatenShare
{
public:
    // The share eaten, or nothing when `count` became the baseline.
    std::optional<float> measure(uint64_t count);
    // 0 until there is a count after the baseline.
    float share() const;
    // The next count is a new baseline.
    void reset() { *this = EatenShare{}; }

    uint64_t total() const { return total_; }
    uint64_t remaining() const { return remaining_; }

private:
    uint64_t total_ = 0;
    uint64_t remaining_ = 0;
    bool measured_ = false;
};
