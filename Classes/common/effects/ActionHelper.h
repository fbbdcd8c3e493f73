#pragma once
// The named motions that give every screen its look: props fly in from a side of the visible rect or along an
// arc from below, leave past a side, and a hint hand repeats a gesture forever. Positions are points of the
// node's parent space unless said otherwise. The show operations, `hide`, the run operations and `delayFunc` run
// their actions on the node at once; the create operations and `getScaleBtnAction` return an action to run.

#include "effects/ShowDirection.h"

// The returned actions go straight into runAction, which needs to see them as actions.
#include "action/Action.h"
#include "core/Geometry.h"

#include <functional>

namespace qe {
class Node;
class Sprite;
} // namespace qe

class ActionHelper
{
public:
    using Callback = std::function<void()>;
    using ShowDirection = ::ShowDirection;

    // The tag of the title's idle action, which `showTitle` stops.
    static int titleActionTag;

    // Puts the node just outside that side of the visible rect, keeping the other coordinate of `pos`. Scale is
    // not counted.
    static void setStartPostion(qe::Node* node, qe::Vec2 pos, ShowDirection dir);

    // From outside `dir` to `pos` with an eased move, then the callback (when set).
    static void showBackInOut(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration);
    static void showBackOut(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration);
    static void showBouce(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration);
    // Elastic out with period 1.0.
    static void showEaseElastic(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration);
    // Elastic in-out with the given period.
    static void show(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration, float period);
    // An arc from below the screen: from the lower left for Left, from the lower right for every other value.
    static void showBezier(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration);
    // A fly-in that rocks on landing around the node's bottom edge; `pos` is its resting position.
    static void showRote(qe::Node* node, qe::Vec2 pos, ShowDirection dir, Callback callback, float duration);

    // Leaves past that side (exponential in), then is removed from its parent when `remove`, then the callback.
    static void hide(qe::Node* node, ShowDirection dir, Callback callback, bool remove, float duration);

    // Flies the title in to where it stands; the first touch anywhere afterwards sends it off to the right.
    static void showTitle(qe::Node* node, ShowDirection dir);

    // Hint loops, forever until the node's actions are stopped; each cycle ends hidden and waits 2.7 s.
    static void runMoveHideAction(qe::Node* node, qe::Vec2 a, qe::Vec2 b, float duration);
    static void runBezierMoveHideAction(qe::Node* node, qe::Vec2 a, qe::Vec2 b, float duration);
    static void runMoveOvalByHideAction(qe::Node* node, qe::Vec2 centre, float a, float b, float duration,
                                        bool anticlockwise);
    // From `a` over `b` to `c`, each leg over `duration`.
    static void runMoveTwoHideAction(qe::Node* node, qe::Vec2 a, qe::Vec2 b, qe::Vec2 c, float duration);
    // Turns to `angle` and back, then waits 3.0 s.
    static void runRoteHideAction(qe::Node* node, float angle, float duration);

    // Bobs up and down forever.
    static qe::ActionInterval* createUpDownPrompt();
    // Breathes between 1.1 and 0.9 forever.
    static qe::ActionInterval* createScaleAction();
    // One shake around the present place; callers repeat it.
    static qe::ActionInterval* createShakeAction(float distance, float duration);
    // Two wobbles to `angle` and back to 0.
    static qe::ActionInterval* createRoteAction(float angle, float duration);
    // A squash that settles; it ends at scale (0.99, 1).
    static qe::ActionInterval* getScaleBtnAction();
    // Calls `fn` after `delay` as an action of `node`: stopping its actions or losing the node cancels it.
    static void delayFunc(float delay, qe::Node* node, Callback fn);

    // Wobbles twice, then rests 2.0 s, forever.
    static qe::ActionInterval* createRotePrompt();
    // Two hops of 20 points in 0.8 s while flipping across and back.
    static qe::ActionInterval* createJumpScale();
    // Rests 2.0 s, then the jump above, forever.
    static qe::ActionInterval* createJumpForever();
    // Rolls its scale through (1.08, 0.9), (0.9, 1.08) and (1, 1), forever.
    static qe::ActionInterval* createRollScaleAction();
    // Twice down 7 points and up again.
    static qe::ActionInterval* createMovePrompt();
    // Pulses between scale 1 and the node's own scale, forever.
    static void showScaleArrow(qe::Node* node);
    // `b` takes the place of `a`: it bounces in where `a` was, and `a` goes with its texture.
    static void changeBouce(qe::Sprite* a, qe::Sprite* b);
    // The same with a 0.5 s cross-fade.
    static void changeFade(qe::Sprite* a, qe::Sprite* b);
};
