#include "stage/KeyFrame.h"

#include "scene/Node.h"
#include "stage/NodePicture.h"

#include <cmath>

namespace qe {

namespace {

float mix(float a, float b, float t)
{
    return a + (b - a) * t;
}
Vec2 mix(Vec2 a, Vec2 b, float t)
{
    return a + (b - a) * t;
}
uint8_t mix(uint8_t a, uint8_t b, float t)
{
    return static_cast<uint8_t>(std::lround(mix(float(a), float(b), t)));
}

} // namespace

bool KeyFrame::init(KeyKind kind, int frameIndex)
{
    kind_ = kind;
    index_ = frameIndex;
    return true;
}

void KeyFrame::apply(float progress, const KeyFrame* next) const
{
    Node* node = node_.get();
    if (!node) {
        return;
    }
    float t = next ? ease(easing_, progress) : 0.0f;
    const KeyFrame& to = next ? *next : *this;
    switch (kind_) {
    case KeyKind::Position:
        node->setPosition(mix(vector_, to.vector_, t));
        break;
    case KeyKind::Scale: {
        Vec2 s = mix(vector_, to.vector_, t);
        node->setScale(s.x, s.y);
        break;
    }
    case KeyKind::Rotation:
        node->setRotation(mix(number_, to.number_, t));
        break;
    case KeyKind::Skew: {
        Vec2 s = mix(vector_, to.vector_, t);
        node->setRotationSkewX(s.x);
        node->setRotationSkewY(s.y);
        break;
    }
    case KeyKind::Opacity:
        node->setOpacity(mix(static_cast<uint8_t>(number_), static_cast<uint8_t>(to.number_), t));
        break;
    case KeyKind::Color:
        node->setColor({mix(color_.r, to.color_.r, t), mix(color_.g, to.color_.g, t), mix(color_.b, to.color_.b, t)});
        break;
    case KeyKind::Visible:
        node->setVisible(flag_);
        break;
    case KeyKind::Picture:
        setNodePicture(node, picture_);
        break;
    case KeyKind::Z:
        // Reordering counts as a new arrival, so only a change of z touches the node.
        if (node->localZOrder() != static_cast<int>(number_)) {
            node->setLocalZOrder(static_cast<int>(number_));
        }
        break;
    }
}

} // namespace qe
