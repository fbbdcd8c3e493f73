// The box choice by touch: Next waits for a pick, a pick redraws the box and moves the corn and the milk for its
// design, "none" goes back to design 1 but keeps the choice, and Next closes the lid and opens the eating screen.
#include "play/lunchbox/eat_fixture.h"

#include "SelectBoxLayer.h"

namespace {

class BoxChoiceTest : public EatPlay
{
protected:
    void SetUp() override
    {
        EatPlay::SetUp();
        send("open SelectBoxLayer");
        seconds(kBoardComes);
    }
    float x(const std::string& name) { return node(name)["position"][0].GetFloat(); }
    int chosen() { return send("stats")["choices"]["box"].GetInt(); }
};

TEST_F(BoxChoiceTest, APickRedrawsTheBoxForItsDesignAndNextOpensTheMealInIt)
{
    ASSERT_TRUE(shown("box1"));
    EXPECT_EQ(chosen(), 1);
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_TRUE(shown("box_cron") && shown("chicken") && shown("sauce") && shown("cheesy") && shown("milk"));
    look("choice_list");
    EXPECT_TRUE(saw("effect sound/quillfarevoice over/decorate school lunch box.mp3"));

    pick(9);
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_EQ(chosen(), 9);
    seconds(0.5f);
    look("choice_flight");
    seconds(0.7f);
    EXPECT_EQ(picture("box"), "stagedeck/PNG/box/box9_0.png");
    EXPECT_EQ(picture("box_up"), "stagedeck/PNG/box/box9_1.png");
    EXPECT_EQ(x("cron_bg"), 420);
    EXPECT_EQ(x("milk"), 158);
    look("choice_design9");

    tap("btn_next");
    EXPECT_TRUE(shown("box_close"));
    EXPECT_FALSE(shown("box_open"));
    EXPECT_FALSE(shown("milk"));
    look("choice_lid_closed");
    ASSERT_TRUE(reach("EatLayer", 300));
    EXPECT_TRUE(saw("screen EatLayer fade 0.8 47,150,180"));
    // The eating screen places the corn of design 9 five points further left.
    EXPECT_EQ(x("cron_bg"), 415);
    EXPECT_EQ(picture("box_close"), "stagedeck/PNG/box/box9_lid0.png");
}

TEST_F(BoxChoiceTest, NoneShowsDesignOneAgainButKeepsThePickAndHidesNext)
{
    pick(2);
    seconds(1.2f);
    EXPECT_EQ(x("milk"), 148);
    EXPECT_EQ(x("cron_bg"), 425);
    tap("no");
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_EQ(picture("box"), "stagedeck/PNG/box/box1_0.png");
    EXPECT_EQ(x("milk"), 173);
    EXPECT_EQ(x("cron_bg"), 430);
    EXPECT_EQ(chosen(), 2);
    pick(4);
    seconds(1.2f);
    EXPECT_EQ(chosen(), 4);
    EXPECT_EQ(x("milk"), 173);
    EXPECT_TRUE(shown("btn_next"));
}

TEST_F(BoxChoiceTest, TwoQuickPicksBothLandAndTheLaterWins)
{
    tap("box3");
    tap("box2");
    seconds(1.5f);
    EXPECT_EQ(picture("box"), "stagedeck/PNG/box/box2_0.png");
    EXPECT_EQ(chosen(), 2);
}

TEST_F(BoxChoiceTest, AConfirmedResetStartsTheChoiceAgain)
{
    pick(5);
    seconds(0.4f);
    tap("btn_reset");
    seconds(0.6f);
    ASSERT_TRUE(shown("btn_yes"));
    tap("btn_yes");
    ASSERT_TRUE(stepUntil([](const rapidjson::Document& s) { return s["changing"].GetBool(); }, 60));
    EXPECT_TRUE(saw("screen SelectBoxLayer fade 0.8 47,150,180"));
    EXPECT_TRUE(saw("effect sound/reset.mp3"));
    ASSERT_TRUE(reach("SelectBoxLayer", 300));
    // Each entry writes design 1.
    EXPECT_EQ(chosen(), 1);
}

} // namespace
