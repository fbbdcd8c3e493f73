#pragma once
// One key of a scene file's timeline: at frame `frameIndex()`, property `kind()` of node `node()` has this value.
// Keys also serve as stored poses: game code reads their values and applies them (progress 0) at will.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "stage/Easing.h"

#include <string>

namespace qe {

class Node;

enum class KeyKind
{
    Position,
    Scale,
    Rotation,
    Skew,
    Opacity,
    Visible,
    Picture,
    Color,
    Z
};

class KeyFrame : public Object
{
public:
    bool init(KeyKind kind, int frameIndex);
    KeyKind kind() const { return kind_; }
    int frameIndex() const { return index_; }
    // The node the key moves; none once detached (or when the node is gone).
    Node* node() const { return node_.get(); }
    void setNode(Node* node) { node_ = node; }
    // The curve on the way from this key to the next.
    Easing easing() const { return easing_; }
    void setEasing(Easing easing) { easing_ = easing; }

    // The stored value. Position, scale and skew (x, y; skew turns the x and y axes separately, clockwise, and
    // equals a rotation when both are the same) use `vector`; rotation, opacity and z use `number`.
    Vec2 vector() const { return vector_; }
    void setVector(Vec2 v) { vector_ = v; }
    float number() const { return number_; }
    void setNumber(float n) { number_ = n; }
    bool flag() const { return flag_; }
    void setFlag(bool f) { flag_ = f; }
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& p) { picture_ = p; }
    Color3B color() const { return color_; }
    void setColor(Color3B c) { color_ = c; }

    // Puts the node at this key's value, or, with `next`, `progress` (0..1, before easing) of the way towards it.
    // Visibility, picture and z hold this key's value until the next key.
    void apply(float progress, const KeyFrame* next = nullptr) const;

private:
    KeyKind kind_ = KeyKind::Position;
    int index_ = 0;
    Weak<Node> node_;
    Easing easing_ = Easing::Linear;
    Vec2 vector_{0, 0};
    float number_ = 0;
    bool flag_ = true;
    std::string picture_;
    Color3B color_{};
};

} // namespace qe
