#pragma once
// Plays the cheese-and-potato module with real touches through the driver: a finger taps, drags, rubs and
// lifts as a child would, time passes in frames, and what the game reported is kept (screen changes, looping
// effects started, resources it could not find).

#include "play/shell_fixture.h"

#include "meltbakeFoodData.h"

#include "render/SpriteFrameCache.h"
#include "storage/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

class MeltbakePlay : public virtual ShellTest
{
protected:
    static constexpr const char* kStove = "sound/scene/stove_loop.mp3";

    void TearDown() override
    {
        // The store keeps the drink for a screen that play never opens, until the next decoration screen.
        meltbakeFoodData::clearDecoration();
        // The potato chunks stay in the frame cache for the run, as step 1's scene file asks.
        for (int i = 1; i <= 3; ++i) {
            qe::SpriteFrameCache::getInstance()->removeSpriteFrameByName(
                fmt::format("meltbake/PNG/1-2/patetos_little{}.png", i));
        }
        ShellTest::TearDown();
    }

    // From the dish choice to Next on the decorated dish and the packing screen: the potatoes boiled, pressed,
    // seasoned and scooped, a cartoon and a topping placed.
    void playCheesyToTheBox()
    {
        chooseDish("cheesy");
        ASSERT_TRUE(reach("meltbakeAddIngredients", 720));
        EXPECT_FALSE(stoveLooping());
        ASSERT_NO_FATAL_FAILURE(boil());
        ASSERT_NO_FATAL_FAILURE(press());
        ASSERT_NO_FATAL_FAILURE(season());
        ASSERT_NO_FATAL_FAILURE(scoop());
        seconds(2.8f);
        place("cartoon", 1);
        place("topping", 2);
        EXPECT_TRUE(seenNode("cartoondec").found);
        EXPECT_TRUE(seenNode("toppingdec").found);
        EXPECT_FALSE(stoveLooping());
        look("cheesy-5-decorated");
        ASSERT_NO_FATAL_FAILURE(toThePacking());
    }

    // The stove sound runs over the first three screens.
    void boil()
    {
        seconds(1.2f);
        tapAt(at("btn"));
        seconds(5);
        drag(at("potato"), potCentre(), 40);
        seconds(3.5f);
        drag(at("water"), potCentre(), 40);
        seconds(5);
        drag(at("salt"), potCentre(), 40);
        seconds(5.5f);
        drag(at("grafic"), potCentre(), 40);
        seconds(13);
        look("cheesy-1-boiled");
        // The colander has come down into the pot: a move on it drains.
        drag(potCentre(), potCentre() - qe::Vec2(0, 60), 10);
        ASSERT_TRUE(reach("meltbakePressLayer", 360));
        EXPECT_TRUE(stoveLooping());
    }
    void press()
    {
        seconds(4.8f);
        rub(seenNode("spoon").lowerLeft + qe::Vec2(40, 40), stirredPot(), 60, 6.5f, "cheesy-2-pressing");
        look("cheesy-2-pressed");
        ASSERT_TRUE(reach("meltbakeAddIngredients2", 480));
        EXPECT_TRUE(stoveLooping());
    }
    void stir() { rub(seenNode("spoon").lowerLeft + qe::Vec2(60, 60), stirredPot(), 90, 8); }
    void season()
    {
        seconds(2.2f);
        drag(at("cream"), at("cream") - qe::Vec2(20, 20), 6);
        seconds(2);
        drag(at("butter"), stirredPot(), 30);
        seconds(3.5f);
        drag(at("cream"), stirredPot(), 30);
        seconds(4);
        drag(at("garlic"), stirredPot(), 30);
        seconds(6);
        stir();
        seconds(2.5f);
        drag(at("cheese"), stirredPot(), 30);
        seconds(6);
        stir();
        look("cheesy-3-seasoned");
        // Stirred, the mash shows no heap of what went in: the cheese melted as the butter, cream and garlic did.
        for (const char* heap :
             {"butterInbowl", "butterInbowl1", "butterInbowl2", "creamInbowl", "garlicInbowl", "cheeseInbowl"}) {
            EXPECT_EQ(seenNode(heap).opacity, 0) << heap;
        }
        ASSERT_TRUE(reach("meltbakeScoopLayer", 840));
        EXPECT_FALSE(stoveLooping());
        EXPECT_EQ(loopStarts(kStove), 1);
    }
    void scoop()
    {
        seconds(4.2f);
        drag(at("hand"), at("hand") - qe::Vec2(10, 10), 4);
        seconds(2.2f);
        qe::Vec2 spoon = at("hand");
        down(spoon);
        steps(1);
        glide(spoon, spoon + qe::Vec2(0, 300), 60);
        up(spoon + qe::Vec2(0, 300));
        seconds(1.2f);
        ASSERT_TRUE(seenNode("btn_next").visible);
        tapAt(at("btn_next"));
        seconds(2);
        drag(at("hand"), plate(), 30);
        seconds(9);
        drag(at("hand"), at("hand") - qe::Vec2(10, 10), 4);
        seconds(1.5f);
        look("cheesy-4-scooped");
        drag(at("hand"), plate(), 30);
        ASSERT_TRUE(reach("meltbakeDecorationLayer", 840));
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
        tapAt(at(category));
        seconds(1.2f);
        tapAt(icon(item));
        seconds(1.5f);
    }
    std::filesystem::path dishPicture() const
    {
        return std::filesystem::path(qe::FileUtils::getInstance()->getWritablePath()) / "fileImage.png";
    }
    // Next, the interlude, and the packing screen alone on the stack, its cheese-and-potato plate come in.
    void toThePacking()
    {
        tapAt(at("btn_next"));
        ASSERT_TRUE(reach("AddFoodToBox", 600));
        EXPECT_EQ(steps(1)["scenes"].GetInt(), 1);
        seconds(kPlateComesIn);
        EXPECT_TRUE(seenNode("add_cheesy").visible);
    }
    // The packing screen's box comes, rises and brings the dish in within 5.55 s.
    static constexpr float kPlateComesIn = 5.8f;

    struct Seen
    {
        bool found = false;
        bool visible = false;
        qe::Vec2 at{0, 0};
        qe::Vec2 lowerLeft{0, 0};
        qe::Vec2 scale{1, 1};
        float rotation = 0;
        int opacity = 255;
    };
    Seen seenNode(const std::string& name)
    {
        rapidjson::Document tree = send("tree " + name);
        Seen s;
        const rapidjson::Value& n = tree["node"];
        if (!n.IsObject()) {
            return s;
        }
        s.found = true;
        s.visible = n["shown"].GetBool();
        s.at = {n["at"][0].GetFloat(), n["at"][1].GetFloat()};
        s.lowerLeft = {n["quad"][0][0].GetFloat(), n["quad"][0][1].GetFloat()};
        s.scale = {n["scale"][0].GetFloat(), n["scale"][1].GetFloat()};
        s.rotation = n["rotation"].GetFloat();
        s.opacity = n["opacity"].GetInt();
        return s;
    }

    std::string screen() { return steps(1)["screen"].GetString(); }
    // The screens changed to so far, in order.
    std::vector<std::string> screens() const
    {
        std::vector<std::string> names;
        for (const std::string& line : seen("screen")) {
            names.push_back(line.substr(0, line.find(' ')));
        }
        return names;
    }
    // Circles of `radius` round `centre`, one move a frame, after gliding there from `from`.
    // Pictured halfway as `beat`, when one is given.
    void rub(qe::Vec2 from, qe::Vec2 centre, float radius, float secondsOfRubbing, const std::string& beat = "")
    {
        down(from);
        steps(1);
        glide(from, centre, 20);
        int frames = int(secondsOfRubbing * 60);
        for (int i = 0; i < frames; ++i) {
            float a = float(i) * 0.25f;
            move(centre + qe::Vec2(radius * std::cos(a), radius * 0.8f * std::sin(a)));
            steps(1);
            if (i == frames / 2 && !beat.empty()) {
                look(beat);
            }
        }
        up(centre);
        steps(2);
    }
    bool stoveLooping()
    {
        std::vector<std::string> playing = loops();
        return std::find(playing.begin(), playing.end(), kStove) != playing.end();
    }
    int loopStarts(const std::string& file) const
    {
        return int(std::count(loopsStarted.begin(), loopsStarted.end(), file));
    }

private:
    static qe::Vec2 potCentre() { return design(300, 600); }
    static qe::Vec2 stirredPot() { return design(300, 620); }
    static qe::Vec2 plate() { return design(330, 520); }

    void heard(const rapidjson::Value& event) override
    {
        if (std::string(event["type"].GetString()) == "effect" && event["loop"].GetBool()) {
            loopsStarted.push_back(event["file"].GetString());
        }
    }
    std::vector<std::string> loopsStarted;
};
