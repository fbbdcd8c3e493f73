/*
 * Listens to the accelerometer and compares each sample with the last one let through; those that
 * differ enough go to dispatcherAccelEvent, which is empty here for subclasses to override.
 */
#include "components/AccleComponent.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerAcceleration.h"

#include <cmath>

namespace {
const ClassRegistration<AccleComponent> registration{"AccleComponent"};
} // namespace

qe::EventListener* AccleComponent::createLis()
{
    auto* listener = qe::EventListenerAcceleration::create([this](qe::Acceleration* sample, qe::Event* event) {
        // Keeps the component alive until the handler returns, even if handling the sample removes
        // it from its owner.
        qe::Ref<ZRComponent> self(this);
        accelEvent(sample, event);
    });
    eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, pauseNode());
    return listener;
}

void AccleComponent::accelEvent(qe::Acceleration* sample, qe::Event* event)
{
    const qe::Vec3 now(float(sample->x), float(sample->y), float(sample->z));
    const qe::Vec3 d = lastSample_ - now;
    // Dropped samples leave lastSample_ alone, so slow tilts add up: from x 0, a reading of 0.02
    // is dropped, but 0.03 passes if z changed too.
    if (std::abs(d.x) >= changeInterval_.x && std::abs(d.y) >= changeInterval_.y && std::abs(d.z) > changeInterval_.z) {
        lastSample_ = now;
        dispatcherAccelEvent(sample, event);
    }
}

void AccleComponent::dispatcherAccelEvent(qe::Acceleration*, qe::Event*) {}
