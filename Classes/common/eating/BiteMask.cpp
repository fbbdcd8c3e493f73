/*
 * Keeps a texture of the bites and extends it as bites arrive. bake() compares the sorted children
 * and the cover with what the texture was made from, then returns at once, adds the new bites or
 * starts again from a cleared texture. visit() draws that texture alone, so a bite shows only
 * after a bake.
 */
#include "eating/BiteMask.h"

#include "render/Renderer.h"
#include "render/Sprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

// Removing or inserting a bite before the last baked one moves that one out of its slot, which the
// comparison catches. With 5 baked, index 4 must still hold the same node.
bool BiteMask::bakedStillFirst() const
{
    const auto& bites = children();
    return bakedCount_ == 0 || (bites.size() >= bakedCount_ && bites[bakedCount_ - 1].get() == lastBaked_.get());
}

void BiteMask::bake(qe::Renderer& renderer, const qe::Rect& cover, float alphaThreshold)
{
    // Sorted first, because the baked bites are recognised by their index.
    sortChildren();
    const auto& bites = children();
    const bool sameCover = baked_ && cover == cover_;
    if (sameCover && bakedStillFirst() && bites.size() == bakedCount_) {
        return;
    }
    // Dropping the texture makes visit() draw nothing and the next bake with bites build a new
    // one.
    if (bites.empty() || cover.size.width < 1 || cover.size.height < 1) {
        baked_ = nullptr;
        bakedCount_ = 0;
        return;
    }
    size_t from = bakedCount_;
    // With 5 bites baked and 7 present under the same cover, drawing starts at index 5; a changed
    // cover or order starts at 0.
    if (!sameCover || !bakedStillFirst()) {
        from = 0;
        if (!sameCover) {
            // Rounded up to whole pixels that still span the cover: a width of 100.2 becomes 101.
            const float width = std::ceil(cover.size.width), height = std::ceil(cover.size.height);
            baked_ = qe::RenderTexture::create(static_cast<int>(width), static_cast<int>(height));
            fill_ = qe::LayerColor::create(qe::Color4B(255, 255, 255, 255), width, height);
            cover_ = cover;
        }
        if (!baked_) {
            return;
        }
        baked_->beginWithClear(renderer, 0, 0, 0, 0);
    } else {
        baked_->begin(renderer);
    }
    bakeBites(renderer, from, alphaThreshold);
    baked_->end();
    bakedCount_ = bites.size();
    lastBaked_ = bites.back().get();
}

void BiteMask::bakeBites(qe::Renderer& renderer, size_t from, float alphaThreshold)
{
    // The new bites mark the target's stencil as they would mark the clip's; the marks are then filled opaque.
    const qe::Mat4 toTexture = glm::translate(qe::Mat4(1.0f), glm::vec3(-cover_.origin.x, -cover_.origin.y, 0));
    renderer.beginClipStencil(alphaThreshold, false);
    const auto& bites = children();
    for (size_t i = from; i < bites.size(); ++i) {
        bites[i]->visit(renderer, toTexture, true);
    }
    renderer.beginClipContent();
    fill_->visit(renderer, qe::Mat4(1.0f), true);
    renderer.endClip();
}

void BiteMask::visit(qe::Renderer& renderer, const qe::Mat4& parentTransform, bool)
{
    if (!isVisible() || !baked_ || children().empty()) {
        return;
    }
    // Baking moved the cover's origin to the texture's corner; this shift puts it back over the
    // food.
    const qe::Mat4 world = parentTransform * nodeToParentTransform() *
                           glm::translate(qe::Mat4(1.0f), glm::vec3(cover_.origin.x, cover_.origin.y, 0));
    baked_->sprite()->visit(renderer, world, true);
}
