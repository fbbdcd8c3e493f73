// Nugget step 4 by touch: water and eggs into the bowl in any order, ten ticks of stirring held to the spoon's
// box, and the crumbs poured onto the tray, on to step 5 in a physics scene.
#include "play/nugget/FryPlay.h"

#include "MakeNugStep4Layer.h"

namespace {

using fry::kBowl;
using fry::kStirring;

class FryStep4Test : public FryPlay
{
protected:
    void SetUp() override
    {
        FryPlay::SetUp();
        send("open MakeNugStep4Layer");
        seconds(3.5f);
    }
    MakeNugStep4Layer* step() const { return running<MakeNugStep4Layer>(); }
    void dropInBowl(const std::string& item) { drag(middle(item), kBowl, 20); }
    // The three drops, eggs first, and the spoon's entrance.
    void fillBowl()
    {
        dropInBowl("egg2");
        dropInBowl("egg1");
        seconds(1.0f);
        dropInBowl("water");
        seconds(9.0f + 1.0f + 1.3f);
    }
    qe::Vec2 spoonGrip() { return middle("spoon"); }
    // Strokes of two seconds until the ten ticks are done, at most twenty.
    void stirToTheEnd(const std::string& beat)
    {
        for (int stroke = 0; stroke < 10 && step()->stirLeft() != 100; ++stroke) {
            stir(spoonGrip(), kStirring, 70, 2.0f, stroke == 1 ? beat : "");
        }
    }
};

TEST_F(FryStep4Test, WaterAndEggsStirredIntoAWashThenCrumbsPouredGoOnToStep5)
{
    look("step4-entered");
    EXPECT_TRUE(shown("water"));
    EXPECT_TRUE(shown("egg_plate"));
    drag(middle("egg1"), kBowl, 20);
    seconds(1.0f);
    look("step4-egg-cracking");
    drag(middle("water"), kBowl, 20);
    seconds(2.0f);
    look("step4-water-pouring");
    drag(middle("egg2"), kBowl, 20);
    seconds(9.0f);
    EXPECT_EQ(step()->stepCounter(), 3);
    seconds(2.3f);
    look("step4-spoon-in");
    ASSERT_TRUE(shown("spoon"));

    stir(spoonGrip(), kStirring, 70, 2.4f, "step4-stirring");
    EXPECT_EQ(step()->stirLeft(), MakeNugStep4Layer::kStirTicks - 3);
    ASSERT_NE(step()->mixPicture(), nullptr);
    stirToTheEnd("step4-stirring-late");
    seconds(0.5f);
    look("step4-stirred");
    EXPECT_EQ(step()->stirLeft(), 100);
    EXPECT_FALSE(step()->spoon().stroking());

    seconds(1.6f + 1.0f + 1.0f);
    look("step4-crumbs-in");
    drag(middle("breadcrum"), middle("salve"), 20);
    seconds(2.2f);
    look("step4-crumbs-pouring");
    EXPECT_TRUE(reach("MakeNugStep5Layer", 600));
    EXPECT_TRUE(saw("screen MakeNugStep5Layer none 0.0"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// Standing still for 0.4 s, or lifting the finger, stops the ticks; the next stroke goes on from there.
TEST_F(FryStep4Test, OnlyAMovingStrokeTicks)
{
    fillBowl();
    qe::Vec2 grip = spoonGrip();
    down(grip);
    steps(1);
    circle(kStirring, 70, 1.5f);
    int left = step()->stirLeft();
    EXPECT_EQ(left, MakeNugStep4Layer::kStirTicks - 2);
    rest();
    seconds(2.0f);
    EXPECT_EQ(step()->stirLeft(), left);
    EXPECT_FALSE(step()->spoon().stroking());
    up(kStirring);
    steps(1);
    seconds(2.0f);
    EXPECT_EQ(step()->stirLeft(), left);
    stir(spoonGrip(), kStirring, 70, 1.5f);
    EXPECT_EQ(step()->stirLeft(), left - 2);
    look("step4-stirring-again");
}

// However wildly it is swept, the spoon stays in its box over the bowl.
TEST_F(FryStep4Test, TheSpoonStaysInItsBox)
{
    fillBowl();
    down(spoonGrip());
    steps(1);
    for (int i = 0; i < 24; ++i) {
        flail(1);
        rapidjson::Document spoon = node("spoon");
        qe::Vec2 at(spoon["position"][0].GetFloat(), spoon["position"][1].GetFloat());
        EXPECT_GE(at.x, StirSpoon::kMinX);
        EXPECT_LE(at.x, StirSpoon::kMaxX);
        EXPECT_GE(at.y, StirSpoon::kMinY);
        EXPECT_LE(at.y, StirSpoon::kMaxY);
    }
    look("step4-spoon-flailed");
    up(kStirring);
    steps(1);
}

} // namespace
