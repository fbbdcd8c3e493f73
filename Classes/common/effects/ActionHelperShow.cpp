// Flying in, leaving and the title.
#include "effects/ActionHelper.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "scene/Director.h"
#include "scene/Node.h"

using namespace qe;

int ActionHelper::titleActionTag = 9112;

namespace {

constexpr float kTitleDuration = 1.1f;
constexpr float kTitleLeaveDuration = 0.8f;
constexpr float kBezierLift = 150;
constexpr float kRockAngle = 10;
// Each half of the rocking takes this share of the flight time. Two halves make 1.16, so the
// rocking ends after the flight; showRote needs that, because its last step sets the final
// position.
constexpr float kRockShare = 0.58f;

Vec2 toWorld(const Node* node, Vec2 pos)
{
    // Without a parent, the node's coordinates are taken as world coordinates.
    return node->parent() ? node->parent()->convertToWorldSpace(pos) : pos;
}

Vec2 toParent(const Node* node, Vec2 world)
{
    return node->parent() ? node->parent()->convertToNodeSpace(world) : world;
}

// The world point just past that side of the visible rect where the node is wholly hidden, keeping the other
// coordinate of `world`.
Vec2 outside(const Node* node, Vec2 world, ShowDirection dir)
{
    Director* director = Director::getInstance();
    Vec2 o = director->visibleOrigin();
    Size visible = director->visibleSize();
    Size s = node->contentSize();
    Vec2 a = node->anchorPoint();
    // The anchor decides how much of the node reaches back towards the screen. With a visible rect
    // of 1000 by 600 at (0, 0) and a node of 200 by 100 anchored at its middle, Top gives y 650,
    // Bottom y -50, Left x -100 and Right x 1100.
    switch (dir) {
    case ShowDirection::Top:
        return {world.x, o.y + visible.height + s.height * a.y};
    case ShowDirection::Bottom:
        return {world.x, o.y - s.height * (1 - a.y)};
    case ShowDirection::Left:
        return {o.x - s.width * (1 - a.x), world.y};
    case ShowDirection::Right:
        return {o.x + visible.width + s.width * a.x, world.y};
    }
    return {0, 0};
}

// The move, then the callback when there is one.
void runThenCall(Node* node, ActionInterval* move, ActionHelper::Callback callback)
{
    // Without a callback the second step is null, which relies on Sequence::create leaving null
    // steps out.
    node->runAction(Sequence::create({move, callback ? CallFunc::create(std::move(callback)) : nullptr}));
}

// Starts outside `dir` and runs the eased move to `pos`.
template <class Easing, class... Parameter>
void flyIn(Node* node, Vec2 pos, ShowDirection dir, ActionHelper::Callback callback, float duration,
           Parameter... parameter)
{
    // The move starts from where the node stands, so the start position has to be set first. The
    // extra parameters go to the easing, such as the period of the elastic ones.
    ActionHelper::setStartPostion(node, pos, dir);
    runThenCall(node, Easing::create(MoveTo::create(duration, pos), parameter...), std::move(callback));
}

void sendTitleAway(Node* title)
{
    // An idle action left running would go on moving the title while it leaves.
    title->stopAllActionsByTag(ActionHelper::titleActionTag);
    ActionHelper::hide(title, ShowDirection::Right, {}, true, kTitleLeaveDuration);
}

// Once the title has landed, the first touch anywhere sends it away.
void waitForTouchToSendAway(Node* title)
{
    auto* listener = EventListenerTouchOneByOne::create();
    Weak<Node> weakTitle(title);
    EventListenerTouchOneByOne* self = listener;
    // The title is held weakly because it may be gone when the touch comes. The listener can refer
    // to itself by bare pointer, since this function lives inside it.
    listener->onTouchBegan = [weakTitle, self](Touch*, Event*) {
        // Switched off first, so that a second touch during the 0.8 s exit does not start another
        // one.
        self->setEnabled(false);
        if (Node* node = weakTitle.get()) {
            sendTitleAway(node);
        }
        // The touch is not claimed, so it still reaches what lies under the finger.
        return false;
    };
    Director::getInstance()->eventDispatcher()->addEventListenerWithSceneGraphPriority(listener, title);
}

} // namespace

void ActionHelper::setStartPostion(Node* node, Vec2 pos, ShowDirection dir)
{
    // The side is found in world space and the result brought back, so this also holds under a
    // moved or scaled parent.
    node->setPosition(toParent(node, outside(node, toWorld(node, pos), dir)));
}

void ActionHelper::showBackInOut(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration)
{
    flyIn<EaseBackInOut>(node, pos, dir, std::move(callback), duration);
}

void ActionHelper::showBackOut(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration)
{
    flyIn<EaseBackOut>(node, pos, dir, std::move(callback), duration);
}

void ActionHelper::showBouce(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration)
{
    flyIn<EaseBounceOut>(node, pos, dir, std::move(callback), duration);
}

void ActionHelper::showEaseElastic(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration)
{
    flyIn<EaseElasticOut>(node, pos, dir, std::move(callback), duration, 1.0f);
}

void ActionHelper::show(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration, float period)
{
    flyIn<EaseElasticInOut>(node, pos, dir, std::move(callback), duration, period);
}

void ActionHelper::showBezier(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration)
{
    Size visible = Director::getInstance()->visibleSize();
    Size s = node->contentSize();
    Vec2 a = node->anchorPoint();
    bool left = dir == ShowDirection::Left;
    // A node that ignores its anchor is positioned by its lower left corner, so the anchor plays
    // no part there. Otherwise, with a visible width of 1000 and a node of 200 by 100 anchored at
    // its middle, Left starts at (-100, -50) and the rest at (1100, -50).
    Vec2 start = node->isIgnoreAnchorPointForPosition()
                     ? Vec2(left ? -s.width : visible.width + s.width, -s.height)
                     : Vec2(left ? -s.width * (1 - a.x) : visible.width + s.width * a.x, -s.height * (1 - a.y));
    node->setPosition(start);
    // Lies 150 above the goal, so the node comes down onto `pos`. From (-100, -50) to (500, 300)
    // it is (200, 450).
    Vec2 control((start.x + pos.x) / 2, pos.y + kBezierLift);
    runThenCall(node, BezierTo::create(duration, {control, control, pos}), std::move(callback));
}

void ActionHelper::showRote(Node* node, Vec2 pos, ShowDirection dir, Callback callback, float duration)
{
    Vec2 anchor = node->anchorPoint();
    // The foot is measured where the node stands now, so the node has to be at `pos` already when
    // this is called. It also has to be taken before the anchor changes, which would shift the
    // picture.
    Vec2 foot = node->convertToWorldSpace(Vec2(node->contentSize().width * anchor.x, 0));
    node->setAnchorPoint(Vec2(anchor.x, 0));
    Vec2 landing = toParent(node, foot);
    // Uses the anchor just set at the bottom edge, as the landing point does.
    setStartPostion(node, landing, dir);
    node->runAction(EaseBackOut::create(MoveTo::create(duration, landing)));

    float turn = dir == ShowDirection::Left ? kRockAngle : -kRockAngle;
    float rock = kRockShare * duration;
    // Puts anchor and position back together: either one alone would make the picture jump. It
    // runs before the callback, which thus finds the node in its final state.
    auto settle = [node, anchor, pos, callback = std::move(callback)] {
        node->setAnchorPoint(anchor);
        node->setPosition(pos);
        if (callback) {
            callback();
        }
    };
    // Runs alongside the flight. The two turns cancel out, so the node ends at the rotation it
    // had.
    node->runAction(
        Sequence::create({RotateBy::create(rock, turn), EaseBackInOut::create(RotateBy::create(rock, -turn)),
                          CallFunc::create(std::move(settle))}));
    // Shown only once it stands outside, so a node hidden until now does not flash at its goal.
    node->setVisible(true);
}

void ActionHelper::hide(Node* node, ShowDirection dir, Callback callback, bool remove, float duration)
{
    Vec2 end = toParent(node, outside(node, toWorld(node, node->position()), dir));
    FiniteTimeAction* leave = EaseExponentialIn::create(MoveTo::create(duration, end));
    FiniteTimeAction* after = nullptr;
    if (remove || callback) {
        // One step: removing the node stops its actions, so a separate callback step would never run.
        after = CallFunc::create([node, remove, callback = std::move(callback)] {
            if (remove) {
                node->removeFromParent();
            }
            // Runs after the removal, so with `remove` the callback must not count on the node
            // still existing.
            if (callback) {
                callback();
            }
        });
    }
    node->runAction(Sequence::create({leave, after}));
}

void ActionHelper::showTitle(Node* node, ShowDirection dir)
{
    node->stopActionByTag(titleActionTag);
    // The present position is the goal, so call this while the title stands at its place, not in
    // mid-flight. Touches before the landing do nothing, because the listener is only added then.
    showBackInOut(
        node, node->position(), dir, [node] { waitForTouchToSendAway(node); }, kTitleDuration);
    node->setVisible(true);
}
