// Every screen of the scene list survives a seeded monkey: nothing crashes, no number in the scene becomes NaN,
// and the game is never stuck. Left alone for half a minute with any advert closed it takes input again, a screen
// of the lunch's road can still be finished by its proper road, and a start-over by touch reaches the home screen
// with no loop playing. QUILLABY_MONKEY_EVENTS (default 1500 a screen) and QUILLABY_MONKEY_SEED make a longer or
// another run.

#include "play/monkey/MonkeyPlay.h"

#include "registry/MainScene.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultEvents = 1500;

// Screens the play tests list for themselves: no road of the game leads through them.
const std::set<std::string> kTestProbes = {"InterludeAskLayer", "ProbeLayer", "PromoProbeLayer"};
// Screens of the road that, opened alone, lack what the road brings them: a dish to pack, a packed lunch.
const std::set<std::string> kNeedTheLunch = {"AddFoodToBox", "SelectBoxLayer", "EatLayer"};

std::vector<std::string> listedScreens()
{
    std::vector<std::string> names;
    if (MainScene::sceneCreates) {
        for (const auto& [name, factory] : *MainScene::sceneCreates) {
            if (!kTestProbes.count(name)) {
                names.push_back(name);
            }
        }
    }
    return names;
}

class MonkeyTest : public MonkeyPlay, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(MonkeyTest, NothingBreaksAndTheGameComesBack)
{
    const std::string screen = GetParam();
    ASSERT_TRUE(send("open " + screen)["ok"].GetBool());
    steps(30);
    const unsigned seed =
        unsigned(fromEnvironment("QUILLABY_MONKEY_SEED", 1)) ^ unsigned(std::hash<std::string>{}(screen));
    // The monkey finds ways out of the game (the home screen's quit, the eating screen's way out): the game is
    // started again on the same screen.
    const long events = letLoose(seed, fromEnvironment("QUILLABY_MONKEY_EVENTS", kDefaultEvents), [&] {
        ASSERT_TRUE(send("open " + screen)["ok"].GetBool());
        steps(30);
    });
    RecordProperty("events", int(events));
    RecordProperty("relaunches", relaunches);
    leaveAlone();
    if (screenNow() == screen && hasLeg(screen) && !kNeedTheLunch.count(screen)) {
        EXPECT_TRUE(finishScreen()) << screen << " could not be finished after the monkey:\n" << allNotes();
    }
    ASSERT_TRUE(startOverByTouch()) << "no start-over by touch reached the home screen from " << screenNow();
    if (!ended) {
        EXPECT_TRUE(loops().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryListedScreen, MonkeyTest, ::testing::ValuesIn(listedScreens()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
