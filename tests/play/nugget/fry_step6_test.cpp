// Nugget step 6 by touch: the knob, the basket tipped over the oil, three shades of frying, and the done pieces
// scooped out and carried to the plate, several a trip, on to the sauce screen.
#include "play/nugget/FryPlay.h"

#include "MakeNugStep6Layer.h"

#include <fmt/format.h>

namespace {

class FryStep6Test : public FryPlay
{
protected:
    void SetUp() override
    {
        FryPlay::SetUp();
        send("open MakeNugStep6Layer");
        seconds(1.6f);
    }
    MakeNugStep6Layer* step() const { return running<MakeNugStep6Layer>(); }
    qe::Vec2 spot(int i) { return middle(fmt::format("pot_pos{}", i)); }
    void lightAndTip()
    {
        tap("oven_on");
        seconds(3.2f);
        drag(at("sifter"), at("pot_oil"), 20);
        seconds(0.6f);
    }
    // The held basket goes over each spot in turn, then onto the plate.
    void carry(std::initializer_list<int> spots)
    {
        down(at("sifter"));
        steps(1);
        for (int i : spots) {
            move(spot(i));
            steps(2);
        }
        look(fmt::format("step6-carrying-{}", *spots.begin()));
        move(middle("plate_chicken"));
        steps(2);
        up(middle("plate_chicken"));
        steps(40);
    }
};

TEST_F(FryStep6Test, FriedInThreeShadesAndPlatedGoesOnToTheSauce)
{
    look("step6-entered");
    lightAndTip();
    look("step6-tipping");
    seconds(1.5f);
    look("step6-in-the-oil");
    EXPECT_NE(step()->fryLoop(), MakeNugStep6Layer::kNoLoop);
    std::string first = picture("chicken_0");
    EXPECT_NE(first.find("chicken0_3.png"), std::string::npos) << first;
    seconds(4.5f);
    EXPECT_NE(picture("chicken_0").find("chicken0_4.png"), std::string::npos);
    seconds(4.5f);
    EXPECT_NE(picture("chicken_0").find("chicken0_5.png"), std::string::npos);
    look("step6-frying");
    EXPECT_FALSE(step()->scoopArmed());
    ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return step()->scoopArmed(); }, 240));

    // Caught on its way in, the basket goes over the last piece, which is not done yet: nothing is taken.
    steps(20);
    down(at("sifter"));
    steps(1);
    move(spot(5));
    steps(2);
    EXPECT_FALSE(shown("chicken5"));
    look("step6-scoop-and-plate");
    up(spot(5));
    steps(1);
    seconds(1.5f);

    carry({0, 1, 2});
    EXPECT_EQ(step()->plated(), 3);
    look("step6-three-plated");
    carry({3, 4, 5});
    EXPECT_EQ(step()->plated(), MakeNugStep6Layer::kPieces);
    seconds(1.3f);
    look("step6-plated");
    EXPECT_TRUE(reach("DecNugLayer", 600));
    EXPECT_TRUE(saw("screen DecNugLayer fade 0.8 255,255,255"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// A piece already carried to the plate is not taken again, and the plate's spots fill in order.
TEST_F(FryStep6Test, EachPieceIsPlatedOnce)
{
    lightAndTip();
    seconds(16.0f);
    carry({2});
    carry({2, 2, 0});
    EXPECT_EQ(step()->plated(), 2);
}

} // namespace
