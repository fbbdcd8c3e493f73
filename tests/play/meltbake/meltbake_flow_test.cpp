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
    const qe::Vec2 potCentre{300, 600};
    const qe::Vec2 stirredPot{300, 620};
    const qe::Vec2 plate{330, 520};

    void chooseCheesy()
    {
        send("open ChooseLayer");
        seconds(3);
        tap(at("box"));
        seconds(3);
        tap(at("cheesy"));
        ASSERT_TRUE(waitFor("meltbakeAddIngredients", 12));
    }
    void boil()
    {
        seconds(1.2f);
        tap(at("btn"));
        seconds(5);
        drag(at("potato"), potCentre, 40);
        seconds(3.5f);
        drag(at("water"), potCentre, 40);
        seconds(5);
        drag(at("salt"), potCentre, 40);
        seconds(5.5f);
        drag(at("grafic"), potCentre, 40);
        seconds(13);
        // The colander has come down into the pot: a move on it drains.
        drag(potCentre, potCentre - qe::Vec2(0, 60), 10);
        ASSERT_TRUE(waitFor("meltbakePressLayer", 6));
    }
    void press()
    {
        seconds(4.8f);
        rub(seen("spoon").lowerLeft + qe::Vec2(40, 40), stirredPot, 60, 6.5f);
        ASSERT_TRUE(waitFor("meltbakeAddIngredients2", 8));
    }
    void stir() { rub(seen("spoon").lowerLeft + qe::Vec2(60, 60), stirredPot, 90, 8); }
    void season()
    {
        seconds(2.2f);
        drag(at("cream"), at("cream") - qe::Vec2(20, 20), 6);
        seconds(2);
        drag(at("butter"), stirredPot);
        seconds(3.5f);
        drag(at("cream"), stirredPot);
        seconds(4);
        drag(at("garlic"), stirredPot);
        seconds(6);
        stir();
        seconds(2.5f);
        drag(at("cheese"), stirredPot);
        seconds(6);
        stir();
        // Stirred, the mash shows no heap of what went in: the cheese melted as the butter, cream and garlic did.
        for (const char* heap :
             {"butterInbowl", "butterInbowl1", "butterInbowl2", "creamInbowl", "garlicInbowl", "cheeseInbowl"}) {
            EXPECT_EQ(seen(heap).opacity, 0) << heap;
        }
        ASSERT_TRUE(waitFor("meltbakeScoopLayer", 14));
    }
    void scoop()
    {
        seconds(4.2f);
        drag(at("hand"), at("hand") - qe::Vec2(10, 10), 4);
        seconds(2.2f);
        qe::Vec2 spoon = at("hand");
        down(spoon);
        step(1);
        glide(spoon, spoon + qe::Vec2(0, 300), 60);
        up(spoon + qe::Vec2(0, 300));
        seconds(1.2f);
        ASSERT_TRUE(seen("btn_next").visible);
        tap(at("btn_next"));
        seconds(2);
        drag(at("hand"), plate);
        seconds(9);
        drag(at("hand"), at("hand") - qe::Vec2(10, 10), 4);
        seconds(1.5f);
        drag(at("hand"), plate);
        ASSERT_TRUE(waitFor("meltbakeDecorationLayer", 14));
    }
    // Icon i of the bar, as the list lays them out.
    qe::Vec2 icon(int i)
    {
        rapidjson::Document tree = send("tree icon_bg");
        const rapidjson::Value& items = tree["node"]["children"][0]["children"][0]["children"];
        return {items[i]["at"][0].GetFloat(), items[i]["at"][1].GetFloat()};
    }
    // Picture `item` of a category, chosen by its box.
    void place(const std::string& category, int item)
    {
        tap(at(category));
        seconds(1.2f);
        tap(icon(item));
        seconds(1.5f);
    }
    void placeCartoonAndDrink()
    {
        seconds(2.8f);
        place("cartoon", 1);
        // The drink's box is hidden: its category is chosen as the box would choose it.
        running<meltbakeDecorationLayer>()->select(nullptr, 2);
        seconds(1.2f);
        tap(icon(3));
        seconds(1.5f);
    }
    std::filesystem::path dishPicture() const
    {
        return std::filesystem::path(qe::FileUtils::getInstance()->getWritablePath()) / "fileImage.png";
    }
    // Next, the interlude, and the packing screen alone on the stack, its cheese-and-potato plate come in.
    void toThePacking()
    {
        tap(at("btn_next"));
        ASSERT_TRUE(waitFor("AddFoodToBox", 10));
        EXPECT_EQ(step(1)["scenes"].GetInt(), 1);
        seconds(kPlateComesIn);
        EXPECT_TRUE(seen("add_cheesy").visible);
    }
    // The packing screen's box comes, rises and brings the dish in within 5.55 s.
    static constexpr float kPlateComesIn = 5.8f;
};

TEST_F(MeltbakeFlow, FromTheDishChoiceToThePackingScreenByTouch)
{
    chooseCheesy();
    EXPECT_FALSE(stoveLooping());
    boil();
    EXPECT_TRUE(stoveLooping());
    press();
    EXPECT_TRUE(stoveLooping());
    season();
    EXPECT_FALSE(stoveLooping());
    EXPECT_EQ(loopStarts(kStove), 1);
    scoop();
    seconds(2.8f);
    place("cartoon", 1);
    place("topping", 2);
    EXPECT_TRUE(seen("cartoondec").found);
    EXPECT_TRUE(seen("toppingdec").found);
    EXPECT_FALSE(stoveLooping());

    toThePacking();
    EXPECT_TRUE(std::filesystem::exists(dishPicture()));
    rapidjson::Document decorations = send("tree plate_cheesy_image");
    ASSERT_TRUE(decorations["node"].IsObject());
    EXPECT_EQ(std::filesystem::path(decorations["node"]["picture"].GetString()), dishPicture());
    EXPECT_STREQ(send("stats")["dish"].GetString(), "cheesy");
    EXPECT_FALSE(stoveLooping());
    EXPECT_EQ(loopStarts(kStove), 1);
    EXPECT_EQ(screens, (std::vector<std::string>{"ChooseLayer", "meltbakeAddIngredients", "meltbakePressLayer",
                                                 "meltbakeAddIngredients2", "meltbakeScoopLayer",
                                                 "meltbakeDecorationLayer", "AddFoodToBox"}));
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// Back pushes a fresh scoop over the decorations; its end puts a fresh decoration screen in place of the pushed
// one, and an undecorated Next leaves no dish picture and empties the stack down to the packing screen.
TEST_F(MeltbakeFlow, BackToTheScoopAndOnToAFreshDecoration)
{
    send("open meltbakeDecorationLayer");
    placeCartoonAndDrink();
    tap(at("btn_pre"));
    ASSERT_TRUE(waitFor("meltbakeScoopLayer", 4));
    EXPECT_EQ(step(1)["scenes"].GetInt(), 2);
    scoop();
    EXPECT_EQ(step(1)["scenes"].GetInt(), 2);
    seconds(2.8f);
    EXPECT_FALSE(seen("cartoondec").found);
    EXPECT_TRUE(meltbakeFoodData::getDecoration("drinkDec").empty());
    std::filesystem::create_directories(dishPicture().parent_path());
    std::ofstream(dishPicture()) << "an older dish";
    toThePacking();
    EXPECT_FALSE(std::filesystem::exists(dishPicture()));
    EXPECT_TRUE(missing.empty()) << missing.front();
}

} // namespace
