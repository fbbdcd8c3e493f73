// Hint loops, prompts, delayed calls and picture swaps.
#include "effects/ActionHelper.h"
#include "effects/MoveOvalBy.h"

#include "action/Composite.h"
#include "action/Ease.h"
#include "action/Instant.h"
#include "action/Look.h"
#include "action/Motion.h"
#include "action/Transform.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"

#include <algorithm>

using namespace qe;

namespace {

constexpr float kHintPause = 2.7f;
constexpr float kRoteHintPause = 3.0f;
constexpr float kHintArcLift = 160;
constexpr float kPromptRest = 2.0f;
constexpr float kSwapBounce = 0.6f;
constexpr float kSwapFade = 0.5f;

// Forever: the cycle, then the hint pause.
void loopHint(Node* node, std::vector<FiniteTimeAction*> cycle, float pause = kHintPause)
{
    // The pause comes after the cycle's last step, so the node stays hidden through it: a 1 s move
    // repeats every 3.7 s.
    cycle.push_back(DelayTime::create(pause));
    node->runAction(RepeatForever::create(Sequence::create(cycle)));
}

ActionInterval* jumpAndFlip()
{
    // Both branches last 0.8 s, so the flip ends as the second hop lands. The scales are absolute:
    // the node ends at (1, 1) whatever scale it had before.
    return Spawn::create({JumpBy::create(0.8f, Vec2(0, 0), 20, 2),
                          Sequence::create({ScaleTo::create(0.4f, -1, 1), ScaleTo::create(0.4f, 1, 1)})});
}

// `b` stands where `a` stood, in the same parent; `a` leaves with its texture.
void takePlace(Sprite* a, Sprite* b)
{
    // A position only means the same within one parent, so `b` moves over first and takes the
    // z-order of `a`. If both already share a parent, `b` keeps its own z-order.
    if (b->parent() != a->parent() && a->parent()) {
        // Leaving the old parent may drop the last reference to `b`, so this one holds it until it
        // is added again.
        Ref<Sprite> keep(b);
        b->removeFromParent();
        a->parent()->addChild(b, a->localZOrder());
    }
    b->setPosition(a->position());
}

void dropOld(Sprite* a)
{
    // Taken before the removal, which may destroy `a` and with it the way to its texture.
    Ref<Texture2D> texture = a->texture();
    a->removeFromParent();
    if (texture) {
        TextureCache::getInstance()->removeTexture(texture);
    }
}

} // namespace

void ActionHelper::runMoveHideAction(Node* node, Vec2 a, Vec2 b, float duration)
{
    node->setPosition(a);
    // Each round ends at `b`, so it has to start by placing the node back at `a`, before it is
    // shown.
    loopHint(node, {Place::create(a), Show::create(), MoveTo::create(duration, b), Hide::create()});
}

void ActionHelper::runBezierMoveHideAction(Node* node, Vec2 a, Vec2 b, float duration)
{
    node->setPosition(a);
    node->setVisible(true);
    // Both control points are this one. From (100, 200) to (300, 100) it is (200, 360); the curve
    // is only pulled towards it and passes its middle at height 307.5.
    Vec2 control((a.x + b.x) / 2, std::max(a.y, b.y) + kHintArcLift);
    // Fades rather than hides: nothing in its cycle would show it again.
    loopHint(node, {Place::create(a), FadeTo::create(0, 255), BezierTo::create(duration, {control, control, b}),
                    FadeTo::create(0, 0)});
}

void ActionHelper::runMoveOvalByHideAction(Node* node, Vec2 centre, float a, float b, float duration,
                                           bool anticlockwise)
{
    // No placing is needed, because the oval sets absolute positions from its first update. Both
    // z-orders are 0, so a node with another local z-order is moved to 0 and stays there.
    loopHint(node, {Show::create(), MoveOvalBy::create(duration, {centre, a, b, anticlockwise, 0, 0}), Hide::create()});
}

void ActionHelper::runMoveTwoHideAction(Node* node, Vec2 a, Vec2 b, Vec2 c, float duration)
{
    node->setPosition(a);
    // One round takes twice `duration` plus the pause, so 1 s legs repeat every 4.7 s.
    loopHint(node, {Place::create(a), Show::create(), MoveTo::create(duration, b), MoveTo::create(duration, c),
                    Hide::create()});
}

void ActionHelper::runRoteHideAction(Node* node, float angle, float duration)
{
    loopHint(node, {Show::create(), RotateTo::create(duration, angle), RotateTo::create(duration, 0), Hide::create()},
             kRoteHintPause);
}

ActionInterval* ActionHelper::createUpDownPrompt()
{
    // The two moves cancel out, so the node does not drift however long this runs.
    return RepeatForever::create(
        Sequence::create({MoveBy::create(0.35f, Vec2(0, 10)), MoveBy::create(0.35f, Vec2(0, -10))}));
}

ActionInterval* ActionHelper::createScaleAction()
{
    // These scales are absolute and replace the node's own; the first leg starts from whatever
    // scale it has.
    return RepeatForever::create(Sequence::create({ScaleTo::create(0.8f, 1.1f), ScaleTo::create(0.8f, 0.9f)}));
}

ActionInterval* ActionHelper::createShakeAction(float distance, float duration)
{
    float d = distance, t = duration;
    // The offsets add up to zero, and the double distances get double time, so the speed stays
    // even. With distance 5 and duration 0.05 the node passes -5, +5 and -5 on both axes and is
    // back after 0.3 s, six times `duration`.
    return Sequence::create({MoveBy::create(t, Vec2(-d, -d)), MoveBy::create(2 * t, Vec2(2 * d, 2 * d)),
                             MoveBy::create(2 * t, Vec2(-2 * d, -2 * d)), MoveBy::create(t, Vec2(d, d))});
}

ActionInterval* ActionHelper::createRoteAction(float angle, float duration)
{
    float t = duration;
    // One wobble takes four times `duration` and the whole action eight times: 0.1 gives 0.8 s.
    return Repeat::create(
        Sequence::create({RotateTo::create(t, angle), RotateTo::create(2 * t, -angle), RotateTo::create(t, 0)}), 2);
}

ActionInterval* ActionHelper::getScaleBtnAction()
{
    // The squeeze changes axis at each step while it gets weaker and shorter, 0.58 s in all. The
    // scales are absolute, so this suits nodes that rest at scale 1.
    return Sequence::create({ScaleTo::create(0.13f, 1, 0.9f), ScaleTo::create(0.11f, 0.92f, 1),
                             ScaleTo::create(0.1f, 1, 0.96f), ScaleTo::create(0.09f, 0.98f, 1),
                             ScaleTo::create(0.08f, 1, 0.99f), ScaleTo::create(0.07f, 0.99f, 1)});
}

void ActionHelper::delayFunc(float delay, Node* node, Callback fn)
{
    node->runAction(Sequence::create({DelayTime::create(delay), CallFunc::create(std::move(fn))}));
}

ActionInterval* ActionHelper::createRotePrompt()
{
    FiniteTimeAction* wobble =
        Sequence::create({RotateTo::create(0.05f, 10), RotateTo::create(0.1f, -10), RotateTo::create(0.05f, 0)});
    // One wobble is 0.2 s, so a round is 0.4 s of motion and 2.0 s of rest.
    return RepeatForever::create(Sequence::create({Repeat::create(wobble, 2), DelayTime::create(kPromptRest)}));
}

ActionInterval* ActionHelper::createJumpScale()
{
    return jumpAndFlip();
}

ActionInterval* ActionHelper::createJumpForever()
{
    return RepeatForever::create(Sequence::create({DelayTime::create(kPromptRest), jumpAndFlip()}));
}

ActionInterval* ActionHelper::createRollScaleAction()
{
    return RepeatForever::create(Sequence::create(
        {ScaleTo::create(0.2f, 1.08f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.08f), ScaleTo::create(0.2f, 1, 1)}));
}

ActionInterval* ActionHelper::createMovePrompt()
{
    return Repeat::create(Sequence::create({MoveBy::create(0.25f, Vec2(0, -7)), MoveBy::create(0.25f, Vec2(0, 7))}), 2);
}

void ActionHelper::showScaleArrow(Node* node)
{
    // The node's scale is read once, when the loop is built. Call this while the node has its
    // resting scale, as that value stays one end of the pulse.
    node->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(0.6f, 1), ScaleTo::create(0.6f, node->scale())})));
}

void ActionHelper::changeBouce(Sprite* a, Sprite* b)
{
    takePlace(a, b);
    // Read before it is set to 0, as it is the scale the bounce ends at.
    float scale = b->scale();
    b->setScale(0);
    b->runAction(EaseBounceOut::create(ScaleTo::create(kSwapBounce, scale)));
    // Has to come last: takePlace reads the parent, z-order and position of `a`.
    dropOld(a);
}

void ActionHelper::changeFade(Sprite* a, Sprite* b)
{
    takePlace(a, b);
    b->setOpacity(0);
    b->runAction(FadeIn::create(kSwapFade));
    // `a` stays in the scene until its fade ends and only then goes with its texture. The bare
    // pointer is enough because the action belongs to `a` itself.
    a->runAction(Sequence::create({FadeOut::create(kSwapFade), CallFunc::create([a] { dropOld(a); })}));
}
