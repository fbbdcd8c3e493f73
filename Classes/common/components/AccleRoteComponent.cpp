/*
 * Turns each filtered tilt sample into an angle, sets it on the owner, and then lets roteTowards
 * correct it to the allowed range and choose the event. The last END or BACK is remembered, and it
 * decides how the next angle is treated.
 */
#include "components/AccleRoteComponent.h"

namespace {
const ClassRegistration<AccleRoteComponent> registration{"AccleRoteComponent"};
} // namespace

AccleRoteComponent::AccleRoteComponent()
{
    magnification_ = kTiltMagnification;
}

void AccleRoteComponent::dispatcherAccelEvent(qe::Acceleration* sample, qe::Event*)
{
    if (!isEnabled() || !owner()) {
        return;
    }
    // Taken once and kept, so later turns of the owner do not shift the zero point.
    if (startRote_ == kNoStart) {
        startRote_ = owner()->rotation();
    }
    direction_ = endRote_ >= startRote_ ? 1 : 0;
    // With start 0 and magnification 90, a sample x of -0.5 gives -45 degrees.
    dispatcherRote(float(double(startRote_) + sample->x * double(magnification_)));
}

void AccleRoteComponent::dispatcherRote(float angle)
{
    qe::Node* node = owner();
    const float previous = node ? node->rotation() : angle;
    if (node) {
        node->setRotation(angle);
    }
    roteTowards(angle, previous, direction_ == 1);
}

void AccleRoteComponent::roteTowards(float angle, float previous, bool up)
{
    // Measured the way the end lies, so both directions read alike.
    const float sign = up ? 1.0f : -1.0f;
    // With start 0 and end -55, an angle of -60 gives fromStart 60 and toEnd -5, so the owner is
    // set back to -55.
    const float fromStart = (angle - startRote_) * sign, toEnd = (endRote_ - angle) * sign;
    qe::Node* node = owner();
    auto turnTo = [node](float degrees) {
        if (node) {
            node->setRotation(degrees);
        }
    };
    if (fromStart < 0) {
        turnTo(startRote_);
    } else if (toEnd <= 0) {
        turnTo(endRote_);
        if (lastEvent_ == ACCLE_ROTE_END) {
            dispatcherEvent(ACCLE_ROTE_NULL);
        } else {
            lastEvent_ = ACCLE_ROTE_END;
            dispatcherEvent(ACCLE_ROTE_END);
        }
    } else if (lastEvent_ != ACCLE_ROTE_END) {
        dispatcherEvent(ACCLE_ROTE_NULL);
    } else if (toEnd >= backThreshold_) {
        lastEvent_ = ACCLE_ROTE_BACK;
        dispatcherEvent(ACCLE_ROTE_BACK);
    } else {
        turnTo(previous);
    }
}
