// The milk drink by touch: from the dish choice a cup and a straw are picked from the list, Next packs the glass,
// and the glass is dragged into the box. The picker's own edges: "none", the board that never slides, Next kept
// when a pick comes before the top bar has arrived, and reset.
#include "play/lunchbox/pack_fixture.h"

namespace {

using PackMilkTest = PackPlay;

TEST_F(PackMilkTest, TheMilkGoesFromTheDishChoiceIntoTheBox)
{
    send("open ChooseLayer");
    ASSERT_TRUE(reach("ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playMilkToTheBox());
    seconds(kDishWaits);
    look("milk-7-glass-waits");
    EXPECT_EQ(picture("add_milk"), "stagedeck/PNG/milk/3.png");
    EXPECT_EQ(picture("add_milk_straw"), "stagedeck/PNG/dec/straw/straw_short_4.png");
    dragIntoBox("add_milk");
    seconds(0.5f);
    look("milk-8-glass-jumps");
    EXPECT_FALSE(shown("btn_next"));
    seconds(0.6f);
    look("milk-9-glass-in-box");
    EXPECT_TRUE(shown("milk"));
    EXPECT_FALSE(shown("add_milk"));
    EXPECT_TRUE(shown("btn_next"));

    tap("btn_next");
    EXPECT_EQ(packed("milk"), 1);
    ASSERT_TRUE(leaveAfterThePicture("ChooseLayer"));
    EXPECT_TRUE(saw("screen ChooseLayer fade 0.8 47,150,180"));
}

TEST_F(PackMilkTest, NoneHidesThePickAndNextAndAPickBeforeTheTopBarKeepsNext)
{
    send("open SelectMilkLayer");
    ASSERT_TRUE(reach("SelectMilkLayer"));
    // The top bar is still flying in; the list is already there.
    seconds(0.5f);
    tap("milk0");
    seconds(1.0f);
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_EQ(choice("milk"), 1);
    seconds(1.0f);
    // The board rests where the scene file put it.
    EXPECT_NEAR(at("icon_board").x, 320, 0.5f);

    tap("no");
    seconds(0.2f);
    EXPECT_FALSE(shown("milk"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_EQ(choice("milk"), 1);
    tap("milk1");
    seconds(1.1f);
    EXPECT_TRUE(shown("milk"));
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_EQ(choice("milk"), 2);

    tap("btn_next");
    seconds(0.5f);
    tap("straw1");
    seconds(1.1f);
    EXPECT_TRUE(shown("milk_straw"));
    tap("no");
    seconds(0.2f);
    EXPECT_FALSE(shown("milk_straw"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_TRUE(shown("milk"));
    EXPECT_EQ(choice("milk_straw"), 2);
}

TEST_F(PackMilkTest, ResetStartsAgainWithTheCups)
{
    send("open SelectMilkLayer");
    ASSERT_TRUE(reach("SelectMilkLayer"));
    seconds(2.5f);
    tap("milk3");
    seconds(1.1f);
    tap("btn_next");
    seconds(0.5f);
    tap("btn_reset");
    seconds(0.8f);
    look("milk-reset-question");
    events.clear();
    tap("btn_yes");
    ASSERT_TRUE(stepUntil([](const rapidjson::Document& s) { return s["changing"].GetBool(); }, 120));
    ASSERT_TRUE(reach("SelectMilkLayer"));
    EXPECT_TRUE(saw("screen SelectMilkLayer fade 0.8 47,150,180"));
    seconds(0.3f);
    EXPECT_EQ(milkScreen()->mode(), SelectMilkLayer::Cups);
    EXPECT_FALSE(shown("milk"));
    EXPECT_EQ(choice("milk"), 4);
    seconds(2.0f);
    EXPECT_TRUE(listed("milk11"));
    EXPECT_FALSE(listed("straw0"));
}

} // namespace
