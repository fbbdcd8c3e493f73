/*
 * Computes the node's position on an ellipse afresh from the elapsed share of the action, so no
 * error builds up over repeats. Copies and reversals are new actions built from the stored config.
 */
#include "effects/MoveOvalBy.h"

#include "scene/Node.h"

#include <cmath>

namespace {
// A full turn, as the motion has always taken it.
constexpr float kTurn = 6.2831852f;
} // namespace

MoveOvalBy* MoveOvalBy::create(float duration, const OvalConfig& config)
{
    return qe::create<MoveOvalBy>(duration, config);
}

bool MoveOvalBy::init(float duration, const OvalConfig& config)
{
    config_ = config;
    return initWithDuration(duration);
}

void MoveOvalBy::update(float t)
{
    if (!target_) {
        return;
    }
    // Both directions start and end at angle 0, centre.x + a. At t = 0.25 the node is at centre.y
    // + b anticlockwise and at centre.y - b the other way.
    float u = config_.anticlockwise ? t : 1 - t;
    target_->setPosition(config_.centre.x + config_.a * std::cos(kTurn * u),
                         config_.centre.y + config_.b * std::sin(kTurn * u));
    // Exactly half still counts as the first half.
    int z = t <= 0.5f ? config_.zOrderFirst : config_.zOrderSecond;
    if (target_->localZOrder() != z) {
        target_->setLocalZOrder(z);
    }
}

MoveOvalBy* MoveOvalBy::clone() const
{
    return create(duration_, config_);
}

MoveOvalBy* MoveOvalBy::reverse() const
{
    OvalConfig config = config_;
    config.anticlockwise = !config.anticlockwise;
    return create(duration_, config);
}
