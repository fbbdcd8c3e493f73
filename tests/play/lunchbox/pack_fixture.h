#pragma once
// The milk drink and the packing screen played as a child plays them: cups and straws are picked from the list by
// touch, and each dish is dragged from its plate into the box. Every beat can be pictured (`look`) to be looked
// at.

#include "play/shell_fixture.h"

#include "FoodData.h"
#include "SelectMilkLayer.h"

#include "storage/FileUtils.h"

#include <filesystem>
#include <string>

class PackPlay : public virtual ShellTest
{
protected:
    // The box flies in from 0.1 s to 1.35 s, rises from 3.65 s for 1 s, and the dish enters then, for 0.9 s:
    // 5.55 s in all, with a little room.
    static constexpr float kDishWaits = 5.8f;

    // The chosen variants live in the dish state for the whole process: each test starts from the first run's.
    void SetUp() override
    {
        ShellTest::SetUp();
        send("choice milk 1");
        send("choice milk_straw 1");
        send("choice sauce 0");
    }

    static std::string writable(const std::string& name)
    {
        return qe::FileUtils::getInstance()->getWritablePath() + name;
    }

    // Packs `dish` from a fresh packing screen: the dish is brought in and waits to be dragged.
    void openPacking(const std::string& dish)
    {
        send("dish " + dish);
        send("open AddFoodToBox");
        ASSERT_TRUE(reach("AddFoodToBox"));
        seconds(kDishWaits);
    }
    // Drags the entering dish from its anchor point into the middle of the box.
    void dragIntoBox(const std::string& entering) { drag(at(entering), at("box")); }

    // After Next: the promotion picture is asked for and, answered or failed, lets the screen change.
    bool leaveAfterThePicture(const std::string& screen)
    {
        for (int i = 0; i < 40; ++i) {
            send("await 500");
            if (reach(screen, 6)) {
                return true;
            }
        }
        return false;
    }

    int packed(const std::string& dish) { return send("stats")["packed"][dish.c_str()].GetInt(); }

    // Waits for the dish the packing screen brings in, drags it into the box and, once Next shows, takes it to
    // `next`: the dish choice or, with the lunch complete, the box choice.
    void packTheDish(const std::string& entering, const std::string& next)
    {
        seconds(kDishWaits);
        look(entering + "-waits");
        dragIntoBox(entering);
        ASSERT_TRUE(stepUntil([&](const rapidjson::Document&) { return shown("btn_next"); }, kNextComes)) << entering;
        // The empty plate slides away as Next comes.
        seconds(kPlateLeaves);
        look(entering + "-packed");
        tap("btn_next");
        ASSERT_TRUE(leaveAfterThePicture(next)) << entering;
    }
    // The plate's move and its 2.5 s wait, with room.
    static constexpr int kNextComes = 4 * 60;
    static constexpr float kPlateLeaves = 0.6f;

    // From the dish choice a cup and a straw are picked from the list, and Next brings the glass to the packing
    // screen.
    void playMilkToTheBox()
    {
        chooseDish("milk");
        ASSERT_TRUE(reach("SelectMilkLayer"));
        EXPECT_TRUE(saw("screen SelectMilkLayer fade 0.8 255,255,255"));
        seconds(0.4f);
        look("milk-0-board-entering");
        EXPECT_FALSE(shown("btn_next"));
        seconds(2.0f);
        look("milk-1-cups");
        ASSERT_EQ(milkScreen()->mode(), SelectMilkLayer::Cups);
        EXPECT_TRUE(listed("milk11"));
        EXPECT_FALSE(listed("milk12"));

        tap("milk2");
        seconds(0.5f);
        look("milk-2-cup-flying");
        EXPECT_TRUE(shown("btn_next"));
        seconds(0.7f);
        look("milk-3-cup-landed");
        EXPECT_EQ(picture("milk"), "stagedeck/PNG/milk/3.png");
        EXPECT_EQ(choice("milk"), 3);

        tap("btn_next");
        seconds(0.5f);
        look("milk-4-straws");
        ASSERT_EQ(milkScreen()->mode(), SelectMilkLayer::Straws);
        EXPECT_TRUE(listed("straw14"));
        EXPECT_FALSE(listed("straw15"));
        EXPECT_FALSE(shown("btn_next"));
        tap("straw3");
        seconds(0.5f);
        look("milk-5-straw-flying");
        seconds(0.7f);
        look("milk-6-straw-landed");
        EXPECT_EQ(picture("milk_straw"), "stagedeck/PNG/dec/straw/straw_short_4.png");
        EXPECT_EQ(choice("milk_straw"), 4);

        tap("btn_next");
        ASSERT_TRUE(reach("AddFoodToBox"));
        EXPECT_TRUE(saw("screen AddFoodToBox fade 0.8 47,150,180"));
    }
    SelectMilkLayer* milkScreen() const { return running<SelectMilkLayer>(); }
    int choice(const char* part) { return send("stats")["choices"][part].GetInt(); }
    bool listed(const std::string& item) { return node(item).IsObject(); }
};
