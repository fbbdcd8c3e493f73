#pragma once
// Makes a container pourable: dragged onto its target it moves into the "pouring" pose of the screen's
// timeline and pours (its "pouring" picture shows, "inner" shrinks, "particle" streams, its sound plays,
// "FallThingstartFall" is sent). In gravity mode it only moves into place, and pours once the device is tilted
// or the container tapped. The screen sends "FallThingfallEnd" when the pour is over. Used once: a new pour
// needs a new component.

#include "components/ZRComponent.h"
#include "poses/FrameStatus.h"

#include "core/Geometry.h"

#include <string>
#include <vector>

namespace qe {
class FiniteTimeAction;
}
class MoveHideShade;

class DragFall : public DynClass<DragFall, ZRComponent>
{
public:
    // The timeline animation that holds the pour pose.
    static const std::string fallingAnimation;

    bool init() override;
    void onAdd() override;

    virtual FrameStatus* getFrameStatus() const { return frameStatus_.get(); }
    virtual void setFrameStatus(FrameStatus* status);
    virtual float getMoveToTargetTime() const { return moveToTargetTime_; }
    virtual void setMoveToTargetTime(float seconds) { moveToTargetTime_ = seconds; }
    virtual bool getNeedGravity() const { return needGravity_; }
    virtual void setNeedGravity(bool on) { needGravity_ = on; }
    // Whether the owner's frames are detached from the timeline when it leaves the scene graph.
    virtual bool getAutoRemoveFrameStatus() const { return autoRemoveFrameStatus_; }
    virtual void setAutoRemoveFrameStatus(bool on) { autoRemoveFrameStatus_ = on; }

    // The world rectangle the container must be dragged into.
    void setTargetRect(const qe::Rect& rect);
    // The point of the container, in units of its size, that must enter the target.
    void setCheckPoint(qe::Vec2 point);
    void showPouring();
    void hidePouring();
    void pouring();
    void fallEnd();

private:
    static constexpr float kInnerSeconds = 1.0f;
    static constexpr float kMaxTilt = 55;
    static constexpr float kRoteSeconds = 0.6f;
    static constexpr float kPourEndSeconds = 1.0f;

    MoveHideShade* drag() const;
    void arrive(OperateListner* listener);
    void moveIntoPose();
    void waitForTilt();
    void tilted(OperateListner* listener);
    // The rotation of the pour pose, and the actions that take the owner to the rest of it.
    float poseRotation(std::vector<qe::FiniteTimeAction*>& actions) const;
    void leftScene();

    qe::Ref<FrameStatus> frameStatus_;
    float moveToTargetTime_ = 0.4f;
    bool needGravity_ = false;
    bool autoRemoveFrameStatus_ = true;
    // The unclamped rotation of the pour pose, taken when waiting for the tilt.
    float pourRotation_ = 0;
};
