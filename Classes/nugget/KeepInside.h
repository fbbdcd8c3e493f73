#pragma once
// Keeps physics pieces inside the wall they are pushed about in. A spoon swept wildly, or a piece squeezed
// between the spoon and the wall, can carry a piece through the wall's thin edges; checked every frame, a piece
// whose middle has left the outline is set back inside it, at rest, and takes part again a frame later.

#include "core/Geometry.h"
#include "core/Ref.h"
#include "scene/Node.h"

#include <string>
#include <vector>

class KeepInside
{
public:
    // Watches `pieces` against `outline` (points relative to the anchor point of `wall`, in its own units, as its
    // body has them), checked on `screen` every frame. A returned piece's middle lands `margin` inside the wall.
    void watch(qe::Node* screen, qe::Node* wall, std::vector<qe::Vec2> outline, const std::vector<qe::Node*>& pieces,
               float margin);
    void stop();
    // How many times a piece was set back.
    int returns() const { return returns_; }

    // Whether `p` lies inside the closed `outline`.
    static bool contains(const std::vector<qe::Vec2>& outline, qe::Vec2 p);
    // Where the ray from the outline's middle through `p` leaves the outline, moved `margin` back towards the
    // middle.
    static qe::Vec2 backInside(const std::vector<qe::Vec2>& outline, qe::Vec2 p, float margin);

private:
    void check();
    void setBack(qe::Node* piece, qe::Vec2 local);

    qe::Weak<qe::Node> screen_;
    qe::Weak<qe::Node> wall_;
    std::vector<qe::Vec2> outline_;
    std::vector<qe::Weak<qe::Node>> pieces_;
    std::vector<qe::Weak<qe::Node>> resting_;
    float margin_ = 0;
    std::string key_;
    int returns_ = 0;
};
