#pragma once
// Opacity, tint and blinking over time.

#include "action/Action.h"
#include "core/Geometry.h"

namespace qe {

// From the opacity the node has when the fade starts.
class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;
    FadeTo* reverse() const override;

protected:
    uint8_t end_ = 255;
    uint8_t start_ = 255;
};

// To full opacity, from the present one.
class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval
{
public:
    static TintTo* create(float duration, Color3B color);
    bool init(float duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;
    TintTo* reverse() const override;

private:
    Color3B end_;
    Color3B start_;
};

// Adds signed amounts to each channel.
class TintBy : public ActionInterval
{
public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool init(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    int16_t delta_[3] = {0, 0, 0};
    Color3B start_;
};

// Shows and hides the node `times` times; it ends as visible as it began.
class Blink : public ActionInterval
{
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int times_ = 1;
    bool wasVisible_ = true;
};

} // namespace qe
