// The cheese-and-potato module played by touch alone, from the dish choice to the packing screen: the stove sound
// runs unbroken over the first three screens and stops after them, the packing screen brings in the decorated
// dish with no module screen left below it, and no resource is missing. Then back from the decorations to the
// scoop and on again.
#include "meltbake_fixture.h"

#include "meltbakeDecorationLayer.h"

#include "storage/FileUtils.h"

#include <filesystem>
#include <fstream>

namespace {

class MeltbakeFlow : public MeltbakePlay
{
protected:
    void placeCartoonAndDrink()
    {
        seconds(2.8f);
        place("cartoon", 1);
        // The drink's box is hidden: its category is chosen as the box would choose it.
        running<meltbakeDecorationLayer>()->select(nullptr, 2);
        seconds(1.2f);
        tapAt(icon(3));
        seconds(1.5f);
    }
};

TEST_F(MeltbakeFlow, FromTheDishChoiceToThePackingScreenByTouch)
{
    send("open ChooseLayer");
    ASSERT_TRUE(reach("ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playCheesyToTheBox());
    EXPECT_TRUE(std::filesystem::exists(dishPicture()));
    rapidjson::Document decorations = send("tree plate_cheesy_image");
    ASSERT_TRUE(decorations["node"].IsObject());
    EXPECT_EQ(std::filesystem::path(decorations["node"]["picture"].GetString()), dishPicture());
    EXPECT_STREQ(send("stats")["dish"].GetString(), "cheesy");
    EXPECT_FALSE(stoveLooping());
    EXPECT_EQ(loopStarts(kStove), 1);
    EXPECT_EQ(screens(), (std::vector<std::string>{"ChooseLayer", "meltbakeAddIngredients", "meltbakePressLayer",
                                                   "meltbakeAddIngredients2", "meltbakeScoopLayer",
                                                   "meltbakeDecorationLayer", "AddFoodToBox"}));
    // The module's own fades, the interlude before the scoop and before the packing, and step 1's physics.
    EXPECT_EQ(changes,
              (std::vector<std::string>{
                  "ChooseLayer none 0.0 physics", "meltbakeAddIngredients fade 0.8 255,255,255 physics",
                  "meltbakePressLayer fade 2.0 255,255,255", "meltbakeAddIngredients2 fade 2.5 255,255,255",
                  "interlude, meltbakeScoopLayer fade 2.0 255,255,255", "meltbakeDecorationLayer fade 1.2 255,255,255",
                  "interlude, AddFoodToBox fade 0.8 47,150,180"}));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// Back pushes a fresh scoop over the decorations; its end puts a fresh decoration screen in place of the pushed
// one, and an undecorated Next leaves no dish picture and empties the stack down to the packing screen.
TEST_F(MeltbakeFlow, BackToTheScoopAndOnToAFreshDecoration)
{
    send("open meltbakeDecorationLayer");
    placeCartoonAndDrink();
    tapAt(at("btn_pre"));
    ASSERT_TRUE(reach("meltbakeScoopLayer", 240));
    EXPECT_EQ(steps(1)["scenes"].GetInt(), 2);
    scoop();
    EXPECT_EQ(steps(1)["scenes"].GetInt(), 2);
    seconds(2.8f);
    EXPECT_FALSE(seenNode("cartoondec").found);
    EXPECT_TRUE(meltbakeFoodData::getDecoration("drinkDec").empty());
    std::filesystem::create_directories(dishPicture().parent_path());
    std::ofstream(dishPicture()) << "an older dish";
    toThePacking();
    EXPECT_FALSE(std::filesystem::exists(dishPicture()));
    EXPECT_EQ(changes, (std::vector<std::string>{"meltbakeDecorationLayer none 0.0 physics",
                                                 "meltbakeScoopLayer fade 1.2 255,255,255 pushed",
                                                 "meltbakeDecorationLayer fade 1.2 255,255,255",
                                                 "interlude, AddFoodToBox fade 0.8 47,150,180"}));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// A confirmed reset puts a fresh decoration screen in place at once, without a fade: the dish and the store
// emptied, the intro played again.
TEST_F(MeltbakeFlow, AConfirmedResetBuildsTheDecorationsAfreshAtOnce)
{
    send("open meltbakeDecorationLayer");
    placeCartoonAndDrink();
    ASSERT_FALSE(meltbakeFoodData::getDecoration("drinkDec").empty());
    tapAt(at("btn_reset"));
    seconds(1.0f);
    look("cheesy-reset-question");
    tap("btn_yes");
    ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return changes.size() == 2; }, 60));
    EXPECT_EQ(changes.back(), "meltbakeDecorationLayer none 0.0");
    EXPECT_EQ(steps(1)["scenes"].GetInt(), 1);
    EXPECT_TRUE(saw("effect sound/7.reset.mp3"));
    EXPECT_TRUE(meltbakeFoodData::getDecoration("drinkDec").empty());
    EXPECT_FALSE(seenNode("cartoondec").found);
    EXPECT_FALSE(seenNode("btn_next").visible) << "the intro begins again";
    seconds(2.8f);
    EXPECT_TRUE(seenNode("btn_next").visible);
    EXPECT_TRUE(seenNode("plate").visible);
    look("cheesy-reset-afresh");
}

// The start-over empties the stack: from the scoop pushed over the decorations the home screen comes alone.
TEST_F(MeltbakeFlow, AStartOverFromThePushedScoopLeavesTheHomeScreenAlone)
{
    send("open meltbakeDecorationLayer");
    seconds(2.8f);
    tapAt(at("btn_pre"));
    ASSERT_TRUE(reach("meltbakeScoopLayer", 240));
    ASSERT_EQ(steps(1)["scenes"].GetInt(), 2);
    send("back");
    seconds(0.7f);
    EXPECT_EQ(textOf("pop_Text"), "Do you want to start over with a new game?");
    tap("btn_yes");
    ASSERT_TRUE(reach("HomeLayer", 400));
    EXPECT_EQ(changes.back(), "interlude, HomeLayer page 1.2");
    EXPECT_EQ(steps(1)["scenes"].GetInt(), 1);
}

} // namespace
