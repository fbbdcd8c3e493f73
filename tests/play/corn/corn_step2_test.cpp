// Corn step 2 by touch: the knob, the glass and the bowl poured into the pot, the boil, and the lift.
#include "play/corn/CornPlay.h"

#include "MakeCornStep2Layer.h"

namespace {

class CornStep2Test : public CornPlay
{
protected:
    void SetUp() override
    {
        CornPlay::SetUp();
        send("open MakeCornStep2Layer");
        seconds(1.6f);
    }
    MakeCornStep2Layer* step() const { return running<MakeCornStep2Layer>(); }
    void lightAndPourWater()
    {
        tapAt(at("stove_btn"));
        seconds(3.0f);
        drag(at("glass"), at("pot"));
        seconds(7.2f);
    }
    // The kernel bowl waits until its entrance is over, unless `early`.
    void pourKernels(bool early)
    {
        seconds(early ? 0.4f : 1.2f);
        drag(middle("bowl"), at("pot"));
        seconds(9.5f + 2.3f + 4.5f);
    }
    void liftPot(int upwardMoves)
    {
        qe::Vec2 pot = at("pot");
        drag(pot, pot + qe::Vec2(0, float(upwardMoves) * 8), upwardMoves);
    }
};

TEST_F(CornStep2Test, WaterAndKernelsFillThePotAndSixteenUpwardMovesLiftIt)
{
    tapAt(at("stove_btn"));
    seconds(3.0f);
    look("corn2-fire-and-glass");
    drag(at("glass"), at("pot"));
    seconds(2.0f);
    look("corn2-water-pouring");
    seconds(5.2f);
    pourKernels(false);
    look("corn2-boiling");
    ASSERT_EQ(step()->potKernels().size(), size_t(MakeCornStep2Layer::kKernels));
    for (const auto& kernel : step()->potKernels()) {
        qe::Vec2 offset = kernel->position() - qe::Vec2(MakeCornStep2Layer::kPotCentre, MakeCornStep2Layer::kPotCentre);
        EXPECT_LT(offset.length(), float(MakeCornStep2Layer::kPotRadius));
    }
    EXPECT_TRUE(shown("bowl_water"));
    qe::Vec2 pot = at("pot");
    liftPot(15);
    EXPECT_EQ(step()->lifted(), 150);
    EXPECT_NEAR(at("pot").y, pot.y + 150, 1);
    qe::Vec2 lifted = at("pot");
    drag(lifted, lifted + qe::Vec2(40, -40), 4);
    EXPECT_EQ(step()->lifted(), 150);
    EXPECT_NEAR(at("pot").x, pot.x, 1);
    look("corn2-lifting");
    liftPot(1);
    EXPECT_EQ(step()->lifted(), MakeCornStep2Layer::kLiftDone);
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// Caught while it still rocks in, the bowl stands upright on its middle again and pours from over the pot.
TEST_F(CornStep2Test, ABowlCaughtInFlightStillPoursIntoThePot)
{
    lightAndPourWater();
    seconds(0.4f);
    qe::Vec2 grip = middle("bowl");
    ASSERT_NE(node("bowl")["rotation"].GetFloat(), 0);
    send(fmt::format("down 1 {} {}", grip.x, grip.y));
    steps(1);
    rapidjson::Document caught = node("bowl");
    EXPECT_FLOAT_EQ(caught["rotation"].GetFloat(), 0);
    EXPECT_NEAR(caught["at"][0].GetFloat(), middle("bowl").x, 1);
    EXPECT_NEAR(caught["at"][1].GetFloat(), middle("bowl").y, 1);
    qe::Vec2 pot = at("pot");
    send(fmt::format("move 1 {} {}", pot.x, pot.y));
    steps(1);
    send(fmt::format("up 1 {} {}", pot.x, pot.y));
    seconds(1.05f);
    // Where the recipe tips it: above the pot's middle, a little to the left.
    EXPECT_NEAR(at("bowl").x, pot.x - 100, 2);
    EXPECT_NEAR(at("bowl").y, pot.y + 300, 2);
    look("corn2-kernels-pouring");
    seconds(16.0f);
    EXPECT_EQ(step()->potKernels().size(), size_t(MakeCornStep2Layer::kKernels));
}

} // namespace
