#pragma once
// How the corn screens show a container filling or emptying: a clip shaped like the contents picture, holding a
// movable copy of it. Moving the copy down empties the container, moving it up fills it.
//
//     FillLevelClip heap = FillLevelClip::make(node("bowl_cron"), node("bowl"));
//     heap.content->runAction(MoveBy::create(2.5f, Vec2(0, 15)));

namespace qe {
class ClippingNode;
class Node;
class Sprite;
} // namespace qe

struct FillLevelClip
{
    static constexpr const char* kClipName = "bag_icecream_clip";
    static constexpr float kAlphaThreshold = 0.01f;
    static constexpr int kContentZOrder = 5;

    // A clip in `container` at the inner node's z-order whose stencil is a copy of `inner` at its position; the
    // content copy starts there too. `inner` is hidden. Null members when `inner` shows no picture.
    static FillLevelClip make(qe::Node* inner, qe::Node* container);

    qe::ClippingNode* clip = nullptr;
    qe::Sprite* stencil = nullptr;
    qe::Sprite* content = nullptr;
};
