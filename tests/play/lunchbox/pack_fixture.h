#pragma once
// The milk drink and the packing screen played as a child plays them: cups and straws are picked from the list by
// touch, and each dish is dragged from its plate into the box. Every beat can be pictured (`look`) to be looked
// at.

#include "play/corn/CornPlay.h"

#include "FoodData.h"

#include "storage/FileUtils.h"

#include <filesystem>
#include <string>

class PackPlay : public CornPlay
{
protected:
    // The box flies in from 0.1 s to 1.35 s, rises from 3.65 s for 1 s, and the dish enters then, for 0.9 s:
    // 5.55 s in all, with a little room.
    static constexpr float kDishWaits = 5.8f;

    // The chosen variants live in the dish state for the whole process: each test starts from the first run's.
    void SetUp() override
    {
        CornPlay::SetUp();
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

    std::string pictureOf(const std::string& name)
    {
        rapidjson::Document n = node(name);
        return n.IsObject() && n.HasMember("picture") ? n["picture"].GetString() : "";
    }
    int packed(const std::string& dish) { return send("stats")["packed"][dish.c_str()].GetInt(); }
};
