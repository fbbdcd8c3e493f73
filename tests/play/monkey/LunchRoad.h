#pragma once
// The lunch's proper road cut into legs, one a screen: each leg plays its screen by touch from wherever it stands
// to the screen that follows. A game that something else has played with (a monkey, a kill) can so be carried on
// from any screen of the road to the lunch's end: corn, nuggets, cheese and potatoes and milk each made and packed,
// the box chosen, the meal eaten and the photo taken.

#include "play/corn/CornPlay.h"
#include "play/lunchbox/eat_fixture.h"
#include "play/lunchbox/pack_fixture.h"
#include "play/meltbake/meltbake_fixture.h"
#include "play/nugget/NuggetPlay.h"

#include <gtest/gtest-spi.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class LunchRoad : public CornPlay, public NuggetPlay, public MeltbakePlay, public PackPlay, public EatPlay
{
protected:
    // The lunch starts as a new install's: nothing packed, the first cup, straw and box.
    void SetUp() override
    {
        picturing = false;
        ShellTest::SetUp();
        for (const char* dish : kDishes) {
            send(fmt::format("packed {} 0", dish));
        }
        send("choice milk 1");
        send("choice milk_straw 1");
        send("choice sauce 0");
        send("choice box 1");
    }

    static constexpr const char* kDishes[] = {"corn", "chicken", "cheesy", "milk"};

    std::string screenNow() { return steps(0)["screen"].GetString(); }
    bool hasLeg(const std::string& screen) const { return legs().count(screen) != 0; }

    // Plays the running screen's leg, again while the screen stays (the first try may find it half done), until
    // another screen runs. The leg's own checks expect a fresh screen: what they find is kept in `notes` rather
    // than failing, and only whether the screen is finished counts. False when the screen has no leg or stays.
    bool finishScreen(int tries = 3)
    {
        const std::string screen = screenNow();
        auto leg = legs().find(screen);
        if (leg == legs().end()) {
            return false;
        }
        for (int i = 0; i < tries; ++i) {
            // A question left open (start over? leave?) is answered no, as a child who wants to go on would.
            if (shown("btn_no")) {
                tap("btn_no");
                seconds(1.0f);
            }
            ::testing::TestPartResultArray found;
            {
                ::testing::ScopedFakeTestPartResultReporter quiet(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
                leg->second(*this);
                settle();
            }
            for (int f = 0; f < found.size(); ++f) {
                notes.push_back(screen + ": " + found.GetTestPartResult(f).message());
            }
            if (ended || screenNow() != screen) {
                return true;
            }
        }
        // Pictured as it was left, to be looked at.
        picturing = true;
        look("unfinished-" + screen);
        picturing = false;
        return false;
    }

    // Plays on from the running screen to the lunch's end: the photo taken and Next back at the dish choice.
    // Each screen must be finished; a screen off the road is left by a start-over. False, with the screen in
    // `stuckOn`, when a screen cannot be finished.
    bool playOnToTheLunchsEnd(int mostScreens = 40)
    {
        for (int i = 0; i < mostScreens && !ended; ++i) {
            const std::string screen = screenNow();
            if (!hasLeg(screen)) {
                if (!startOverByTouch()) {
                    stuckOn = screen;
                    return false;
                }
                continue;
            }
            if (!finishScreen()) {
                stuckOn = screen;
                return false;
            }
            finished(screen);
            if (screen == "EatLayer" && screenNow() == "ChooseLayer") {
                return true;
            }
        }
        return ended;
    }

    // Told of each screen of the road finished on the way to the lunch's end.
    virtual void finished(const std::string&) {}

    bool atHome()
    {
        rapidjson::Document state = send("step 1");
        ended = state["ended"].GetBool();
        return ended || (state["screen"].GetString() == std::string("HomeLayer") && !state["changing"].GetBool());
    }
    // The back key, or the confirm button of a dialog that is already open, until the home screen runs.
    bool startOverByTouch()
    {
        for (int i = 0; i < kStartOverTries && !atHome(); ++i) {
            if (shown("btn_yes")) {
                tap("btn_yes");
            } else {
                send("back");
            }
            steps(120);
        }
        return atHome() || reach("HomeLayer", 900);
    }

    int packedCount()
    {
        int count = 0;
        for (const char* dish : kDishes) {
            count += packed(dish);
        }
        return count;
    }

    // The game has quit (the home screen's quit, the eating screen's way out).
    bool ended = false;
    std::vector<std::string> notes;
    std::string stuckOn;

private:
    static constexpr int kStartOverTries = 6;
    static constexpr int kBoxDesign = 9;

    using Leg = std::function<void(LunchRoad&)>;
    static const std::map<std::string, Leg>& legs()
    {
        static const std::map<std::string, Leg> byScreen = {
            {"HomeLayer", [](LunchRoad& road) { road.home(); }},
            {"ChooseLayer", [](LunchRoad& road) { road.nextDish(); }},
            {"MakeCornStep1Layer", [](LunchRoad& road) { road.stripTheCobs(); }},
            {"MakeCornStep2Layer", [](LunchRoad& road) { road.boilTheCorn(); }},
            {"MakeCornStep3Layer", [](LunchRoad& road) { road.drainTheCorn(); }},
            {"DecCronLayer", [](LunchRoad& road) { road.decorateTheCorn(); }},
            {"MakeNugStep1Layer", [](LunchRoad& road) { road.seasonTheBag(); }},
            {"MakeNugStep2Layer", [](LunchRoad& road) { road.cutTheBreast(); }},
            {"MakeNugStep3Layer", [](LunchRoad& road) { road.coatThePieces(); }},
            {"MakeNugStep4Layer", [](LunchRoad& road) { road.washInEgg(); }},
            {"MakeNugStep5Layer", [](LunchRoad& road) { road.batterAndCrumb(); }},
            {"MakeNugStep6Layer", [](LunchRoad& road) { road.fry(); }},
            {"DecNugLayer", [](LunchRoad& road) { road.chooseASauce(); }},
            {"meltbakeAddIngredients", [](LunchRoad& road) { road.boil(); }},
            {"meltbakePressLayer", [](LunchRoad& road) { road.press(); }},
            {"meltbakeAddIngredients2", [](LunchRoad& road) { road.season(); }},
            {"meltbakeScoopLayer", [](LunchRoad& road) { road.scoop(); }},
            {"meltbakeDecorationLayer", [](LunchRoad& road) { road.decorateTheCheesy(); }},
            {"SelectMilkLayer", [](LunchRoad& road) { road.pickTheMilk(); }},
            {"AddFoodToBox", [](LunchRoad& road) { road.pack(); }},
            {"SelectBoxLayer", [](LunchRoad& road) { road.box(); }},
            {"EatLayer", [](LunchRoad& road) { road.eat(); }},
        };
        return byScreen;
    }

    // Until no transition is under way.
    void settle()
    {
        stepUntil([](const rapidjson::Document& s) { return !s["changing"].GetBool() || s["ended"].GetBool(); }, 600);
    }

    void home() { playFromLaunchToTheChoice(); }
    // The first dish not yet packed, in the lunch's order.
    void nextDish()
    {
        std::string dish = kDishes[0];
        for (const char* each : kDishes) {
            if (!packed(each)) {
                dish = each;
                break;
            }
        }
        chooseDish(dish);
        stepUntil([](const rapidjson::Document& s) { return s["screen"].GetString() != std::string("ChooseLayer"); },
                  600);
    }
    void decorateTheCorn()
    {
        decorate();
        tap("btn_next");
        reach("AddFoodToBox");
    }
    void decorateTheCheesy()
    {
        seconds(2.8f);
        place("cartoon", 1);
        place("topping", 2);
        toThePacking();
    }
    void pickTheMilk()
    {
        seconds(2.4f);
        pickListed("milk2");
        seconds(1.2f);
        tap("btn_next");
        seconds(1.2f);
        pickListed("straw3");
        seconds(1.2f);
        tap("btn_next");
        reach("AddFoodToBox");
    }
    // The dish that the packing screen brings in, into the box; Next leads to the box choice once all four are in.
    void pack()
    {
        static const std::map<std::string, std::string> entering = {
            {"corn", "add_cron"}, {"chicken", "add_chicken"}, {"cheesy", "add_cheesy"}, {"milk", "add_milk"}};
        const std::string dish = send("stats")["dish"].GetString();
        auto found = entering.find(dish);
        ASSERT_NE(found, entering.end()) << "no dish to pack: " << dish;
        const bool last = packedCount() - packed(dish) == 3;
        packTheDish(found->second, last ? "SelectBoxLayer" : "ChooseLayer");
    }
    void box() { chooseTheBox(kBoxDesign); }
    void eat()
    {
        eatToTheEnd();
        photoAndBackToTheChoice();
    }
};
