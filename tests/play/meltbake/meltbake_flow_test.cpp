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
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
