/*
 * Feeds touches to components sitting on a 100 x 100 box and checks which events come out, in what
 * order and with what data. Events gather by name in `heard`, which comes from the base fixture,
 * while the release point is kept apart in `endedAt`. Waiting with seconds or frames lets timed
 * checks run out between touches. The line component's test uses the base fixture directly,
 * because it builds its own scaled parent for each case.
 */
#include "components_fixture.h"

#include "components/TouchLineComonent.h"
#include "components/TouchNodeComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TouchNodeTest : public ComponentTest
{
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        node = box({100, 100}, {100, 100});
        tap = TouchNodeComponent::create();
        node->addComponent(tap);
        for (const std::string& name :
             {ComponentTouchBegan, ComponentTouchMoveStand, ComponentTouchCancle, ComponentTouchMove}) {
            record(tap, name);
        }
        // Heard by hand instead of through record, because the Vec2 that comes with this event has
        // to be kept too.
        tap->addListners(ComponentTouchEnd, [this](ZRComponent*, OperateListner* l) {
            heard.push_back(ComponentTouchEnd);
            endedAt = l->data.value<qe::Vec2>();
        });
    }
    qe::Node* node = nullptr;
    TouchNodeComponent* tap = nullptr;
    qe::Vec2 endedAt{0, 0};
};

TEST_F(TouchNodeTest, ATapOnTheOwnerEndsWhereItWasReleasedAndOneBesideItIsNotClaimed)
{
    down({50, 50});
    up({50, 50});
    EXPECT_TRUE(heard.empty());
    // The box spans (100, 100) to (200, 200), so the first press missed it and this one hits. The
    // release at (160, 150) is still inside.
    down({150, 150});
    up({160, 150});
    EXPECT_EQ(heard, (std::vector<std::string>{ComponentTouchBegan, ComponentTouchEnd}));
    EXPECT_EQ(endedAt, qe::Vec2(160, 150));
    EXPECT_EQ(tap->getLocationPoint(), qe::Vec2(150, 150));
}

TEST_F(TouchNodeTest, ReleasedOffTheOwnerOrCancelledIsACancel)
{
    down({150, 150});
    move({300, 300});
    up({300, 300});
    down({150, 150});
    // The finger has not left the box, so this cancel comes from the input itself and not from
    // where the finger is.
    input().touchCancel(1);
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{ComponentTouchBegan, ComponentTouchMove, ComponentTouchCancle,
                                               ComponentTouchBegan, ComponentTouchCancle}));
}

TEST_F(TouchNodeTest, ASmallMoveThenStillnessIsAStandButCreepingOrPressingIsNot)
{
    down({150, 150});
    seconds(1);
    move({152, 150});
    seconds(0.3f);
    move({154, 150}); // creeping restarts the wait
    seconds(0.3f);
    // The two waits add up to 0.6 s, but neither is long enough alone. Only 0.3 + 0.15 = 0.45 s
    // after the last small move is the stand reported.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), ComponentTouchMoveStand), 0);
    seconds(0.15f);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), ComponentTouchMoveStand), 1);
    move({170, 150}); // a real move cancels a pending check
    seconds(1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), ComponentTouchMoveStand), 1);
}

TEST_F(TouchNodeTest, DisabledItHearsNothing)
{
    tap->setEnabled(false);
    down({150, 150});
    up({150, 150});
    EXPECT_TRUE(heard.empty());
}

TEST_F(TouchNodeTest, TheOwnerMayVanishInTheMiddleOfATouch)
{
    tap->addListners(ComponentTouchMove, [](ZRComponent* c, OperateListner*) { c->owner()->removeFromParent(); });
    // The listener above takes the box out of the scene, so the fixture must not use this pointer
    // again.
    node = nullptr;
    down({150, 150});
    move({151, 150}); // schedules a stand check, then the node goes
    seconds(0.5f);
    up({151, 150});
    EXPECT_EQ(heard, (std::vector<std::string>{ComponentTouchBegan, ComponentTouchMove}));
}

TEST_F(ComponentTest, ALineComponentReportsTheMoveAlongItsDirectionOnly)
{
    struct Case
    {
        qe::Vec2 direction, expected;
    };
    // The finger moves (60, 80) on screen, which is (30, 40) in a parent scaled by 2. Along (1, 0)
    // that leaves (30, 0), and along (0, -2) it leaves (0, 40), so neither the length nor the sign
    // of the direction matters. A zero direction reports no movement.
    for (const Case& c : {Case{{1, 0}, {30, 0}}, Case{{0, -2}, {0, 40}}, Case{{0, 0}, {0, 0}}}) {
        qe::Node* parent = box({0, 0}, {640, 960});
        parent->setScale(2); // the movement is measured in the owner's parent space
        qe::Node* node = box({50, 50}, {100, 100}, parent);
        TouchLineComonent* line = TouchLineComonent::create();
        line->setDirection(c.direction);
        node->addComponent(line);
        // No case expects (-1, -1), so the zero direction also proves that the event was sent.
        qe::Vec2 reported{-1, -1};
        line->addListners(ComponentTouchMove,
                          [&](ZRComponent*, OperateListner* l) { reported = l->data.value<qe::Vec2>(); });
        down({200, 200});
        move({260, 280});
        up({260, 280});
        EXPECT_EQ(reported, c.expected) << c.direction.x << "," << c.direction.y;
        parent->removeFromParent();
    }
}

} // namespace
