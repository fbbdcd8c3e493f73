#pragma once
// Reads stored poses from a scene file's timeline: the key frames one named node has at the start of a named
// animation, turned into a position, a jump to the pose or an action towards it. The node itself is found
// through the frames, so the reader needs only its name.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "scene/Node.h"
#include "stage/Timeline.h"

#include <string>
#include <vector>

namespace qe {
class FiniteTimeAction;
class KeyFrame;
} // namespace qe

class FrameStatus : public qe::Object
{
public:
    static FrameStatus* create(const std::string& name) { return qe::create<FrameStatus>(name); }
    bool init(const std::string& name)
    {
        nodeName = name;
        return true;
    }

    qe::Timeline* getSearchAction() const { return searchAction.get(); }
    void setSearchAction(qe::Timeline* timeline) { searchAction = timeline; }

    // The node's keys at the animation's first frame, in track order; empty without a timeline or animation.
    std::vector<qe::Ref<qe::KeyFrame>> searchFrame(const std::string& animation) const;
    // The first position key of the pose; (0, 0) when there is none.
    qe::Vec2 searchPostion(const std::string& animation) const;
    // Puts the node into the pose at once.
    void applayAnimation(const std::string& animation) const;
    // Detaches the node from every key of the timeline, so code may move it freely.
    void remove() const;
    // Moves, turns, scales and skews together towards the pose; null when the pose has none of these.
    qe::FiniteTimeAction* createAction(float duration, const std::string& animation) const
    {
        return actionTowards(duration, animation, "");
    }

protected:
    // The action of `createAction`, leaving out the action kind named `excluded` ("MoveTo", "RotateTo",
    // "ScaleTo", "SkewTo").
    qe::FiniteTimeAction* actionTowards(float duration, const std::string& animation,
                                        const std::string& excluded) const;

    qe::Ref<qe::Timeline> searchAction;
    std::string nodeName;
};
