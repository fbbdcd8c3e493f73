#pragma once
// Hears the accelerometer while enabled and while its owner is in the running scene, and passes on only the
// samples that differ enough from the last one it passed: per axis by at least the change interval (strictly
// more on z, so a sample whose z did not change is dropped).

#include "components/ZRComponent.h"

#include "core/Geometry.h"
#include "input/Acceleration.h"

namespace qe {
class Event;
}

class AccleComponent : public DynClass<AccleComponent, ZRComponent>
{
public:
    qe::EventListener* createLis() override;
    virtual float getMagnification() const { return magnification_; }
    virtual void setMagnification(float magnification) { magnification_ = magnification; }
    virtual qe::Vec3 getChangeInterval() const { return changeInterval_; }
    virtual void setChangeInterval(qe::Vec3 interval) { changeInterval_ = interval; }
    // The filter; hands each sample it lets through to dispatcherAccelEvent.
    virtual void accelEvent(qe::Acceleration* sample, qe::Event* event);
    virtual void dispatcherAccelEvent(qe::Acceleration* sample, qe::Event* event);

protected:
    float magnification_ = 1.0f;

private:
    qe::Vec3 changeInterval_{0.025f, 0, 0};
    qe::Vec3 lastSample_{0, 0, 0};
};
