// The decorations under the child's fingers, and the module's own title and eating screens played to their
// ends.
#include "meltbake_fixture.h"

#include "meltbakeDecorationLayer.h"

#include "storage/FileUtils.h"

#include <filesystem>

namespace {

class MeltbakeScreens : public MeltbakePlay
{
protected:
    void decorate()
    {
        send("open meltbakeDecorationLayer");
        seconds(2.8f);
        tapAt(at("cartoon"));
        seconds(1.2f);
        tapAt(icon(1));
        seconds(1.5f);
        running<meltbakeDecorationLayer>()->select(nullptr, 2);
        seconds(1.2f);
        tapAt(icon(3));
        seconds(1.5f);
    }
    // Bites over a square around `centre` until `done` holds.
    template <class Done> void biteAround(qe::Vec2 centre, float half, Done done)
    {
        for (int round = 0; round < 3 && !done(); ++round) {
            for (float y = -half; y <= half && !done(); y += 30) {
                for (float x = -half; x <= half && !done(); x += 30) {
                    tapAt(centre + qe::Vec2(x, y));
                }
            }
            seconds(2.2f);
        }
    }
};

// A placed decoration answers only once its category has been chosen anew: then one finger near its centre
// moves it, a circling finger turns it and two fingers pinch it larger.
TEST_F(MeltbakeScreens, ADecorationMovesTurnsAndPinchesOnceItsCategoryIsChosenAgain)
{
    send("open meltbakeDecorationLayer");
    seconds(2.8f);
    tapAt(at("cartoon"));
    seconds(1.2f);
    tapAt(icon(1));
    seconds(1.5f);
    Seen placed = seenNode("cartoondec");
    ASSERT_TRUE(placed.found);
    drag(placed.at, placed.at + qe::Vec2(40, 0), 10);
    EXPECT_EQ(at("cartoondec"), placed.at);

    tapAt(at("topping"));
    seconds(1);
    tapAt(at("cartoon"));
    seconds(1);
    qe::Vec2 c = placed.at;
    down(c + qe::Vec2(4, 0));
    steps(1);
    glide(c + qe::Vec2(4, 0), c + qe::Vec2(44, 0), 10);
    up(c + qe::Vec2(44, 0));
    steps(2);
    EXPECT_GT(at("cartoondec").x, c.x + 20);

    c = at("cartoondec");
    down(c + qe::Vec2(55, 0));
    steps(1);
    for (int i = 1; i <= 20; ++i) {
        float a = float(i) * 0.1f;
        move(c + qe::Vec2(55 * std::cos(a), 55 * std::sin(a)));
        steps(1);
    }
    up(c);
    steps(2);
    EXPECT_LT(seenNode("cartoondec").rotation, -5);

    down(c - qe::Vec2(20, 0), 1);
    down(c + qe::Vec2(20, 0), 2);
    steps(1);
    glide(c + qe::Vec2(20, 0), c + qe::Vec2(40, 0), 6, 2);
    up(c + qe::Vec2(40, 0), 2);
    up(c - qe::Vec2(20, 0), 1);
    steps(2);
    EXPECT_GT(seenNode("cartoondec").scale.x, 1.05f);
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

TEST_F(MeltbakeScreens, TheModulesTitleLeadsToItsFirstStep)
{
    send("open meltbakeHomeLayer");
    // The logo comes at 2 s, the buttons 0.8 s after it.
    seconds(2.5f);
    EXPECT_TRUE(seenNode("logo").visible);
    EXPECT_FALSE(seenNode("btn_play").visible);
    seconds(0.8f);
    EXPECT_TRUE(seenNode("btn_play").visible);
    seconds(1.7f);
    Seen more = seenNode("btn_more");
    EXPECT_TRUE(more.visible);
    EXPECT_FLOAT_EQ(more.scale.x, 1) << "the more-games button jumps up at its own size";
    look("title");
    tapAt(at("btn_play"));
    EXPECT_TRUE(reach("meltbakeAddIngredients", 600));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// The decorated dish, four spoonfuls and the drink, eaten to the end; then "eat again".
TEST_F(MeltbakeScreens, TheModulesEatingScreenToItsEnd)
{
    decorate();
    tapAt(at("btn_next"));
    seconds(4);
    send("open meltbakeEatLayer");
    seconds(2.5f);
    qe::Vec2 cup = at("cupUp");
    down(cup);
    seconds(5);
    up(cup);
    steps(2);
    for (int spoonful = 0; spoonful < 4; ++spoonful) {
        tapAt(at("hand"));
        // The spoonful shows 3.5 s later and is measured once it has faded in.
        seconds(6);
        qe::Vec2 lifted = at("hand");
        // Eaten, the spoon goes back down for the next spoonful, or away after the last.
        biteAround(at("onHand1"), 75, [&] { return !seenNode("hand").found || at("hand").y < lifted.y - 100; });
        seconds(1);
    }
    EXPECT_FALSE(seenNode("hand").found);
    biteAround(qe::Vec2(290, 340), 120, [&] { return seenNode("btn_next").visible; });
    seconds(2);
    EXPECT_TRUE(seenNode("btn_next").visible);
    EXPECT_TRUE(seenNode("eat_again").visible);
    tapAt(at("eat_again"));
    seconds(1);
    EXPECT_EQ(screens().back(), "meltbakeEatLayer");
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
