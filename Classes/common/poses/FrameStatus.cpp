/*
 * Filters a timeline's keys by node name and by the first frame of a named animation, and answers
 * every pose question from that list. searchFrame does the filtering, and the other readers take a
 * position from its result, apply it at once or turn it into actions that run together. Poses have
 * to be read before remove is called, because the node's name is reached through the very link
 * that remove cuts.
 */
#include "poses/FrameStatus.h"

#include "action/Actions.h"
#include "scene/Node.h"
#include "stage/Timeline.h"

#include <cmath>

namespace {
// A skew whose two angles differ by less than this is a rotation.
constexpr float kSkewAsRotation = 1.0f;

// The action of one key towards its value, or null for a kind that is left out or has none.
qe::FiniteTimeAction* actionOf(const qe::KeyFrame& frame, float duration, const std::string& excluded)
{
    const qe::Vec2 v = frame.vector();
    switch (frame.kind()) {
    case qe::KeyKind::Position:
        return excluded == "MoveTo" ? nullptr : qe::MoveTo::create(duration, v);
    case qe::KeyKind::Rotation:
        return excluded == "RotateTo" ? nullptr : qe::RotateTo::create(duration, frame.number());
    case qe::KeyKind::Scale:
        return excluded == "ScaleTo" ? nullptr : qe::ScaleTo::create(duration, v.x, v.y);
    case qe::KeyKind::Skew:
        if (excluded == "SkewTo") {
            return nullptr;
        }
        // Angles of 10 and 10.5 become a turn to 10, while 10 and 12 stay a skew. Leaving this key
        // out goes by "SkewTo", even where the result would be a rotation.
        if (std::fabs(v.x - v.y) < kSkewAsRotation) {
            return qe::RotateTo::create(duration, v.x);
        }
        return qe::SkewTo::create(duration, v.x, v.y);
    default:
        return nullptr;
    }
}
} // namespace

std::vector<qe::Ref<qe::KeyFrame>> FrameStatus::searchFrame(const std::string& animation) const
{
    std::vector<qe::Ref<qe::KeyFrame>> found;
    const qe::AnimationInfo* info = searchAction ? searchAction->animation(animation) : nullptr;
    if (!info) {
        return found;
    }
    // A copy, so applying a key cannot disturb the walk.
    const std::vector<qe::Ref<qe::Track>> tracks = searchAction->tracks();
    for (const qe::Ref<qe::Track>& track : tracks) {
        for (const qe::Ref<qe::KeyFrame>& frame : track->frames()) {
            qe::Node* node = frame->node();
            // Keys detached by remove have no node, hence the null check. Only a key exactly on
            // the start frame counts: for an animation starting at 40, a key at 38 is not used.
            if (node && node->name() == nodeName && frame->frameIndex() == info->startIndex) {
                found.push_back(frame);
            }
        }
    }
    return found;
}

qe::Vec2 FrameStatus::searchPostion(const std::string& animation) const
{
    for (const qe::Ref<qe::KeyFrame>& frame : searchFrame(animation)) {
        if (frame->kind() == qe::KeyKind::Position) {
            return frame->vector();
        }
    }
    // A caller cannot tell this from a pose that really lies at the origin.
    return qe::Vec2(0, 0);
}

void FrameStatus::applayAnimation(const std::string& animation) const
{
    for (const qe::Ref<qe::KeyFrame>& frame : searchFrame(animation)) {
        frame->apply(0);
    }
}

void FrameStatus::remove() const
{
    if (!searchAction) {
        return;
    }
    for (const qe::Ref<qe::Track>& track : searchAction->tracks()) {
        for (const qe::Ref<qe::KeyFrame>& frame : track->frames()) {
            if (frame->node() && frame->node()->name() == nodeName) {
                frame->setNode(nullptr);
            }
        }
    }
}

qe::FiniteTimeAction* FrameStatus::actionTowards(float duration, const std::string& animation,
                                                 const std::string& excluded) const
{
    std::vector<qe::FiniteTimeAction*> actions;
    for (const qe::Ref<qe::KeyFrame>& frame : searchFrame(animation)) {
        if (qe::FiniteTimeAction* action = actionOf(*frame, duration, excluded)) {
            actions.push_back(action);
        }
    }
    // Null instead of an empty Spawn, so callers must check the result before running it.
    return actions.empty() ? nullptr : qe::Spawn::create(actions);
}
