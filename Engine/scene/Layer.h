#pragma once
// A layer fills the visible area: it has the visible size and anchor (0.5, 0.5), which its positioning ignores.
// A colour layer paints its box in one colour and opacity.

#include "scene/Node.h"

namespace qe {

class Layer : public Node
{
public:
    static Layer* create();
    bool init();
    const char* className() const override { return "Layer"; }

protected:
    Layer() = default;
    ~Layer() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);
};

class LayerColor : public Layer
{
public:
    // The visible size by default.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);
    const char* className() const override { return "LayerColor"; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    LayerColor() = default;
    ~LayerColor() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);
};

} // namespace qe
