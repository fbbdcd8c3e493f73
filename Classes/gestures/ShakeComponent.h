#pragma once
// Reports shaking: each accelerometer sample that gets past the tilt filter is compared with the last sample
// reported as a shake; more than 0.6 apart (squared) is "shakeStart" with the sample, otherwise "shakeStop".
// The first sample is only kept. A tap on the owner counts as one shake and ends the reporting for good.

#include "components/AccleComponent.h"

#include <string>

class ShakeComponent : public DynClass<ShakeComponent, AccleComponent>
{
public:
    static const std::string shakeStart;
    static const std::string shakeStop;

    bool init() override;
    void dispatcherAccelEvent(qe::Acceleration* sample, qe::Event* event) override;

private:
    // The tap: one shake with the last shake sample, then nothing more.
    void tappedOnce(ZRComponent* tap);

    qe::Vec3 lastShake_{0, 0, 0};
    bool firstSample_ = true;
};
