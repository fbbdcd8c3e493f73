/*
 * Turns rendered pictures into pixel counts, and a series of counts into the share eaten.
 * PixelCounter draws nodes into a target it keeps between calls, reads back the drawn part and
 * passes the bytes to the same counter that serves images. EatenShare depends on the order of
 * counts: the first one fixes the total, and later ones are compared with it.
 */
#include "eating/EatenShare.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/Director.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint8_t kMinAlpha = 10;
} // namespace

uint64_t countVisiblePixels(const qe::Image& image)
{
    return countVisiblePixels(image.pixels().data(), image.pixels().size());
}

uint64_t countVisiblePixels(const uint8_t* rgba, size_t bytes)
{
    const uint8_t* p = rgba;
    const uint8_t* end = p + bytes;
    uint64_t count = 0;
    // Steps by whole RGBA pixels, so the length has to be a multiple of four.
    for (; p < end; p += 4) {
        count += (p[3] > kMinAlpha) & ((p[0] | p[1] | p[2]) != 0);
    }
    return count;
}

std::optional<uint64_t> PixelCounter::renderAndCount(const std::vector<qe::Node*>& nodes, qe::Size size)
{
    qe::Renderer* renderer = qe::Director::getInstance()->renderer();
    if (!renderer) {
        return std::nullopt;
    }
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    // Compared in whole pixels: a size of 100.5 makes a target of 100 and matches it again on the
    // next call.
    if (!target_ || target_->contentSize() != qe::Size(float(width), float(height))) {
        target_ = qe::RenderTexture::create(width, height);
    }
    if (!target_) {
        return std::nullopt;
    }
    target_->beginWithClear(*renderer, 0, 0, 0, 0);
    for (qe::Node* node : nodes) {
        target_->visitNode(*renderer, node);
    }
    const qe::Rect drawn = renderer->drawnInTarget();
    target_->end();
    // A pixel is drawn where its centre lies inside the geometry: a margin of one keeps rounding on the safe side.
    const int left = std::max(0, static_cast<int>(std::floor(drawn.origin.x)) - 1);
    const int bottom = std::max(0, static_cast<int>(std::floor(drawn.origin.y)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(drawn.origin.x + drawn.size.width)) + 1);
    const int top = std::min(height, static_cast<int>(std::ceil(drawn.origin.y + drawn.size.height)) + 1);
    // The margin gives even an empty rect some width, so the drawn size has to be tested as well.
    if (drawn.size.width <= 0 || drawn.size.height <= 0 || right <= left || top <= bottom) {
        return 0;
    }
    const std::vector<uint8_t> pixels = target_->readPixels(left, bottom, right - left, top - bottom);
    return countVisiblePixels(pixels.data(), pixels.size());
}

std::optional<float> EatenShare::measure(uint64_t count)
{
    if (total_ == 0) {
        total_ = count == 0 ? 1 : count;
        return std::nullopt;
    }
    remaining_ = count;
    // Tells a count of 0, where all is eaten, from no count yet.
    measured_ = true;
    return share();
}

float EatenShare::share() const
{
    if (!measured_) {
        return 0;
    }
    // With a baseline of 200, a count of 50 gives 1 - 50/200 = 0.75.
    return static_cast<float>(1.0 - static_cast<double>(remaining_) / static_cast<double>(total_));
}
