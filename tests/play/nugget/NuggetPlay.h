#pragma once
// The whole nugget dish played as a child plays it, from the dish choice through seasoning, cutting, coating, egg
// wash, batter and frying to Next on the sauce screen, where the packing screen begins.

#include "play/nugget/BagPlay.h"
#include "play/nugget/FryPlay.h"

#include "MakeNugStep6Layer.h"

#include <string>

class NuggetPlay : public BagPlay
{
protected:
    void playChickenToTheBox()
    {
        chooseDish("chicken");
        ASSERT_TRUE(reach("MakeNugStep1Layer"));
        ASSERT_NO_FATAL_FAILURE(seasonTheBag());
        ASSERT_NO_FATAL_FAILURE(cutTheBreast());
        ASSERT_NO_FATAL_FAILURE(coatThePieces());
        ASSERT_NO_FATAL_FAILURE(washInEgg());
        ASSERT_NO_FATAL_FAILURE(batterAndCrumb());
        ASSERT_NO_FATAL_FAILURE(fry());
        ASSERT_NO_FATAL_FAILURE(chooseASauce());
    }

    // Steps until the node's component of that class listens, as a child waits for the next thing to do.
    void awaitGesture(const std::string& name, const std::string& component, float most = 15)
    {
        ASSERT_TRUE(stepUntil([&](const rapidjson::Document&) { return listening(name, component); }, int(most * 60)))
            << name << " " << component;
    }
    bool listening(const std::string& name, const std::string& component)
    {
        rapidjson::Document n = node(name);
        if (!n.IsObject()) {
            return false;
        }
        for (const auto& c : n["components"].GetArray()) {
            if (c["name"].GetString() == component && c["enabled"].GetBool()) {
                return true;
            }
        }
        return false;
    }

    // Where the egg wash and batter bowls take what is dropped, and the circle the spoon is stirred round.
    static qe::Vec2 bowl() { return design(fry::kBowl); }
    static qe::Vec2 stirring() { return design(fry::kStirring); }
    static constexpr float kStirRadius = 70;

    // Strokes of two seconds round the bowl until the spoon is put away.
    void stirUntilDone(const std::string& beat)
    {
        for (int stroke = 0; stroke < 12 && listening("spoon", "TouchMoveComponent"); ++stroke) {
            down(middle("spoon"));
            steps(1);
            circle(stirring(), kStirRadius, 1.0f);
            if (stroke == 1) {
                look(beat);
            }
            circle(stirring(), kStirRadius, 1.0f);
            up(stirring());
            steps(1);
        }
    }
    void seasonTheBag()
    {
        awaitGesture("papper", "TouchMoveComponent");
        look("journey-1-bag");
        drag(at("papper"), at("bag_bg"), 20);
        awaitGesture("bag_papper", "TouchNodeComponent");
        hold("bag_papper", 5.5f);
        awaitGesture("flour_scoop", "TouchMoveComponent");
        drag(middle("flour_scoop"), at("bag_bg"), 20);
        awaitGesture("salt", "TouchMoveComponent");
        drag(middle("salt"), at("bag_bg"), 20);
        awaitGesture("bag_btn", "TouchMoveComponent");
        look("journey-1-zip");
        zip();
        awaitGesture("bag_bg", "TouchMoveComponent");
        sway(320);
        look("journey-1-mixed");
        ASSERT_TRUE(reach("MakeNugStep2Layer", 600));
    }
    // The tap on the board stands in for tilting.
    void cutTheBreast()
    {
        cutAll();
        tap("board");
        seconds(2.0f);
        look("journey-2-in-the-bowl");
        ASSERT_TRUE(reach("MakeNugStep3Layer", 900));
    }
    void coatThePieces()
    {
        awaitGesture("bowl", "TouchNodeComponent");
        tap("bowl");
        awaitGesture("bag_btn", "TouchMoveComponent");
        zip();
        awaitGesture("bag_bg", "TouchMoveComponent");
        sway(320);
        look("journey-3-coated");
        ASSERT_TRUE(reach("MakeNugStep4Layer", 600));
    }
    void washInEgg()
    {
        for (const char* item : {"egg1", "water", "egg2"}) {
            awaitGesture(item, "TouchMoveComponent");
            drag(middle(item), bowl(), 20);
            seconds(1.0f);
        }
        awaitGesture("spoon", "TouchMoveComponent", 20);
        look("journey-4-wash");
        stirUntilDone("journey-4-stirring");
        awaitGesture("breadcrum", "TouchMoveComponent");
        drag(middle("breadcrum"), middle("salve"), 20);
        ASSERT_TRUE(reach("MakeNugStep5Layer", 900));
        EXPECT_TRUE(saw("screen MakeNugStep5Layer none 0.0"));
    }
    // The basket is dragged onto the tray's place each time; the spoon and the rubbing by touch.
    void batterAndCrumb()
    {
        awaitGesture("sifter", "TouchNodeComponent");
        tap("sifter");
        awaitGesture("spoon", "TouchMoveComponent", 20);
        stirUntilDone("journey-5-battering");
        for (int trip = 0; trip < 2; ++trip) {
            awaitGesture("sifter", "TouchMoveComponent", 20);
            drag(middle("sifter"), middle("salve"), 20);
        }
        for (int i = 0; i < 6; ++i) {
            std::string piece = fmt::format("chicken_{}_0", i);
            awaitGesture(piece, "TouchMoveComponent", 20);
            qe::Vec2 at = middle(piece);
            down(at);
            steps(1);
            circle(at, 12, 2.35f);
            up(at);
            steps(1);
            if (i == 2) {
                look("journey-5-rubbing");
            }
        }
        awaitGesture("sifter", "TouchMoveComponent", 20);
        drag(middle("sifter"), middle("salve"), 20);
        ASSERT_TRUE(reach("MakeNugStep6Layer", 1200));
    }
    // The basket's scoop is a point of its own picture, which the finger puts over each done piece, then the plate.
    void fry()
    {
        awaitGesture("oven_on", "TouchNodeComponent");
        tap("oven_on");
        awaitGesture("sifter", "TouchMoveComponent", 20);
        drag(middle("sifter"), middle("pot"), 20);
        awaitGesture("sifter", "TouchMoveComponent", 40);
        seconds(3.0f);
        look("journey-6-frying");
        qe::Vec2 finger = middle("sifter");
        down(finger);
        steps(1);
        move(finger + qe::Vec2(0, 10));
        steps(1);
        qe::Vec2 offset = scoopPoint() - (finger + qe::Vec2(0, 10));
        for (int i = 0; i < MakeNugStep6Layer::kPieces; ++i) {
            move(middle(fmt::format("pot_pos{}", i)) - offset);
            steps(2);
        }
        move(middle("plate_chicken") - offset);
        steps(2);
        up(middle("plate_chicken") - offset);
        steps(1);
        look("journey-6-plated");
        ASSERT_TRUE(reach("DecNugLayer", 900));
    }
    qe::Vec2 scoopPoint()
    {
        rapidjson::Document basket = node("sifter");
        const auto& q = basket["quad"];
        qe::Vec2 origin{q[0][0].GetFloat(), q[0][1].GetFloat()};
        qe::Vec2 across = qe::Vec2(q[1][0].GetFloat(), q[1][1].GetFloat()) - origin;
        qe::Vec2 upward = qe::Vec2(q[3][0].GetFloat(), q[3][1].GetFloat()) - origin;
        return origin + across * MakeNugStep6Layer::kScoopX + upward * MakeNugStep6Layer::kScoopY;
    }
    void chooseASauce()
    {
        seconds(2.5f);
        tap("sauce1");
        seconds(1.3f);
        look("journey-7-sauce");
        tap("btn_next");
        EXPECT_TRUE(saw("screen AddFoodToBox fade 0.8 47,150,180"));
        rapidjson::Document stats = send("stats");
        EXPECT_EQ(stats["choices"]["sauce"].GetInt(), 1);
        EXPECT_EQ(std::string(stats["dish"].GetString()), "chicken");
        ASSERT_TRUE(reach("AddFoodToBox"));
    }
};
