/*
 * Follows a container from the drag to the pour. A drop in the target rectangle leads to the start
 * event and shows the child named "pouring", while a drop elsewhere sends the container back. In
 * gravity mode the start waits for a tilt, or a tap in its place.
 */
#include "components_fixture.h"

#include "components/DragFall.h"

#include <gtest/gtest.h>

namespace {

class PourTest : public ComponentTest
{
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        bowl = box({100, 100}, {100, 100});
        bowl->setName("bowl");
        // Starts invisible, so an opacity of 255 later proves that the pour showed it.
        pouringPicture = box({0, 0}, {100, 100}, bowl);
        pouringPicture->setName("pouring");
        pouringPicture->setOpacity(0);
        fall = DragFall::create();
        fall->setTargetRect({400, 400, 200, 200});
        bowl->addComponent(fall);
        record(fall, FallThingstartFall);
    }
    void dragTo(qe::Vec2 to)
    {
        down({150, 150});
        for (int i = 1; i <= 10; ++i) {
            move(qe::Vec2(150, 150) + (to - qe::Vec2(150, 150)) * (i / 10.0f));
        }
        up(to);
    }
    qe::Node* bowl = nullptr;
    qe::Node* pouringPicture = nullptr;
    DragFall* fall = nullptr;
};

TEST_F(PourTest, DroppedBesideTheTargetItSpringsBackAndStaysIdle)
{
    dragTo({300, 150});
    seconds(0.5f);
    EXPECT_EQ(bowl->position(), qe::Vec2(100, 100));
    EXPECT_TRUE(heard.empty());
}

TEST_F(PourTest, WithoutAPoseItPoursWhereItArrivesOnce)
{
    dragTo({500, 500});
    seconds(0.5f);
    EXPECT_EQ(heard, std::vector<std::string>{FallThingstartFall});
    EXPECT_EQ(pouringPicture->opacity(), 255);
    // Neither a second drag nor the end event may start another pour, so the log still holds one
    // start.
    dragTo({520, 500}); // the drag is used up
    fall->dispatcherEvent(FallThingfallEnd);
    seconds(0.5f);
    EXPECT_EQ(heard, std::vector<std::string>{FallThingstartFall});
}

TEST_F(PourTest, InGravityModeATapCountsAsTheTilt)
{
    fall->setNeedGravity(true);
    dragTo({500, 500});
    seconds(0.5f);
    EXPECT_TRUE(heard.empty());
    // The middle of the container wherever it came to rest, so that the tap surely hits it.
    const qe::Vec2 at = bowl->position() + qe::Vec2(50, 50);
    down(at);
    up(at);
    seconds(1);
    EXPECT_EQ(heard, std::vector<std::string>{FallThingstartFall});
}

// The container goes before any tilt or tap, so the wait has to end without a start event.
TEST_F(PourTest, TheContainerMayGoAwayInMidPour)
{
    fall->setNeedGravity(true);
    dragTo({500, 500});
    bowl->removeFromParent();
    seconds(1);
    EXPECT_TRUE(heard.empty());
}

} // namespace
