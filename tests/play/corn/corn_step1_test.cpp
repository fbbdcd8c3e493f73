// Corn step 1 by touch: cobs dragged into the bowl and stripped row by row.
#include "play/corn/CornPlay.h"

#include "MakeCornStep1Layer.h"

namespace {

class CornStep1Test : public CornPlay
{
protected:
    void SetUp() override
    {
        CornPlay::SetUp();
        send("open MakeCornStep1Layer");
        seconds(3.0f);
    }
    MakeCornStep1Layer* step() const { return running<MakeCornStep1Layer>(); }
    // Drops cob i into the bowl and swipes its four rows off.
    void stripCob(int i)
    {
        drag(at(fmt::format("plate_cron_{}", i)), at("bowl"));
        seconds(2.0f);
        for (int row = 1; row <= MakeCornStep1Layer::kRowsPerCob; ++row) {
            qe::Vec2 kernels = at(fmt::format("cron_do_up{}", row));
            drag(kernels, kernels + qe::Vec2(60, 0), 3);
            seconds(2.8f);
        }
        seconds(1.2f);
    }
};

TEST_F(CornStep1Test, TwelveRowsRaiseTheHeapByItsDepthAndTheStepEndsOnce)
{
    ASSERT_NE(step(), nullptr);
    float heapStart = step()->kernelHeap()->positionY();
    stripCob(1);
    EXPECT_EQ(step()->rowsStripped(), 4);
    stripCob(2);
    stripCob(3);
    EXPECT_EQ(step()->rowsStripped(), MakeCornStep1Layer::kRowsInAll);
    EXPECT_FLOAT_EQ(step()->kernelHeap()->positionY() - heapStart, MakeCornStep1Layer::kHeapDepth);
    EXPECT_FALSE(shown("plate_cron_1") || shown("plate_cron_2") || shown("plate_cron_3"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// A swipe to the left, or a cob dropped beside the bowl, strips nothing.
TEST_F(CornStep1Test, WrongMovesChangeNothing)
{
    qe::Vec2 home = at("plate_cron_1");
    drag(home, qe::Vec2(60, 500));
    seconds(0.5f);
    EXPECT_NEAR(at("plate_cron_1").x, home.x, 1);
    EXPECT_FALSE(shown("cron_do"));
    drag(home, at("bowl"));
    seconds(2.0f);
    qe::Vec2 kernels = at("cron_do_up1");
    drag(kernels, kernels - qe::Vec2(60, 0), 3);
    seconds(2.8f);
    EXPECT_EQ(step()->rowsStripped(), 0);
}

} // namespace
