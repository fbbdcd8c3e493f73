/*
 * Declares timed actions that follow one pattern: init stores the goal, startWithTarget reads the
 * node's present value, and update blends between the two. The start fields are therefore
 * meaningful only after a start, while clone passes on just the goal, so a copy is independent of
 * any node.
 */
#pragma once
// Turning, scaling and skewing over time. Angles are clockwise degrees.

#include "action/Action.h"

namespace qe {

// Turns to an angle the shorter way round.
class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;
    RotateTo* reverse() const override;

private:
    float end_ = 0;
    float start_ = 0;
    // Signed change from start_, at most 180 either way once started.
    float turn_ = 0;
};

// Turns by a signed amount, counting whole turns, from whatever angle the node has at the start.
class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float turn_ = 0;
    float start_ = 0;
};

class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override;

protected:
    // Open to ScaleBy, which rewrites the end values at each start.
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Scales by a factor of the scale at the start.
class ScaleBy : public ScaleTo
{
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    // Factors as given, kept apart from endX_ and endY_ so that clone and reverse do not see
    // computed scales. 1 means no change.
    float byX_ = 1, byY_ = 1;
};

class SkewTo : public ActionInterval
{
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool init(float duration, float skewX, float skewY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    SkewTo* clone() const override;
    SkewTo* reverse() const override;

protected:
    float endX_ = 0, endY_ = 0;
    float startX_ = 0, startY_ = 0;
};

// Adds its amounts to the skew found at the start; stepping is inherited from SkewTo.
class SkewBy : public SkewTo
{
public:
    static SkewBy* create(float duration, float skewX, float skewY);
    void startWithTarget(Node* target) override;
    SkewBy* clone() const override;
    SkewBy* reverse() const override;

private:
    // Amounts as given; 0 means no change.
    float byX_ = 0, byY_ = 0;
};

} // namespace qe
