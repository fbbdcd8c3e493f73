#pragma once
// Moves along a line, in jumps or along a cubic Bezier curve. The "By" moves apply their progress relative to
// where the node is, so moves that run at once on one node add up. A "To" move aims at its end from where the
// node is when it starts, and puts the node exactly there when it ends.

#include "action/Action.h"
#include "core/Geometry.h"

namespace qe {

class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    // Places the node at `start_ + offset`, carrying along whatever else moved it since the last step.
    void moveTo(Vec2 offset);
    Vec2 delta_{0, 0};
    Vec2 start_{0, 0};
    Vec2 previous_{0, 0};
};

class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 end_{0, 0};
};

// `jumps` hops of `height` while travelling by `delta`.
class JumpBy : public ActionInterval
{
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 delta_{0, 0};
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_{0, 0};
    Vec2 previous_{0, 0};
};

class JumpTo : public JumpBy
{
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;
    JumpBy* reverse() const override;

private:
    Vec2 end_{0, 0};
};

// A cubic curve: two control points and an end.
struct BezierConfig
{
    Vec2 controlPoint1{0, 0};
    Vec2 controlPoint2{0, 0};
    Vec2 endPosition{0, 0};
};

// The curve's points are relative to where the node starts.
class BezierBy : public ActionInterval
{
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    BezierConfig config_;
    // The relative curve in use.
    BezierConfig relative_;
    Vec2 start_{0, 0};
    Vec2 previous_{0, 0};
};

// The curve's points are in the parent's space.
class BezierTo : public BezierBy
{
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;
    BezierBy* reverse() const override;
};

} // namespace qe
