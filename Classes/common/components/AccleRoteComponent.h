#pragma once
// Turns the sideways tilt of the device into a rotation of the owner between the start and the end angle:
// "ACCLE_ROTE_END" once on each arrival at the end angle, "ACCLE_ROTE_BACK" once on each departure by at least
// the back threshold after an END, "ACCLE_ROTE_NULL" for every other sample that moved the owner or hit the end
// again. The owner never leaves the range between the two angles.

#include "components/AccleComponent.h"

#include <string>

class AccleRoteComponent : public DynClass<AccleRoteComponent, AccleComponent>
{
public:
    AccleRoteComponent();

    // The start angle; taken from the owner at the first sample unless set before.
    virtual float getOriginalRote() const { return startRote_; }
    virtual void setOriginalRote(float degrees) { startRote_ = degrees; }
    virtual float getEndRote() const { return endRote_; }
    virtual void setEndRote(float degrees) { endRote_ = degrees; }
    virtual float getBackThreshold() const { return backThreshold_; }
    virtual void setBackThreshold(float degrees) { backThreshold_ = degrees; }
    virtual void dispatcherRote(float angle);

    void dispatcherAccelEvent(qe::Acceleration* sample, qe::Event* event) override;

private:
    // Not yet taken.
    static constexpr float kNoStart = -1e10f;
    static constexpr float kTiltMagnification = 90;

    // The rotation and event for an angle, with the end above (up) or below the start.
    void roteTowards(float angle, float previous, bool up);

    float startRote_ = kNoStart;
    float endRote_ = -55;
    float backThreshold_ = 5;
    int direction_ = 1;
    std::string lastEvent_ = ACCLE_ROTE_BACK;
};
