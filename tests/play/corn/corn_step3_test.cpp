// Corn step 3 by touch: holding the pot pours, letting go pauses, and the holds add up.
#include "play/corn/CornPlay.h"

#include "MakeCornStep3Layer.h"

namespace {

class CornStep3Test : public CornPlay
{
protected:
    void SetUp() override
    {
        CornPlay::SetUp();
        send("open MakeCornStep3Layer");
        seconds(4.0f);
    }
    MakeCornStep3Layer* step() const { return running<MakeCornStep3Layer>(); }
    void holdPot(float s)
    {
        // The pot's place is read once, before the press, so the finger goes up exactly where it
        // went down, whatever the pot does in between.
        qe::Vec2 pot = at("pot");
        send(fmt::format("down 1 {} {}", pot.x, pot.y));
        seconds(s);
        send(fmt::format("up 1 {} {}", pot.x, pot.y));
        // One more frame lets the release take effect before the caller reads poured().
        steps(1);
    }
};

TEST_F(CornStep3Test, HoldsAddUpToTheFullPourAndTheLevelsStayWhereAReleaseLeavesThem)
{
    ASSERT_TRUE(shown("click"));
    look("corn3-ready");
    holdPot(2.0f);
    int afterFirst = step()->poured();
    // Two seconds held give about 80, so the pour runs at about 40 a second, with 3 to spare for
    // timing.
    EXPECT_NEAR(afterFirst, 80, 3);
    EXPECT_FALSE(shown("pot_corn"));
    float bowlLevel = step()->bowlContents()->positionY();
    seconds(1.0f);
    EXPECT_EQ(step()->poured(), afterFirst);
    EXPECT_FLOAT_EQ(step()->bowlContents()->positionY(), bowlLevel);
    look("corn3-paused");
    qe::Vec2 pot = at("pot");
    send(fmt::format("down 1 {} {}", pot.x, pot.y));
    seconds(1.0f);
    look("corn3-pouring");
    send(fmt::format("up 1 {} {}", pot.x, pot.y));
    steps(1);
    // With these the holds come to 2.0 + 1.0 + 3 x 1.2 = 6.6 s, about 264 at the first hold's
    // rate, yet the count must read exactly kFull.
    for (int hold = 0; hold < 3; ++hold) {
        holdPot(1.2f);
    }
    look("corn3-drained");
    EXPECT_EQ(step()->poured(), MakeCornStep3Layer::kFull);
    // Full, the bowl's water stands where its picture was first placed.
    EXPECT_FLOAT_EQ(step()->bowlContents()->positionY(), 151);
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
