#include "eating/EatenShare.h"

#include "core/Ref.h"
#include "render/Image.h"
#include "scene/Director.h"

namespace {
constexpr uint8_t kMinAlpha = 10;
} // namespace

uint64_t countVisiblePixels(const qe::Image& image)
{
    const uint8_t* p = image.pixels().data();
    const uint8_t* end = p + image.pixels().size();
    uint64_t count = 0;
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
    target_->end();
    qe::Ref<qe::Image> image = target_->newImage();
    if (!image) {
        return std::nullopt;
    }
    return countVisiblePixels(*image);
}

std::optional<float> EatenShare::measure(uint64_t count)
{
    if (total_ == 0) {
        total_ = count == 0 ? 1 : count;
        return std::nullopt;
    }
    remaining_ = count;
    measured_ = true;
    return share();
}

float EatenShare::share() const
{
    if (!measured_) {
        return 0;
    }
    return static_cast<float>(1.0 - static_cast<double>(remaining_) / static_cast<double>(total_));
}
