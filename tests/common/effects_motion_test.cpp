/*
 * Each test starts one motion on a 100 x 60 node in a running scene, steps time on with frames and
 * seconds, and compares position, rotation, scale, opacity, z-order or callback count with values
 * worked out by hand. The node hangs under a parent moved off the origin, so a mix-up of parent
 * and world coordinates shows as a wrong number. Positions read from the node are in parent space,
 * while box() gives world points. The helpers place the node at its start within the call itself,
 * so some checks come before any frame has run.
 */
#include "effects/ActionHelper.h"
#include "effects/BezierCreator.h"
#include "effects/MoveOvalBy.h"

#include "step_base_stage.h"

#include "action/Composite.h"
#include "core/Ref.h"
#include "scene/Node.h"

#include <cmath>

namespace {

using qe::Node;
using qe::Vec2;

// The visible area is 640 x 1138 on a 1080 x 1920 frame: 88.9 points above and below the design area.
class EffectsTest : public StageTest
{
protected:
    // The parent's offset of (40, 25) is what separates the two coordinate spaces, and the centred
    // anchor puts the prop's edges 50 points to the side and 30 above and below its position.
    void SetUp() override
    {
        openStage({1080, 1920});
        parent = Node::create();
        parent->setPosition(40, 25);
        scene->addChild(parent);
        prop = Node::create();
        prop->setContentSize({100, 60});
        prop->setAnchorPoint({0.5f, 0.5f});
        parent->addChild(prop);
    }
    // The prop's content box in world points.
    qe::Rect box() const
    {
        // The size is added without scale or rotation, so the box is right only while the prop and
        // its parents have neither.
        Vec2 origin = prop->convertToWorldSpace({0, 0});
        return {origin, prop->contentSize()};
    }
    qe::Size visible() const { return qe::Director::getInstance()->visibleSize(); }

    // Plain pointers: the scene keeps the parent and the parent keeps the prop. A test that lets
    // the prop be removed and still reads it must hold a Ref of its own.
    Node* parent = nullptr;
    Node* prop = nullptr;
};

TEST_F(EffectsTest, StartPointsLieJustOutsideEachSideKeepingTheOtherCoordinate)
{
    const Vec2 target(200, 300); // parent space: world (240, 325)
    // The lower edge has to touch the top of the visible area, so the anchor ends 30 points
    // higher, half of the prop's height.
    ActionHelper::setStartPostion(prop, target, ShowDirection::Top);
    EXPECT_NEAR(box().minY(), visible().height, 0.01f);
    EXPECT_NEAR(prop->convertToWorldSpaceAR({0, 0}).x, 240, 0.01f);
    ActionHelper::setStartPostion(prop, target, ShowDirection::Bottom);
    EXPECT_NEAR(box().maxY(), 0, 0.01f);
    ActionHelper::setStartPostion(prop, target, ShowDirection::Left);
    EXPECT_NEAR(box().maxX(), 0, 0.01f);
    EXPECT_NEAR(prop->convertToWorldSpaceAR({0, 0}).y, 325, 0.01f);
    ActionHelper::setStartPostion(prop, target, ShowDirection::Right);
    EXPECT_NEAR(box().minX(), visible().width, 0.01f);
    // 7 names no side. The prop's own position becomes (-40, -25), which the parent's offset turns
    // back into world (0, 0).
    ActionHelper::setStartPostion(prop, target, static_cast<ShowDirection>(7));
    EXPECT_EQ(parent->convertToWorldSpace(prop->position()), Vec2(0, 0)) << "any other side: the world origin";
}

TEST_F(EffectsTest, EveryFlyInEndsOnTheTargetAndThenCallsBack)
{
    using Show = void (*)(Node*, Vec2, ShowDirection, ActionHelper::Callback, float);
    // The six helpers share one signature, so one loop can drive them all, each from (0, 0) again.
    for (Show show : {&ActionHelper::showBackInOut, &ActionHelper::showBackOut, &ActionHelper::showBouce,
                      &ActionHelper::showEaseElastic, &ActionHelper::showBezier, &ActionHelper::showRote}) {
        prop->setPosition(0, 0);
        int calls = 0;
        show(
            prop, {200, 300}, ShowDirection::Right, [&] { ++calls; }, 0.5f);
        // One frame in, the prop must be away from the target, or the later position checks would
        // prove nothing about a flight.
        frames(1);
        EXPECT_NE(prop->position(), Vec2(200, 300));
        // One frame and 0.45 s are still short of the 0.5 s duration, so no callback may have come
        // yet.
        seconds(0.45f);
        EXPECT_EQ(calls, 0);
        seconds(0.7f); // showRote rocks on until 1.16 x the duration
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(prop->positionX(), 200, 0.01f);
        EXPECT_NEAR(prop->positionY(), 300, 0.01f);
        EXPECT_NEAR(prop->rotation(), 0, 0.01f);
        // showRote moves the anchor to the bottom edge while it runs; left there, it would shift
        // the prop's later placements by 30 points.
        EXPECT_EQ(prop->anchorPoint(), Vec2(0.5f, 0.5f));
    }
    // An empty callback is accepted here.
    ActionHelper::show(prop, {10, 20}, ShowDirection::Top, {}, 0.4f, 0.3f);
    seconds(0.5f);
    EXPECT_EQ(prop->position(), Vec2(10, 20));
}

TEST_F(EffectsTest, BezierStartsBelowTheScreenAndTopOrBottomComeFromTheRight)
{
    for (ShowDirection dir : {ShowDirection::Top, ShowDirection::Bottom, ShowDirection::Right}) {
        ActionHelper::showBezier(prop, {200, 300}, dir, {}, 1.25f);
        // This start is checked in the parent's space: 640 + 50 = 690 across and -30 up.
        EXPECT_EQ(prop->position(), Vec2(visible().width + 50, -30));
        // Ends the flight just started, so that the next one does not run beside it on the same
        // node.
        prop->stopAllActions();
    }
    ActionHelper::showBezier(prop, {200, 300}, ShowDirection::Left, {}, 1.25f);
    EXPECT_EQ(prop->position(), Vec2(-50, -30));
}

TEST_F(EffectsTest, RoteRocksTheOtherWayFromTheLeftAndLandsOnItsFoot)
{
    ActionHelper::showRote(prop, {200, 300}, ShowDirection::Left, {}, 1.0f);
    EXPECT_EQ(prop->anchorPoint(), Vec2(0.5f, 0)) << "rocks around its bottom edge";
    seconds(0.3f);
    EXPECT_GT(prop->rotation(), 0) << "from the left it tips clockwise first";
    // 0.3 + 0.9 = 1.2 s, past the 1.16 s that the rocking lasts for a duration of 1 s.
    seconds(0.9f);
    EXPECT_NEAR(prop->positionY(), 300, 0.01f);
}

TEST_F(EffectsTest, HideLeavesPastTheSideAndRemovesOnlyWhenAsked)
{
    prop->setPosition(200, 300);
    bool removedBeforeCallback = false;
    ActionHelper::hide(
        prop, ShowDirection::Left, [&] { removedBeforeCallback = !prop->parent(); }, false, 0.5f);
    seconds(0.6f);
    EXPECT_EQ(prop->parent(), parent);
    EXPECT_NEAR(box().maxX(), 0, 0.01f);
    EXPECT_NEAR(prop->positionY(), 300, 0.01f);
    EXPECT_FALSE(removedBeforeCallback);

    // The second hide takes the prop off its parent, its only owner; without this reference the
    // callback would read a freed node.
    qe::Ref<Node> keep(prop);
    int calls = 0;
    ActionHelper::hide(
        prop, ShowDirection::Top,
        [&] {
            ++calls;
            removedBeforeCallback = !prop->parent();
        },
        true, 0.5f);
    seconds(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(removedBeforeCallback);
}

TEST_F(EffectsTest, DelayedCallsDieWithTheActionsOrTheNode)
{
    int calls = 0;
    ActionHelper::delayFunc(0.2f, prop, [&] { ++calls; });
    seconds(0.3f);
    EXPECT_EQ(calls, 1);
    ActionHelper::delayFunc(0.2f, prop, [&] { ++calls; });
    // The delay runs as an action on the prop, so stopping the prop's actions cancels the call as
    // well.
    prop->stopAllActions();
    seconds(0.3f);
    EXPECT_EQ(calls, 1);
    // The node goes away in the middle of a fly-in, a hint loop and a delayed call.
    ActionHelper::showBackInOut(
        prop, {1, 2}, ShowDirection::Right, [&] { ++calls; }, 1.0f);
    ActionHelper::runBezierMoveHideAction(prop, {0, 0}, {100, 100}, 0.8f);
    ActionHelper::delayFunc(0.2f, prop, [&] { ++calls; });
    frames(3);
    prop->removeFromParent();
    // Draining lets go of what the autorelease pool still holds, so the node can really be
    // destroyed. From here on prop must not be used, only the counter.
    qe::AutoreleasePool::drain();
    seconds(1.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, HintLoopShowsTheMoveThenHidesForTheFullPause)
{
    ActionHelper::runMoveHideAction(prop, {10, 10}, {110, 10}, 0.8f);
    EXPECT_EQ(prop->position(), Vec2(10, 10));
    seconds(0.4f);
    EXPECT_TRUE(prop->isVisible());
    // Halfway through the 0.8 s move from 10 to 110 is 60.
    EXPECT_NEAR(prop->positionX(), 60, 3);
    seconds(0.5f);
    EXPECT_FALSE(prop->isVisible());
    seconds(2.5f); // 3.4 s into the cycle of 3.5 s
    EXPECT_FALSE(prop->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(prop->isVisible());
    // 3.6 s in all is 0.1 s into the second cycle: 10 + 100 x 0.1 / 0.8 = 22.5.
    EXPECT_LT(prop->positionX(), 30);
}

TEST_F(EffectsTest, ArcHintFadesOutAtTheEndAndComesBackAtTheStart)
{
    ActionHelper::runBezierMoveHideAction(prop, {10, 10}, {210, 10}, 0.8f);
    seconds(0.4f);
    EXPECT_GT(prop->positionY(), 60) << "arcs up between the two points";
    EXPECT_EQ(prop->opacity(), 255);
    seconds(0.5f);
    EXPECT_EQ(prop->position(), Vec2(210, 10));
    EXPECT_EQ(prop->opacity(), 0);
    // 0.4 + 0.5 + 2.7 = 3.6 s after the start. This loop hides by opacity, where runMoveHideAction
    // switches visibility, so the two need different checks.
    seconds(2.7f);
    EXPECT_EQ(prop->opacity(), 255);
    EXPECT_TRUE(prop->isVisible()) << "only faded, so it shows again";
    EXPECT_LT(prop->positionX(), 60) << "back near the start of its arc";
}

TEST_F(EffectsTest, OvalCirclesFromTheRightAndSwitchesZHalfway)
{
    Node* other = Node::create();
    parent->addChild(other, 5);
    // An oval around (100, 100), 50 wide and 20 high to each side, starting at (150, 100). A
    // quarter of the second gives (100, 120). The z-order is -1 in the first half and 7 in the
    // second, below and above the other node's 5.
    prop->runAction(MoveOvalBy::create(1.0f, {{100, 100}, 50, 20, true, -1, 7}));
    seconds(0.25f);
    EXPECT_NEAR(prop->positionX(), 100, 1.5f);
    EXPECT_NEAR(prop->positionY(), 120, 0.5f) << "anticlockwise: up first";
    EXPECT_EQ(prop->localZOrder(), -1);
    seconds(0.5f);
    EXPECT_EQ(prop->localZOrder(), 7);
    // The new z-order must also re-sort the parent's children, so the prop now comes last.
    EXPECT_EQ(parent->children().back().get(), prop);
    seconds(0.3f);
    EXPECT_NEAR(prop->positionX(), 150, 0.01f);

    prop->runAction(MoveOvalBy::create(1.0f, {{100, 100}, 50, 20, true, 0, 0})->reverse());
    seconds(0.25f);
    EXPECT_NEAR(prop->positionY(), 80, 0.5f) << "reversed: down first";
}

TEST_F(EffectsTest, BezierChainUsesWholeTriplesOnly)
{
    EXPECT_EQ(BezierCreator::createAction({}, 1.0f), nullptr);
    // The first point is the start and the next three are one curve, two control points and an
    // end, so it stops at (100, 0). One point is left over.
    std::vector<Vec2> points{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {500, 500}};
    prop->runAction(BezierCreator::createAction(points, 0.5f));
    frames(1);
    EXPECT_NEAR(prop->positionX(), 0, 1);
    seconds(0.6f);
    EXPECT_EQ(prop->position(), Vec2(100, 0)) << "the fifth point is ignored";
}

TEST_F(EffectsTest, ReturnedActionsEndWhereTheyShould)
{
    prop->setPosition(50, 50);
    auto* shake = ActionHelper::createShakeAction(5, 0.05f);
    // Six times the 0.05 s passed in.
    EXPECT_NEAR(shake->duration(), 0.3f, 1e-5f);
    prop->runAction(shake);
    seconds(0.15f);
    EXPECT_GT(prop->positionX(), 51);
    seconds(0.25f);
    EXPECT_NEAR(prop->positionX(), 50, 1e-3f);

    prop->runAction(ActionHelper::getScaleBtnAction());
    seconds(0.7f);
    // The action ends slightly narrower than full size; 0.99 is the expected end value, not a
    // tolerance.
    EXPECT_FLOAT_EQ(prop->scaleX(), 0.99f);
    EXPECT_FLOAT_EQ(prop->scaleY(), 1.0f);

    auto* rote = ActionHelper::createRoteAction(10, 0.18f);
    // Eight swings of 0.18 s make 1.44 s, and the 0.18 + 1.4 = 1.58 s stepped below go past that.
    EXPECT_NEAR(rote->duration(), 8 * 0.18f, 1e-5f);
    prop->runAction(rote);
    seconds(0.18f);
    EXPECT_NEAR(prop->rotation(), 10, 0.5f);
    seconds(1.4f);
    EXPECT_NEAR(prop->rotation(), 0, 1e-3f);

    prop->runAction(ActionHelper::createJumpScale());
    seconds(0.4f);
    // Mirrored at about the middle of the jump, then turned back to 1, although the prop entered
    // it at 0.99.
    EXPECT_NEAR(prop->scaleX(), -1, 0.01f);
    seconds(0.45f);
    EXPECT_NEAR(prop->scaleX(), 1, 0.01f);
    EXPECT_NEAR(prop->positionY(), 50, 1e-3f);
}

TEST_F(EffectsTest, TitleLandsThenTheFirstTouchSendsItOffToTheRight)
{
    prop->setPosition(300, 600);
    // The title removes itself from its parent once it has left, and the last check still reads
    // it.
    qe::Ref<Node> keep(prop);
    ActionHelper::showTitle(prop, ShowDirection::Top);
    seconds(1.2f);
    EXPECT_NEAR(prop->positionY(), 600, 0.01f);
    // The title stands at world (340, 625), so this shows that a touch need not hit it.
    tap({20, 20}); // far from the title
    seconds(0.65f);
    EXPECT_GT(prop->positionX(), 400) << "on its way to the right";
    EXPECT_NEAR(prop->positionY(), 600, 0.01f);
    seconds(0.3f);
    EXPECT_EQ(prop->parent(), nullptr);
}

} // namespace
