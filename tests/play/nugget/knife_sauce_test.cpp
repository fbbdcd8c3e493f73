// The nugget sauce screen by touch: a sauce picked from the list flies into the cup and is kept for the lunch box,
// "none" empties the cup and hides Next, reset starts the screen afresh and Next opens the packing screen.
#include "play/nugget/KnifePlay.h"

#include "DecNugLayer.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

namespace {

class KnifeSauceTest : public KnifePlay
{
protected:
    void SetUp() override
    {
        KnifePlay::SetUp();
        send("open DecNugLayer");
        // Board and plate in, list open.
        seconds(2.5f);
    }
    int chosenSauce() { return send("stats")["choices"]["sauce"].GetInt(); }
    // Scrolls the list as a finger does until the item is in view.
    void bringIntoView(const std::string& item)
    {
        for (int i = 0; i < 6 && middle(item).x > kListRight; ++i) {
            qe::Vec2 from{480, middle(item).y};
            drag(from, from - qe::Vec2(300, 0), 10);
            seconds(1.5f);
        }
    }
    void pick(const std::string& item)
    {
        bringIntoView(item);
        tap(item);
        seconds(1.3f);
    }
    static constexpr float kListRight = 560;
    std::string cupPicture() { return node("plate_sauce")["picture"].GetString(); }
};

TEST_F(KnifeSauceTest, APickedSauceFliesIntoTheCupAndNoneEmptiesItButKeepsTheChoice)
{
    look("sauce-list");
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_FALSE(shown("plate_sauce"));
    EXPECT_TRUE(node("no").IsObject());
    for (int i = 0; i < DecNugLayer::kSauces; ++i) {
        EXPECT_TRUE(node(fmt::format("sauce{}", i)).IsObject()) << i;
    }

    tap("sauce2");
    seconds(0.5f);
    look("sauce-flying");
    EXPECT_TRUE(shown("btn_next"));
    EXPECT_FALSE(shown("plate_sauce"));
    seconds(0.8f);
    look("sauce-in-the-cup");
    EXPECT_TRUE(shown("plate_sauce"));
    EXPECT_EQ(cupPicture(), "stagedeck/PNG/dec/sauce/2.png");
    EXPECT_EQ(chosenSauce(), 2);
    EXPECT_TRUE(saw("effect sound/done.mp3"));

    pick("no");
    look("sauce-none");
    EXPECT_FALSE(shown("plate_sauce"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_EQ(chosenSauce(), 2);

    pick("sauce14");
    look("sauce-list-scrolled");
    EXPECT_EQ(cupPicture(), "stagedeck/PNG/dec/sauce/14.png");
    EXPECT_EQ(chosenSauce(), 14);
    look("sauce-rainbow");
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

TEST_F(KnifeSauceTest, ResetStartsAnEmptyScreenAndNextPacksTheChickenWithItsSauce)
{
    pick("sauce5");
    tap("btn_reset");
    seconds(1.0f);
    look("sauce-reset-question");
    tap("btn_yes");
    ASSERT_TRUE(stepUntil([](const rapidjson::Document& s) { return s["changing"].GetBool(); }, 30));
    EXPECT_TRUE(saw("effect sound/reset.mp3"));
    EXPECT_TRUE(saw("screen DecNugLayer fade 0.8 47,150,180"));
    ASSERT_TRUE(reach("DecNugLayer"));
    seconds(2.5f);
    EXPECT_FALSE(shown("plate_sauce"));
    EXPECT_FALSE(shown("btn_next"));
    EXPECT_EQ(chosenSauce(), 5);

    pick("sauce7");
    tap("btn_next");
    EXPECT_TRUE(saw("screen AddFoodToBox fade 0.8 47,150,180"));
    EXPECT_EQ(std::string(send("stats")["dish"].GetString()), "chicken");
    EXPECT_EQ(chosenSauce(), 7);
}

// The home button is the game's: it asks whether to start over, not whether to reset.
TEST_F(KnifeSauceTest, HomeAsksToStartOver)
{
    tap("btn_home");
    seconds(0.6f);
    EXPECT_EQ(textOf("pop_Text"), "Do you want to start over with a new game?");
}

// Fifteen sauces, each cup and each icon a picture of its own.
TEST_F(KnifeSauceTest, EverySauceAndIconIsADifferentPicture)
{
    const char* root = std::getenv("QUILLABY_RESOURCES");
    ASSERT_NE(root, nullptr);
    for (const char* kind : {"", "icon/"}) {
        std::set<std::string> pictures;
        for (int i = 0; i < DecNugLayer::kSauces; ++i) {
            std::ifstream file(fmt::format("{}/stagedeck/PNG/dec/sauce/{}{}.png", root, kind, i), std::ios::binary);
            ASSERT_TRUE(file) << kind << i;
            pictures.insert(std::string(std::istreambuf_iterator<char>(file), {}));
        }
        EXPECT_EQ(pictures.size(), size_t(DecNugLayer::kSauces)) << kind;
    }
}

} // namespace
