// The eating screen by touch: the box flies in closed, a tap opens it, the child bites the foods where they still
// show and drinks by holding the glass; once the meal is eaten Next and "eat again" come, the camera takes the
// photo, and each of the three buttons leads away.
#include "play/lunchbox/eat_fixture.h"

#include <fstream>

namespace {

using MealTest = EatPlay;

TEST_F(MealTest, TheMealIsEatenToItsEndThePhotoTakenAndNextLeadsToTheDishChoice)
{
    plateCorn();
    decorateCheesy();
    serveBox(7);
    EXPECT_TRUE(shown("box_close"));
    EXPECT_TRUE(shown("finger"));
    EXPECT_FALSE(shown("btn_next") || shown("eat_again") || shown("tapeat"));
    look("meal_box_arrived");
    eatToTheEnd();
    EXPECT_TRUE(saw("effect sound/quillfarevoice over/eat page.mp3"));
    EXPECT_TRUE(saw("effect sound/eat 2.mp3"));
    EXPECT_TRUE(saw("effect sound/quillfarevoice over/tasty.mp3"));
    photoAndBackToTheChoice();
}

TEST_F(MealTest, EatAgainServesTheSameBoxAnewAndTheDoorEndsTheGame)
{
    serveBox(12);
    eatToTheEnd();
    // The new screen draws the corn anew.
    std::filesystem::remove(writable(EatLayer::kCornPicture));
    tap("eat_again");
    ASSERT_TRUE(reach("EatLayer", 60));
    EXPECT_TRUE(saw("screen EatLayer none 0.0"));
    EXPECT_TRUE(LunchContents::isPicture(writable(EatLayer::kCornPicture)));
    EXPECT_EQ(picture("box"), "stagedeck/PNG/box/box12_0.png");
    EXPECT_FALSE(shown("btn_next") || shown("eat_again"));
    seconds(2.6f);
    tap("btn_pre");
    EXPECT_TRUE(send("step 2")["ended"].GetBool());
}

TEST_F(MealTest, HoldingTheGlassDrinksWithALoopThatStopsOnRelease)
{
    serveBox(1);
    openBox();
    qe::Vec2 glass = middle("milk");
    send(fmt::format("down 1 {} {}", glass.x, glass.y));
    seconds(0.5f);
    std::vector<std::string> playing = loops();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "stagedeck/sound/Drink 2.mp3"), playing.end());
    send(fmt::format("up 1 {} {}", glass.x, glass.y));
    seconds(0.2f);
    EXPECT_TRUE(loops().empty());
    // Drinking is no eating: the share does not move.
    seconds(3.0f);
    EXPECT_FALSE(shown("btn_next"));
}

// Every food lies in the square the eaten share draws, in every design; and a full lunch in each box is pictured.
TEST_F(MealTest, EveryDesignHoldsTheWholeLunchInsideTheMeasuredSquare)
{
    decorateCheesy();
    for (int design = 1; design <= 15; ++design) {
        serveBox(design);
        openBox();
        seconds(0.6f);
        EatLayer* screen = running<EatLayer>();
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->foods().size(), 5u) << design;
        for (const auto& food : screen->foods()) {
            qe::Sprite* picture = food->sprites().front();
            qe::Size size = picture->contentSize();
            for (qe::Vec2 corner : {qe::Vec2(0, 0), qe::Vec2(size.width, size.height)}) {
                qe::Vec2 inBox = food->convertToNodeSpace(picture->convertToWorldSpace(corner));
                EXPECT_TRUE(inBox.x >= 0 && inBox.x <= 600 && inBox.y >= 0 && inBox.y <= 600)
                    << "design " << design << " " << inBox.x << "," << inBox.y;
            }
        }
        look(fmt::format("lunch_in_box{}", design));
    }
}

// Mended: a box opened on its way in gives no hint when it arrives; a first tap before the sign comes means no sign.
TEST_F(MealTest, ABoxOpenedInFlightShowsNoHintAndAnEarlyTapNoSign)
{
    send("choice box 3");
    send("open EatLayer");
    seconds(1.1f + 0.8f);
    look("box_in_flight");
    tap("box_close");
    EXPECT_TRUE(shown("box_open"));
    seconds(1.0f);
    EXPECT_FALSE(shown("finger"));
    tapAt(qe::Vec2(320, 300));
    seconds(2.5f);
    EXPECT_FALSE(shown("tapeat"));
    look("early_tap");
}

// Mended: the decoration is drawn and bitten in front of its dish.
TEST_F(MealTest, TheDecorationLiesOnItsDishAndIsBittenFirst)
{
    decorateCheesy();
    serveBox(1);
    openBox();
    EatSprite* decoration = food(kDecorationZ);
    EatSprite* dish = food(kCheesyZ);
    ASSERT_TRUE(decoration && dish);
    qe::Node* box = dish->parent();
    const auto& drawn = box->children();
    auto place = [&](qe::Node* n) {
        return std::find(drawn.begin(), drawn.end(), qe::Ref<qe::Node>(n)) - drawn.begin();
    };
    EXPECT_GT(place(decoration), place(dish));
    EXPECT_LT(place(decoration), place(food(kChickenZ)));
    tapAt(box->convertToWorldSpace(decoration->sprites().front()->position()));
    EXPECT_EQ(decoration->getMaksLayer()->childCount(), 1);
    look("decoration_bitten");
}

TEST_F(MealTest, TheSauceEatenIsTheOneTheChildChose)
{
    send("choice sauce 6");
    serveBox(2);
    openBox();
    EatSprite* sauce = food(kSauceZ);
    ASSERT_TRUE(sauce && !sauce->sprites().empty());
    EXPECT_EQ(sauce->sprites().front()->picturePath(), "stagedeck/PNG/dec/sauce/6.png");
}

// The home button is the game's: it asks whether to start over, on both box screens.
TEST_F(MealTest, HomeOnBothBoxScreensAsksToStartOver)
{
    for (const char* screen : {"SelectBoxLayer", "EatLayer"}) {
        send(fmt::format("open {}", screen));
        seconds(2.6f);
        tap("btn_home");
        seconds(0.6f);
        EXPECT_EQ(textOf("pop_Text"), "Do you want to start over with a new game?") << screen;
    }
}

// Offered, though nothing in play calls them.
TEST_F(MealTest, HeartsRiseAndGoAndEveryEighthCallSaysSomethingNice)
{
    serveBox(1);
    EatLayer* screen = running<EatLayer>();
    rapidjson::Document before = node("layout");
    size_t hearts = before["children"].Size();
    screen->showHeart();
    EXPECT_EQ(node("layout")["children"].Size(), hearts + 3);
    seconds(7.5f);
    EXPECT_EQ(node("layout")["children"].Size(), hearts);

    events.clear();
    for (int i = 0; i < 16; ++i) {
        screen->playVoice();
    }
    steps(1);
    int voices = 0;
    for (const std::string& file : seen("effect")) {
        voices += file == "sound/Voice Over/tasty.mp3" || file == "sound/Voice Over/yummy.mp3";
    }
    EXPECT_EQ(voices, 2);
}

struct UnreadableCorn
{
    const char* name;
    // Done to the corn file between the screen's making and the box's opening.
    void (*spoil)(const std::string& path);
};

void PrintTo(const UnreadableCorn& corn, std::ostream* out)
{
    *out << corn.name;
}

class CornFileTest : public MealTest, public ::testing::WithParamInterface<UnreadableCorn>
{
};

// The corn is there to eat whether its picture could not be written or cannot be read back.
TEST_P(CornFileTest, TheCornIsStillThereToEat)
{
    serveBox(1);
    GetParam().spoil(writable(EatLayer::kCornPicture));
    openBox();
    ASSERT_TRUE(food(kCornZ));
    qe::Sprite* corn = food(kCornZ)->sprites().front();
    EXPECT_GT(corn->contentSize().width, 100);
    qe::Ref<qe::Image> shown = foodPicture();
    qe::Vec2 middle = corn->position();
    const uint8_t* p = &shown->pixels()[(size_t(600 - int(middle.y)) * 600 + size_t(middle.x)) * 4];
    EXPECT_GT(p[3], 10) << "no corn where the corn lies";
    look(std::string("corn_") + GetParam().name);
}

// A folder where the picture would go: it cannot be written, and the corn is eaten from its drawing.
TEST_F(MealTest, TheCornIsThereWhenItsPictureCannotBeWritten)
{
    std::filesystem::create_directories(writable(EatLayer::kCornPicture));
    serveBox(1);
    openBox();
    ASSERT_TRUE(food(kCornZ));
    EXPECT_GT(food(kCornZ)->sprites().front()->contentSize().width, 100);
    look("corn_not_written");
}

INSTANTIATE_TEST_SUITE_P(
    Spoiled, CornFileTest,
    ::testing::Values(
        UnreadableCorn{"cut_short", [](const std::string& path) { std::filesystem::resize_file(path, 40); }},
        UnreadableCorn{"not_a_picture", [](const std::string& path) { std::ofstream(path) << "not a picture"; }},
        UnreadableCorn{"gone", [](const std::string& path) { std::filesystem::remove(path); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
