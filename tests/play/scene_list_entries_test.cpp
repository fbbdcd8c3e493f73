// The developer list of screens holds every screen of the game, and each of its buttons, tapped by a finger once
// the list has been scrolled to it, opens that screen alone in a physics scene that draws its bodies (unless the screen
// switches that off).
#include "shell_fixture.h"

#include "registry/MainScene.h"

#include "physics/PhysicsWorld.h"

#include <set>

namespace {

const std::vector<std::string> kGameScreens = {
    "AddFoodToBox",
    "ChooseLayer",
    "DecCronLayer",
    "DecNugLayer",
    "EatLayer",
    "HomeLayer",
    "LoadingLayer",
    "MakeCornStep1Layer",
    "MakeCornStep2Layer",
    "MakeCornStep3Layer",
    "MakeNugStep1Layer",
    "MakeNugStep2Layer",
    "MakeNugStep3Layer",
    "MakeNugStep4Layer",
    "MakeNugStep5Layer",
    "MakeNugStep6Layer",
    "SelectBoxLayer",
    "SelectMilkLayer",
    "meltbakeAddIngredients",
    "meltbakeAddIngredients2",
    "meltbakeDecorationLayer",
    "meltbakeEatLayer",
    "meltbakeHomeLayer",
    "meltbakePressLayer",
    "meltbakeScoopLayer",
    "meltbakeparticleLayer",
};

// Screens that switch the debug drawing of their physics off when they have come.
const std::set<std::string> kDrawNoBodies = {"MakeNugStep5Layer", "meltbakeAddIngredients"};

// Screens the play tests list for themselves.
const std::set<std::string> kTestProbes = {"InterludeAskLayer", "ProbeLayer", "PromoProbeLayer"};

TEST(SceneList, HoldsEveryScreenOfTheGame)
{
    ASSERT_NE(MainScene::sceneCreates, nullptr);
    std::vector<std::string> listed;
    for (const auto& [name, factory] : *MainScene::sceneCreates) {
        if (!kTestProbes.count(name)) {
            listed.push_back(name);
        }
    }
    EXPECT_EQ(listed, kGameScreens);
}

class SceneListEntryTest : public ShellTest, public ::testing::WithParamInterface<std::string>
{
protected:
    // Scrolls the list with a finger beside its buttons until the whole button stands inside the list, which
    // fills the visible area less 80 points at the top; the finger stops before it lifts, so the list does not
    // glide on.
    bool scrollTo(const std::string& button)
    {
        qe::Director* director = qe::Director::getInstance();
        qe::Vec2 origin = director->visibleOrigin();
        qe::Size size = director->visibleSize();
        const float bottom = origin.y;
        const float top = origin.y + size.height - 80;
        for (int i = 0; i < 16; ++i) {
            rapidjson::Document n = node(button);
            float low = n["quad"][0][1].GetFloat();
            float high = n["quad"][2][1].GetFloat();
            if (low >= bottom && high <= top) {
                return true;
            }
            // A finger moving up brings the lower buttons up.
            float by = low < bottom ? 300.0f : -300.0f;
            qe::Vec2 from(origin.x + 30, origin.y + size.height / 2 - by / 2);
            down(from);
            steps(1);
            glide(from, from + qe::Vec2(0, by), 30);
            steps(10);
            up(from + qe::Vec2(0, by));
            steps(30);
        }
        return false;
    }
};

TEST_P(SceneListEntryTest, ItsButtonOpensTheScreenAloneInAPhysicsScene)
{
    const std::string screen = GetParam();
    steps(1);
    MainScene::goToMainScene();
    ASSERT_TRUE(reach("MainScene", 5));
    ASSERT_EQ(textOf(screen), screen);
    ASSERT_TRUE(scrollTo(screen));
    tapAt(at(screen));
    rapidjson::Document state = steps(1);
    ASSERT_STREQ(state["screen"].GetString(), screen.c_str());
    EXPECT_EQ(state["scenes"].GetInt(), 1);
    EXPECT_EQ(changes.back(), screen + " none 0.0 physics");
    qe::PhysicsWorld* world = qe::Director::getInstance()->runningScene()->physicsWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->isDebugDrawEnabled(), !kDrawNoBodies.count(screen));
}

INSTANTIATE_TEST_SUITE_P(Every, SceneListEntryTest, ::testing::ValuesIn(kGameScreens));

} // namespace
