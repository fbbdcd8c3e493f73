// Nugget step 2 by touch and tilt: two knives cut the breast along their blinking lines into sixteen pieces, and
// tilting the device tips them into the bowl.
#include "play/nugget/KnifePlay.h"

#include "MakeNugStep2Layer.h"
#include "ScreenChanges.h"

#include "window/KeyMotion.h"

namespace {

class KnifeStep2Test : public KnifePlay
{
protected:
    void SetUp() override
    {
        KnifePlay::SetUp();
        send("open MakeNugStep2Layer");
    }

    void tilt(float x, float z)
    {
        send(fmt::format("tilt {} 0 {}", x, z));
        steps(1);
    }
};

TEST_F(KnifeStep2Test, TwoKnivesCutSixteenPiecesAlongTheLinesAndTiltingTipsThemIntoTheBowl)
{
    // Board in, then the first knife.
    seconds(3.5f);
    look("cut-knife-in");
    EXPECT_TRUE(node("line1").IsObject());
    std::vector<float> stripsAt;
    for (int i = 1; i <= 4; ++i) {
        stripsAt.push_back(at(fmt::format("food{}", i)).y);
    }

    // Onto the breast, then along the first line: the tip runs on the line while it cuts.
    qe::Vec2 grip = at("knife_1") + kGrip;
    send(fmt::format("down 1 {} {}", grip.x, grip.y));
    steps(1);
    for (int i = 1; i <= 20; ++i) {
        send(fmt::format("move 1 {} {}", grip.x + float(i) * 10, grip.y));
        steps(1);
    }
    EXPECT_EQ(opacity("knife_1"), 0);
    EXPECT_TRUE(node("knife_1")["children"][0]["shown"].GetBool());
    EXPECT_NEAR(at("knife_1").y, at("line1").y, 1);
    look("cut-first-line");
    for (int i = 21; i <= 46; ++i) {
        send(fmt::format("move 1 {} {}", grip.x + float(i) * 10, grip.y));
        steps(1);
    }
    send(fmt::format("up 1 {} {}", grip.x + 460, grip.y));
    seconds(0.4f);
    EXPECT_FALSE(node("line1").IsObject());
    EXPECT_TRUE(node("line2").IsObject());
    EXPECT_NEAR(at("food1").y, stripsAt[0] + 45, 1);
    // The pose of the next cut, turned but not moved: the tip stands on the next line.
    EXPECT_NEAR(rotation("knife_1"), -10, 0.5);
    EXPECT_NEAR(at("knife_1").y, at("line2").y, 1);

    cutAcross(380, "cut-second-line");
    EXPECT_NEAR(rotation("knife_1"), -20, 0.5);
    // The last cut keeps the knife's angle; only the swap then turns it upright.
    cutAcross(350, "", 0);
    EXPECT_NEAR(rotation("knife_1"), -20, 1);
    seconds(0.4f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(at(fmt::format("food{}", i)).y, stripsAt[i - 1] + float(15 * (4 - i)), 1) << i;
    }
    EXPECT_NEAR(at("food4").y, stripsAt[3], 1);
    look("cut-strips");
    EXPECT_EQ(count("effect sound/Cut food.mp3"), 3);
    EXPECT_EQ(count("effect sound/cut.mp3"), 3);

    seconds(1.3f);
    look("cut-second-knife");
    EXPECT_FALSE(shown("knife_1"));
    EXPECT_TRUE(shown("content_2"));
    EXPECT_TRUE(node("line_1").IsObject());
    cutDown(420, "cut-cross-line");
    EXPECT_NEAR(at("knife_2").x, at("line_2").x, 1);
    EXPECT_TRUE(shown("cut_4"));
    EXPECT_FALSE(shown("cut_5"));
    cutDown(320);
    cutDown(320);
    for (int i = 1; i <= MakeNugStep2Layer::kPieces; ++i) {
        EXPECT_TRUE(shown(fmt::format("cut_{}", i))) << i;
    }
    EXPECT_FALSE(shown("food_cut"));
    look("cut-pieces");

    seconds(1.6f);
    EXPECT_TRUE(shown("incline"));
    look("cut-tilt-sign");
    // The board follows the tilt until it reaches its end angle.
    tilt(0.1f, -0.99f);
    tilt(0.2f, -0.97f);
    EXPECT_NEAR(rotation("board"), 18, 0.5);
    look("cut-tilting");
    tilt(0.3f, -0.95f);
    tilt(0.46f, -0.9f);
    EXPECT_NEAR(rotation("board"), MakeNugStep2Layer::kTiltEnd, 0.5);
    EXPECT_FALSE(shown("incline"));
    seconds(1.0f);
    look("cut-pouring");
    seconds(0.6f);
    for (int i = 1; i <= MakeNugStep2Layer::kPieces; ++i) {
        EXPECT_TRUE(shown(fmt::format("bowl_{}", i))) << i;
        EXPECT_FALSE(shown(fmt::format("cut_{}", i))) << i;
    }
    look("cut-in-the-bowl");
    ASSERT_TRUE(reach("MakeNugStep3Layer", 600));
    EXPECT_TRUE(saw("effect sound/general/add batter.mp3"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// Caught while it flies in over the breast, the first knife neither begins to cut nor is carried off cutting: it
// lands where it rests, whole, and cuts once it is picked up there.
TEST_F(KnifeStep2Test, TheFirstKnifeTakesTouchesOnlyOnceItHasArrived)
{
    seconds(2.1f);
    ASSERT_TRUE(stepUntil(
        [&](const rapidjson::Document&) {
            rapidjson::Document knife = node("knife_1");
            float x = knife["at"][0].GetFloat();
            return knife["shown"].GetBool() && x > 200 && x < 400;
        },
        120));
    qe::Vec2 grip = at("knife_1") + kGrip;
    send(fmt::format("down 1 {} {}", grip.x, grip.y));
    steps(1);
    for (int i = 0; i < 10; ++i) {
        grip = at("knife_1") + kGrip;
        send(fmt::format("move 1 {} {}", grip.x, grip.y));
        steps(1);
    }
    look("cut-knife-caught-in-flight");
    seconds(1.2f);
    send(fmt::format("up 1 {} {}", grip.x, grip.y));
    steps(1);
    qe::Vec2 rest = at("knife_1");
    EXPECT_EQ(opacity("knife_1"), 255);
    EXPECT_FALSE(node("knife_1")["children"][0]["shown"].GetBool());
    EXPECT_NEAR(rotation("knife_1"), 0, 0.01);
    EXPECT_EQ(count("effect sound/cut.mp3"), 0);

    cutAcross(460);
    EXPECT_EQ(count("effect sound/cut.mp3"), 1);
    EXPECT_FALSE(node("line1").IsObject());
    EXPECT_NE(at("knife_1").x, rest.x);
}

// On the desktop the arrow key stands in for tilting: held to the right, it tips the board over the bowl.
TEST_F(KnifeStep2Test, TheRightArrowKeyTipsTheBoard)
{
    cutAll();
    ASSERT_TRUE(shown("incline"));
    EXPECT_NEAR(rotation("board"), 0, 0.01);
    KeyMotion keys;
    qe::Acceleration sample = keys.sample(false, false, true);
    send(fmt::format("tilt {} {} {}", sample.x, sample.y, sample.z));
    steps(1);
    // At its end angle, and from there on its way to tipping right over.
    EXPECT_NEAR(rotation("board"), MakeNugStep2Layer::kTiltEnd, 2);
    EXPECT_FALSE(shown("incline"));
    seconds(2.0f);
    EXPECT_TRUE(shown("bowl_16"));
}

} // namespace
