/*
 * Draws its children clipped to the shape of a stencil node. The stencil is held apart from the
 * children, so this class forwards the enter and exit events and the drawing that a child would
 * get from Node. In visit the renderer calls must keep their order: stencil, content, end.
 */
#include "render/ClippingNode.h"

#include "render/Renderer.h"

namespace qe {

ClippingNode* ClippingNode::create()
{
    return qe::create<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    return qe::create<ClippingNode>(stencil);
}

ClippingNode::~ClippingNode() = default;

bool ClippingNode::init()
{
    return Node::init();
}

bool ClippingNode::init(Node* stencil)
{
    setStencil(stencil);
    return Node::init();
}

void ClippingNode::setStencil(Node* stencil)
{
    if (stencil_ == stencil) {
        return;
    }
    // Keeps the old stencil alive for the exit calls below.
    Ref<Node> old = stencil_;
    stencil_ = stencil;
    // When this node is not running, a new stencil gets its enter calls later, from onEnter.
    if (isRunning()) {
        if (old) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (stencil_) {
            stencil_->onEnter();
            stencil_->onEnterTransitionDidFinish();
        }
    }
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty)
{
    if (!visible_) {
        return;
    }
    if (!stencil_ || !stencil_->isVisible()) {
        // Nothing marks the stencil: a plain clip shows nothing, an inverted one shows everything.
        if (!inverted_) {
            return;
        }
        Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    const Mat4 world = parentTransform * nodeToParentTransform();
    renderer.beginClipStencil(alphaThreshold_, inverted_);
    // The stencil is placed like a child, and passing true makes it treat its parent's transform
    // as changed.
    stencil_->visit(renderer, world, true);
    renderer.beginClipContent();
    Node::visit(renderer, parentTransform, parentDirty);
    renderer.endClip();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_) {
        stencil_->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (stencil_) {
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart()
{
    Node::onExitTransitionDidStart();
    if (stencil_) {
        stencil_->onExitTransitionDidStart();
    }
}

void ClippingNode::onExit()
{
    // The stencil leaves first, the reverse of onEnter.
    if (stencil_) {
        stencil_->onExit();
    }
    Node::onExit();
}

} // namespace qe
