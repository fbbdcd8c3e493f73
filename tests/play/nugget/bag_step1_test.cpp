// Nugget step 1 by touch: pepper dropped on the bag and poured by holding, flour and salt dropped on it, the bag
// zipped and mixed, by dragging or by shaking, until the seasoned flour covers what was poured.
#include "play/nugget/BagPlay.h"

#include "MakeNugStep1Layer.h"

namespace {

class BagStep1Test : public BagPlay
{
protected:
    void SetUp() override
    {
        BagPlay::SetUp();
        send("open MakeNugStep1Layer");
        seconds(3.0f);
    }
    MakeNugStep1Layer* step() const { return running<MakeNugStep1Layer>(); }

    void pourPepper()
    {
        drag(at("papper"), at("bag_bg"), 20, "bag1-pepper-carried");
        seconds(1.2f);
        ASSERT_TRUE(shown("bag_papper"));
        look("bag1-pepper-over-bag");
        qe::Vec2 shaker = middle("bag_papper");
        send(fmt::format("down 1 {} {}", shaker.x, shaker.y));
        seconds(1.0f);
        look("bag1-pepper-pouring");
        seconds(1.0f);
        send(fmt::format("up 1 {} {}", shaker.x, shaker.y));
        steps(1);
        int afterOne = step()->pepperProgress();
        EXPECT_NEAR(afterOne, 100, 3);
        seconds(1.0f);
        EXPECT_EQ(step()->pepperProgress(), afterOne) << "letting go pauses the pepper";
        EXPECT_TRUE(loops().empty());
        for (int press = 0; press < 4; ++press) {
            hold("bag_papper", 1.0f);
        }
        EXPECT_EQ(step()->pepperProgress(), MakeNugStep1Layer::kPepperDone);
        EXPECT_EQ(opacity("bag_papper_in"), 255);
    }

    void addFlourAndSalt()
    {
        seconds(2.2f);
        ASSERT_TRUE(shown("flour"));
        look("bag1-flour-ready");
        // Dropped on the table, the scoop springs back into the sack and can be taken again.
        drag(middle("flour_scoop"), {300, 100}, 20);
        seconds(0.5f);
        EXPECT_TRUE(shown("flour_scoop_rest"));
        EXPECT_FALSE(shown("flour_scoop"));
        drag(middle("flour_scoop"), at("bag_bg"), 20, "bag1-scoop-carried");
        seconds(1.6f);
        look("bag1-flour-pouring");
        seconds(5.0f);
        ASSERT_TRUE(shown("salt"));
        EXPECT_EQ(opacity("bag_flour_in"), 255);
        look("bag1-salt-ready");
        drag(middle("salt"), {330, 120}, 20);
        seconds(0.5f);
        EXPECT_TRUE(shown("salt_shadow")) << "the shaker is back on the table";
        drag(middle("salt"), at("bag_bg"), 20, "bag1-salt-carried");
        seconds(2.0f);
        look("bag1-salt-pouring");
        seconds(4.5f);
        EXPECT_EQ(opacity("bag_salt_in"), 255);
        ASSERT_TRUE(shown("arrows"));
        look("bag1-zip-ready");
    }

    void seasonAndZip()
    {
        pourPepper();
        addFlourAndSalt();
        zip();
        EXPECT_FLOAT_EQ(position("bag_btn").x, ZipBagLayer::kZipEnd);
        look("bag1-zipped");
        seconds(1.6f);
    }
};

TEST_F(BagStep1Test, SeasoningAndMixingByDraggingLeadsToTheCuttingStep)
{
    look("bag1-in");
    seasonAndZip();
    ASSERT_TRUE(shown("shake") || shown("shake1"));
    look("bag1-mixing-hint");
    int atGoal = -1;
    sway(ZipBagLayer::kDragsToWin - 1, [&](int moves) {
        if (moves == 100) {
            look("bag1-dragging");
        }
        if (atGoal < 0 && opacity("bag_over") == 255) {
            atGoal = moves;
        }
    });
    EXPECT_EQ(atGoal, 225) << "the mixed flour covers all at drag move 225";
    EXPECT_EQ(opacity("shake"), 0) << "the hints are silenced after 60 drag moves";
    sway(1);
    EXPECT_EQ(step()->dragCount(), ZipBagLayer::kWon);
    // The shake way stays open: its count runs on from the won mark and must not dim the mixed flour.
    shake(5);
    EXPECT_EQ(opacity("bag_over"), 255);
    seconds(1.3f);
    EXPECT_FALSE(shown("bag_flour_in"));
    look("bag1-mixed");
    seconds(1.0f);
    look("bag1-finish");
    ASSERT_TRUE(reach("MakeNugStep2Layer", 300));
    EXPECT_TRUE(saw("screen MakeNugStep2Layer fade 0.8 255,255,255"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

TEST_F(BagStep1Test, ShakingMixesWithinTheBoxAndADragAfterTheWinChangesNothing)
{
    seasonAndZip();
    // The first sample is only kept.
    shake(1);
    bool inBox = true;
    int before = -1;
    shake(ZipBagLayer::kShakesToWin - 1, [&](int shakes) {
        qe::Vec2 p = position("bag_bg");
        inBox = inBox && p.x >= ZipBagLayer::kBagMinX && p.x <= ZipBagLayer::kBagMaxX && p.y >= ZipBagLayer::kBagMinY &&
                p.y <= ZipBagLayer::kBagMaxY;
        if (shakes == 60) {
            look("bag1-shaking");
        }
        before = opacity("bag_over");
    });
    EXPECT_TRUE(inBox);
    EXPECT_EQ(before, 75) << "149 shakes";
    EXPECT_EQ(opacity("shake1"), 0) << "the hints are silenced after 10 shakes";
    shake(1);
    EXPECT_EQ(opacity("bag_over"), 255);
    EXPECT_EQ(step()->shakeCount(), ZipBagLayer::kWon);
    // The drag way stays open: its moves count from the won mark and must neither dim the flour nor let their
    // loop play on once the screen has gone.
    sway(30, {}, false);
    EXPECT_EQ(opacity("bag_over"), 255);
    EXPECT_EQ(loops().size(), 1u);
    send("open HomeLayer");
    ASSERT_TRUE(reach("HomeLayer"));
    EXPECT_TRUE(loops().empty());
}

} // namespace
