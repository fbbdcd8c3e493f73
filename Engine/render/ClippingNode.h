#pragma once
// Shows its children only where its stencil node draws (or, inverted, only where it doesn't). The stencil is
// drawn into the stencil buffer with this node's transform; fragments whose alpha is at most the threshold don't
// count, so a picture can clip to its own shape. The default threshold 1 counts whole quads. Clips nest and work
// inside render targets and grid nodes.

#include "core/Ref.h"
#include "scene/Node.h"

namespace qe {

class ClippingNode : public Node
{
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init();
    bool init(Node* stencil);
    const char* className() const override { return "ClippingNode"; }

    Node* stencil() const { return stencil_; }
    void setStencil(Node* stencil);
    float alphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty) override;
    // The stencil enters and leaves with this node.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace qe
