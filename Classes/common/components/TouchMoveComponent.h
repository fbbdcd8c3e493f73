#pragma once
// Drags the owner, optionally onto target shapes (first in the list wins), raising it to z-order 500 while it
// is carried. What a move and a release do depends on the move type; a drag to a target that is released
// elsewhere springs back to where the first drag ever started and then reports "ComponentTouchCancle".

#include "components/TouchComponent.h"
#include "shapes/ZRPolygon.h"

#include <optional>
#include <vector>

enum class MoveComponentType
{
    // Follows the finger; on a target "ComponentTouchEnd" with its index, elsewhere springs back.
    DragToTarget = 0,
    // Jumps to the finger only where the check point (or polygon) lies in a target.
    MoveInTargets = 1,
    // Jumps to the finger and reports the target under it ("ComponentTouchMoveInRect"), -1 for none.
    TrackTargets = 2,
    // Follows the finger.
    FreeDrag = 3,
};

class TouchMoveComponent : public DynClass<TouchMoveComponent, TouchComponent>
{
public:
    virtual bool getBrintTop() const { return brintTop_; }
    virtual void setBrintTop(bool on) { brintTop_ = on; }
    virtual MoveComponentType getMoveType() const { return moveType_; }
    virtual void setMoveType(MoveComponentType type) { moveType_ = type; }
    // Points relative to the owner's centre that must all lie in a target (move type 1).
    virtual ZRPolygon* getCheckPolygon() const { return checkPolygon_.get(); }
    virtual void setCheckPolygon(ZRPolygon* polygon) { checkPolygon_ = polygon; }
    // The point of the owner, in units of its content size, that must enter a target.
    virtual qe::Vec2 getCheckPoint() const { return checkPoint_; }
    virtual void setCheckPoint(qe::Vec2 point) { checkPoint_ = point; }
    // The world location of the last touch.
    virtual qe::Vec2 getLocationPoint() const { return locationPoint_; }
    virtual void setLocationPoint(qe::Vec2 point) { locationPoint_ = point; }
    // Where the check point would be in world space with the owner at `position` in its parent.
    virtual qe::Vec2 getCheckPointInPoints(qe::Vec2 position);
    // Springs back to the start position (elastic, 0.2 s), then reports "ComponentTouchCancle".
    virtual void backToStart();
    // A spring back driven by a schedule the caller starts.
    virtual void moveBackSchedle(float dt);
    virtual void checkTouchMove(float dt);
    virtual void bakeToStartEnd(float dt);

    void setTarget(ZRPolygon* target);
    void setTargets(const std::vector<ZRPolygon*>& targets);
    void removeTargets(unsigned long index);
    void removeTargets(ZRPolygon* target);
    // The first target containing the world point, or -1.
    int getTargetIndex(qe::Vec2 world);
    // The check point at the owner's present position lies in a target.
    bool checkInlimit();

    // The z-order the owner had before it was raised, or 0.
    int getOldZorder() const { return oldZorder_.value_or(0); }
    void setOrnagnalPos(qe::Vec2 position) { startPosition_ = position; }
    qe::Vec2 getOrnagnalPos() const { return startPosition_.value_or(qe::Vec2(0, 0)); }

    bool touchBeganLis(qe::Touch* touch, qe::Event* event) override;
    void touchMoveLis(qe::Touch* touch, qe::Event* event) override;
    void touchEndLis(qe::Touch* touch, qe::Event* event) override;
    void touchCanceLis(qe::Touch* touch, qe::Event* event) override;

private:
    static constexpr int kRaisedZ = 500;
    static constexpr int kSpringTag = 999;
    static constexpr float kSpringSeconds = 0.2f;
    static constexpr float kSpringPeriod = 0.3f;

    qe::Vec2 inParent(qe::Vec2 world) const;
    qe::Vec2 checkPointInWorld() const;
    int targetUnderPolygon(qe::Vec2 touchWorld);
    void moveInTargets(qe::Touch* touch, qe::Vec2 p);
    void restoreZorder();

    bool brintTop_ = true;
    MoveComponentType moveType_ = MoveComponentType::FreeDrag;
    qe::Ref<ZRPolygon> checkPolygon_;
    qe::Vec2 checkPoint_{0.5f, 0.5f};
    qe::Vec2 locationPoint_{0, 0};
    std::optional<int> oldZorder_;
    std::optional<qe::Vec2> startPosition_;
    bool touching_ = false;
    float backElapsed_ = 0;
    qe::Vec2 backOffset_{0, 0};
    std::vector<qe::Ref<ZRPolygon>> targets_;
    bool moved_ = false;
};
