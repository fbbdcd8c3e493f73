#pragma once
// The bites of an eating picture, as the stencil of its clip. The bites stay children of this layer, but they
// are drawn once, into a texture the size of the food, and the clip draws that texture: a meal of hundreds of
// bites costs one quad a frame and a measurement, and each new bite is drawn once. The texture is opaque exactly
// where some bite is above the clip's alpha threshold, so overlapping bites cut what each would cut alone.

#include "core/Ref.h"
#include "render/RenderTexture.h"
#include "scene/Layer.h"

class BiteMask : public qe::Layer
{
public:
    static BiteMask* create() { return qe::create<BiteMask>(); }
    const char* className() const override { return "BiteMask"; }

    // Brings the texture up to date with the bites, over `cover` (this layer's space: where the food is).
    // Must run outside any clip's stencil, so before the clip is visited.
    void bake(qe::Renderer& renderer, const qe::Rect& cover, float alphaThreshold);

    // Draws the baked bites.
    void visit(qe::Renderer& renderer, const qe::Mat4& parentTransform, bool parentDirty) override;

protected:
    BiteMask() = default;
    ~BiteMask() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    // True when the bites baked so far are still the first children, in order.
    bool bakedStillFirst() const;

    // Marks the bites from `from` on into the texture.
    void bakeBites(qe::Renderer& renderer, size_t from, float alphaThreshold);

    qe::Ref<qe::RenderTexture> baked_;
    qe::Ref<qe::LayerColor> fill_;
    qe::Rect cover_;
    size_t bakedCount_ = 0;
    qe::Weak<qe::Node> lastBaked_;
};
