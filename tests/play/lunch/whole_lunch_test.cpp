// The whole lunch by touch alone, from launch: the corn, the nuggets, the cheese and potatoes and the milk each
// made and packed, the box chosen, the meal eaten, the photo taken and Next back to the dish choice, with no
// resource missing and no counted object left over. Played in the window sizes of a phone, a tall phone and a
// tablet as well as the design's own. Its beats are pictured in the design's size, and in every size when
// QUILLABY_LUNCH_SHOTS is set (tools/beats sets it and gathers the pictures).
#include "play/corn/CornPlay.h"
#include "play/lunchbox/eat_fixture.h"
#include "play/lunchbox/pack_fixture.h"
#include "play/meltbake/meltbake_fixture.h"
#include "play/nugget/NuggetPlay.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Window
{
    int width;
    int height;
};

void PrintTo(const Window& window, std::ostream* out)
{
    *out << window.width << "x" << window.height;
}

constexpr int kBoxDesign = 9;
constexpr int kDesignWidth = 640;

class LunchTest : public CornPlay,
                  public NuggetPlay,
                  public MeltbakePlay,
                  public PackPlay,
                  public EatPlay,
                  public ::testing::WithParamInterface<Window>
{
protected:
    void SetUp() override
    {
        picturing = GetParam().width == kDesignWidth || std::getenv("QUILLABY_LUNCH_SHOTS");
        ShellTest::SetUp();
        // The dish state lives as long as the process: the lunch starts as a new install's.
        for (const char* dish : {"corn", "chicken", "cheesy", "milk"}) {
            send(fmt::format("packed {} 0", dish));
        }
        send("choice milk 1");
        send("choice milk_straw 1");
        send("choice sauce 0");
        send("choice box 1");
    }
    DriveOptions options() const override
    {
        DriveOptions window;
        window.width = GetParam().width;
        window.height = GetParam().height;
        return window;
    }
};

TEST_P(LunchTest, FromLaunchThroughEveryDishTheBoxAndTheMealToThePhotoAndBack)
{
    ASSERT_NO_FATAL_FAILURE(playFromLaunchToTheChoice());
    ASSERT_NO_FATAL_FAILURE(playCornToTheBox());
    ASSERT_NO_FATAL_FAILURE(packTheDish("add_cron", "ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playChickenToTheBox());
    ASSERT_NO_FATAL_FAILURE(packTheDish("add_chicken", "ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playCheesyToTheBox());
    ASSERT_NO_FATAL_FAILURE(packTheDish("add_cheesy", "ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playMilkToTheBox());
    ASSERT_NO_FATAL_FAILURE(packTheDish("add_milk", "SelectBoxLayer"));
    for (const char* dish : {"corn", "chicken", "cheesy", "milk"}) {
        EXPECT_EQ(packed(dish), 1) << dish;
    }
    ASSERT_NO_FATAL_FAILURE(chooseTheBox(kBoxDesign));
    ASSERT_NO_FATAL_FAILURE(eatToTheEnd());
    ASSERT_NO_FATAL_FAILURE(photoAndBackToTheChoice());
    // The box flies in before it can be opened.
    seconds(2.0f);
    look("back-at-the-choice");
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

INSTANTIATE_TEST_SUITE_P(Windows, LunchTest,
                         ::testing::Values(Window{640, 960}, Window{1080, 1920}, Window{1536, 2048}, Window{720, 1680}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
