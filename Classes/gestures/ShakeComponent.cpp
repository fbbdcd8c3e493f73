/*
 * Reports shaking from accelerometer samples, and lets a tap stand in for a shake. Both paths send
 * shakeStart with a vector; the tap also disables the component, after which samples are ignored.
 */
#include "ShakeComponent.h"

#include "components/TouchNodeComponent.h"

#include <glm/geometric.hpp>

const std::string ShakeComponent::shakeStart = "shakeStart";
const std::string ShakeComponent::shakeStop = "shakeStop";

namespace {
const ClassRegistration<ShakeComponent> registration{"ShakeComponent"};
// Squared distance between samples above which the device counts as shaken.
constexpr double kShakeDistance2 = 0.6;
} // namespace

bool ShakeComponent::init()
{
    if (!AccleComponent::init()) {
        return false;
    }
    TouchNodeComponent* tap = TouchNodeComponent::create();
    if (!tap) {
        return false;
    }
    tap->setSwallowTouches(false);
    tap->addListners(ComponentTouchEnd, [this](ZRComponent* from, OperateListner*) { tappedOnce(from); });
    addComponent(tap);
    return true;
}

void ShakeComponent::tappedOnce(ZRComponent* tap)
{
    tap->setEnabled(false);
    dispatcherEventWithData(shakeStart, DynAny(lastShake_));
    setEnabled(false);
}

void ShakeComponent::dispatcherAccelEvent(qe::Acceleration* sample, qe::Event*)
{
    if (!isEnabled() || !owner()) {
        return;
    }
    const qe::Vec3 now(float(sample->x), float(sample->y), float(sample->z));
    // The first sample only sets the reference, as there is nothing to compare it with.
    if (firstSample_) {
        lastShake_ = now;
        firstSample_ = false;
        return;
    }
    const qe::Vec3 d = now - lastShake_;
    const float distance2 = glm::dot(d, d);
    // The reference moves only on a shake, so slow changes add up: x going from 0 to 0.3 gives
    // 0.09 and sends shakeStop, then 0.8 gives 0.64 and sends shakeStart.
    if (static_cast<double>(distance2) > kShakeDistance2) {
        lastShake_ = now;
        dispatcherEventWithData(shakeStart, DynAny(now));
    } else {
        dispatcherEvent(shakeStop);
    }
}
