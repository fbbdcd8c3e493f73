// Each of the four dishes packed by touch: the packed dishes wait in the box, the dish just made comes in on its
// plate, a drop beside the box springs back, a drop in it jumps the contents into their slots, and Next, shown
// once they are in, leaves for the dish choice or, with the lunch complete, for the box choice.
#include "play/lunchbox/pack_fixture.h"

#include <vector>

namespace {

struct Dish
{
    const char* key;
    const char* entering;
    std::vector<const char*> slots;
    // From the drop: the plate's move and its 2.5 s wait, or the glass's jump.
    float nextAfter;
};

const std::vector<Dish> kDishes = {
    {"corn", "add_cron", {"box_cron"}, 3.0f},
    {"chicken", "add_chicken", {"chicken", "sauce"}, 3.0f},
    {"cheesy", "add_cheesy", {"cheesy"}, 3.0f},
    {"milk", "add_milk", {"milk"}, 1.0f},
};

const char* const kFallbackCorn = "stagedeck/PNG/cron/04/plate_cron.png";

class PackDishesTest : public PackPlay
{
protected:
    int screenChanges(const std::string& to)
    {
        int count = 0;
        for (const std::string& line : seen("screen")) {
            count += line.rfind(to + " ", 0) == 0;
        }
        return count;
    }
};

TEST_F(PackDishesTest, AFirstDishOpensAnEmptyBoxSpringsBackBesideItAndLeavesForTheChoiceOnce)
{
    openPacking("corn");
    look("corn-0-waits");
    for (const char* slot : {"box_cron", "milk", "chicken", "sauce", "cheesy", "cheesy_image"}) {
        EXPECT_FALSE(shown(slot)) << slot;
    }
    EXPECT_EQ(picture("plate_cron"), kFallbackCorn);
    EXPECT_FALSE(shown("btn_next"));

    qe::Vec2 home = at("add_cron");
    drag(home, qe::Vec2(600, 90));
    seconds(0.6f);
    look("corn-1-sprang-back");
    EXPECT_NEAR(at("add_cron").x, home.x, 1);
    EXPECT_NEAR(at("add_cron").y, home.y, 1);

    dragIntoBox("add_cron");
    seconds(0.4f);
    look("corn-2-over-the-box");
    seconds(0.8f);
    look("corn-3-corn-jumps");
    seconds(1.6f);
    EXPECT_TRUE(shown("box_cron"));
    EXPECT_FALSE(shown("plate_cron"));
    EXPECT_EQ(picture("box_cron"), kFallbackCorn);
    EXPECT_FALSE(shown("btn_next"));
    seconds(0.3f);
    EXPECT_TRUE(shown("btn_next"));
    seconds(0.6f);
    look("corn-4-next");
    EXPECT_GT(at("add_cron").x, 640);

    tap("btn_next");
    tap("btn_next");
    EXPECT_EQ(packed("corn"), 1);
    ASSERT_TRUE(leaveAfterThePicture("ChooseLayer"));
    EXPECT_EQ(screenChanges("ChooseLayer"), 1);
    EXPECT_TRUE(saw("screen ChooseLayer fade 0.8 47,150,180"));
}

// The other three are packed; so are all four on a second round, which goes to the box choice too.
TEST_F(PackDishesTest, EachDishPackedLastCompletesTheLunchAndAnyDishPackedAgainToo)
{
    for (bool again : {false, true}) {
        for (const Dish& dish : kDishes) {
            std::string beat = std::string(dish.key) + (again ? "-again" : "-last");
            for (const Dish& other : kDishes) {
                send(fmt::format("packed {} {}", other.key, again || other.key != dish.key ? 1 : 0));
            }
            events.clear();
            openPacking(dish.key);
            look(beat + "-0-waits");
            for (const Dish& other : kDishes) {
                for (const char* slot : other.slots) {
                    EXPECT_EQ(shown(slot), again || other.key != dish.key) << beat << " " << slot;
                }
            }
            EXPECT_TRUE(shown(dish.entering)) << beat;

            dragIntoBox(dish.entering);
            seconds(dish.nextAfter - 0.2f);
            EXPECT_FALSE(shown("btn_next")) << beat;
            seconds(0.3f);
            EXPECT_TRUE(shown("btn_next")) << beat;
            look(beat + "-1-packed");
            for (const char* slot : dish.slots) {
                EXPECT_TRUE(shown(slot)) << beat << " " << slot;
            }
            tap("btn_next");
            ASSERT_TRUE(leaveAfterThePicture("SelectBoxLayer")) << beat;
            EXPECT_TRUE(saw("screen SelectBoxLayer fade 0.8 47,150,180")) << beat;
        }
    }
}

TEST_F(PackDishesTest, ADishNameOutsideTheFourBringsNoDishAndNoNext)
{
    // Only the four keys reach the dish state by the driver.
    FoodData::setCurrentName("soup");
    send("open AddFoodToBox");
    ASSERT_TRUE(reach("AddFoodToBox"));
    seconds(kDishWaits);
    seconds(4.0f);
    for (const Dish& dish : kDishes) {
        EXPECT_FALSE(shown(dish.entering)) << dish.entering;
    }
    EXPECT_FALSE(shown("btn_next"));
}

} // namespace
