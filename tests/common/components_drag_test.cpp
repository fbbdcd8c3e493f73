/*
 * Drags a 100 by 100 node through the director's real input queue and checks each move type of
 * `TouchMoveComponent`, then the picture swap of `MoveHideShade`. A press, some moves and a
 * release each take a frame; the component moves its node and reports through events, and the end
 * event's payload gives a target index. The point tested against the targets is by default the
 * node's middle, so a node at (450, 450) is judged at (500, 500). Spring-backs take time, so their
 * results are read only after further frames.
 */
#include "components_fixture.h"

#include "components/MoveHideShade.h"
#include "components/TouchMoveComponent.h"
#include "shapes/ZRRect.h"

#include <gtest/gtest.h>

namespace {

// The node starts at (100, 100) with one square target from (400, 400) to (600, 600). Tests change
// the move type or targets as they need.
class DragTest : public ComponentTest
{
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        box({0, 0}, {10, 10}); // a sibling, so raising and restoring the z-order shows
        node = box({100, 100}, {100, 100});
        // Differs from the 500 a drag raises it to, so a restored order can be told from one that
        // was never touched.
        node->setLocalZOrder(3);
        drag = TouchMoveComponent::create();
        drag->setMoveType(MoveComponentType::DragToTarget);
        drag->setTarget(ZRRect::create({400, 400, 200, 200}));
        node->addComponent(drag);
        record(drag, ComponentTouchCancle);
        record(drag, ComponentTouchMoveInRect);
        drag->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner* l) {
            heard.push_back(ComponentTouchEnd);
            // -2 stands for an end event without an int payload, which keeps it apart from the
            // component's own -1 for no target.
            index = l->data.value<int>(-2);
        });
    }
    // Down at `from`, moves in steps of 20 points to `to`, up there.
    void dragAlong(qe::Vec2 from, qe::Vec2 to)
    {
        down(from);
        // The added one keeps the count above zero for a drag of no length. 100 points give 5 + 1
        // = 6 moves of under 17 points, the last exactly at `to`.
        const int steps = int(glm::length(to - from) / 20) + 1;
        for (int i = 1; i <= steps; ++i) {
            move(from + (to - from) * (float(i) / steps));
        }
        up(to);
    }
    qe::Node* node = nullptr;
    TouchMoveComponent* drag = nullptr;
    int index = -2;
};

// The drop leaves the middle at (250, 150), outside the target. The cancel event comes only when
// the way back is over, between 0.1 and 0.25 seconds after the release.
TEST_F(DragTest, ADropBesideTheTargetSpringsBackToTheFirstStartAndThenCancels)
{
    dragAlong({150, 150}, {250, 150});
    EXPECT_EQ(node->localZOrder(), 500);
    seconds(0.1f);
    EXPECT_TRUE(heard.empty());
    seconds(0.15f);
    EXPECT_EQ(heard, std::vector<std::string>{ComponentTouchCancle});
    EXPECT_EQ(node->position(), qe::Vec2(100, 100));
    EXPECT_EQ(node->localZOrder(), 3);
    node->setPosition({300, 300}); // the screen moved it: the next drag still springs back to the first start
    dragAlong({350, 350}, {380, 350});
    seconds(0.25f);
    EXPECT_EQ(node->position(), qe::Vec2(100, 100));
    EXPECT_EQ(std::count(heard.begin(), heard.end(), ComponentTouchEnd), 0);
}

TEST_F(DragTest, ADropOnATargetReportsTheFirstTargetThatHoldsTheCheckPoint)
{
    drag->setTargets(
        {ZRRect::create({0, 0, 10, 10}), ZRRect::create({400, 400, 200, 200}), ZRRect::create({300, 300, 400, 400})});
    // The middle ends at (500, 500), which both the second and the third target hold; the earlier
    // one wins, so the index is 1.
    dragAlong({150, 150}, {500, 500});
    EXPECT_EQ(heard, std::vector<std::string>{ComponentTouchEnd});
    EXPECT_EQ(index, 1);
    EXPECT_EQ(node->localZOrder(), 500); // stays raised
    // Removing index 1 moves the large target down into its place, so the same expected 1 below
    // now means another target.
    drag->removeTargets(1ul);
    drag->setCheckPoint({0, 0}); // the lower left corner, now at (450, 450)
    dragAlong({500, 500}, {510, 500});
    EXPECT_EQ(index, 1);
    // `ZRPolygon::ZERO` holds every point, so this drop far from the other target still lands,
    // again at index 1.
    drag->setTargets({ZRRect::create({0, 0, 10, 10}), ZRPolygon::ZERO});
    dragAlong({510, 500}, {200, 800});
    EXPECT_EQ(index, 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), ComponentTouchCancle), 0);
}

TEST_F(DragTest, TrackingReportsTheTargetUnderTheFingerAndEndsWithoutSpringingBack)
{
    drag->setMoveType(MoveComponentType::TrackTargets);
    std::vector<int> inRect;
    drag->addListners(ComponentTouchMoveInRect,
                      [&](ZRComponent*, OperateListner* l) { inRect.push_back(l->data.value<int>()); });
    down({150, 150});
    move({450, 450}); // the anchor (lower left) jumps to the finger: the check point lands at (500, 500)
    // The middle is now at (350, 150), outside the target, which is reported as -1. The release
    // reports -1 too and leaves the node where it is.
    move({300, 100});
    up({300, 100});
    seconds(0.5f);
    EXPECT_EQ(inRect, (std::vector<int>{0, -1}));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(node->position(), qe::Vec2(300, 100));
}

// A move that would take the check point or polygon out of the target is not carried out, and the
// node keeps its last allowed place.
TEST_F(DragTest, MovingInTargetsKeepsTheNodeInside)
{
    drag->setMoveType(MoveComponentType::MoveInTargets);
    drag->setTarget(ZRRect::create({0, 0, 400, 400}));
    int all = 0;
    drag->addListners(ComponentTouchMoveALL, [&](ZRComponent*, OperateListner*) { ++all; });
    down({150, 150});
    move({200, 200}); // check point (250, 250): inside
    move({380, 200}); // check point (430, 250): outside, the node stays
    up({380, 200});
    EXPECT_EQ(node->position(), qe::Vec2(200, 200));
    // Both moves are reported, including the one that did not move the node.
    EXPECT_EQ(all, 2);
    // With a polygon set, its corners around the finger are judged instead of the single check
    // point.
    drag->setCheckPolygon(ZRPolygon::create({{-60, -60}, {60, -60}, {60, 60}, {-60, 60}}));
    down({250, 250});
    move({300, 300}); // the polygon around the finger reaches (360, 360): inside
    move({360, 300}); // reaches x 420: outside
    up({360, 300});
    EXPECT_EQ(node->position(), qe::Vec2(300, 300));
}

// The finger rests for half a second after moving 2 points, which reports a stand before the end.
// The index keeps its initial -2 because the end callback has not received an int.
TEST_F(DragTest, AFreeDragEndsWithoutPayloadAndAStillFingerStands)
{
    drag->setMoveType(MoveComponentType::FreeDrag);
    record(drag, ComponentTouchMoveStand);
    down({150, 150});
    move({152, 150});
    seconds(0.5f);
    up({152, 150});
    EXPECT_EQ(heard, (std::vector<std::string>{ComponentTouchMoveStand, ComponentTouchEnd}));
    EXPECT_EQ(index, -2);
    EXPECT_EQ(node->position(), qe::Vec2(102, 100)); // a small move still moves the node
}

TEST_F(DragTest, TheNodeOrItsSceneMayGoAwayInMidGesture)
{
    drag->addListners(ComponentTouchMove, [](ZRComponent* c, OperateListner*) { c->owner()->removeFromParent(); });
    // The node is destroyed during the first move, so the fixture's pointer must not be used after
    // it. Neither a cancel nor an end may follow.
    node = nullptr;
    dragAlong({150, 150}, {200, 150});
    EXPECT_TRUE(heard.empty());

    qe::Node* other = box({100, 100}, {100, 100});
    auto* spring = TouchMoveComponent::create();
    spring->setMoveType(MoveComponentType::DragToTarget);
    other->addComponent(spring);
    dragAlong({150, 150}, {250, 150});
    seconds(0.1f); // springing back
    director->replaceScene(qe::Scene::create());
    // Drops the fixture's hold on the old scene so that it can go while the spring-back is
    // unfinished. Nothing is compared afterwards: the test passes by getting through the remaining
    // frames.
    scene = nullptr;
    seconds(0.5f);
}

// The child is found by its name "moving" and starts invisible. During the drag the two opacities
// swap, and they swap back after the return. No target is set, so the drop has nowhere to land.
TEST_F(ComponentTest, AHideShadeDragShowsItsMovingPictureUntilItSpringsBack)
{
    qe::Node* node = box({100, 100}, {100, 100});
    qe::Node* moving = box({0, 0}, {100, 100}, node);
    moving->setName("moving");
    moving->setOpacity(0);
    auto* drag = MoveHideShade::create();
    drag->setMoveType(MoveComponentType::DragToTarget);
    node->addComponent(drag);
    down({150, 150});
    move({200, 150});
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(moving->opacity(), 255);
    up({200, 150});
    seconds(0.3f);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(moving->opacity(), 0);
}

} // namespace
