// Every screen of the scene list survives a seeded monkey: nothing crashes, no number in the scene becomes NaN,
// and the game is never stuck. Left alone for half a minute with any advert closed it takes input again, and a
// start-over by touch reaches the home screen with no loop playing. QUILLABY_MONKEY_EVENTS (default 150 a screen)
// and QUILLABY_MONKEY_SEED make a longer or another run.

#include "play/monkey/Monkey.h"
#include "play/shell_fixture.h"

#include "registry/MainScene.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultEvents = 150;
constexpr int kTreeCheckEvery = 20;
constexpr int kLeftAloneFrames = 30 * 60;
constexpr int kStartOverTries = 6;

int fromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// Screens the play tests list for themselves: no road of the game leads through them.
const std::set<std::string> kTestProbes = {"InterludeAskLayer", "ProbeLayer", "PromoProbeLayer"};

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

// The first number in the tree that is not finite, as the path to it; empty when all are.
std::string notFinite(const rapidjson::Value& value, const std::string& path)
{
    if (value.IsNumber()) {
        return std::isfinite(value.GetDouble()) ? "" : path;
    }
    if (value.IsArray()) {
        for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
            std::string found = notFinite(value[i], path + "[" + std::to_string(i) + "]");
            if (!found.empty()) {
                return found;
            }
        }
    }
    if (value.IsObject()) {
        const std::string here =
            value.HasMember("name") && value["name"].IsString() ? path + "/" + value["name"].GetString() : path;
        for (const auto& member : value.GetObject()) {
            std::string found = notFinite(member.value, here + "." + member.name.GetString());
            if (!found.empty()) {
                return found;
            }
        }
    }
    return "";
}

class MonkeyTest : public ShellTest, public ::testing::WithParamInterface<std::string>
{
protected:
    // What the monkey sends must be well formed; only closing an advert may find none open.
    void monkeySends(const std::string& line)
    {
        rapidjson::Document answer = send(line);
        if (line != "ads close") {
            EXPECT_TRUE(answer["ok"].GetBool()) << line;
        }
        if (answer.HasMember("ended")) {
            ended = answer["ended"].GetBool();
        }
    }
    void expectFiniteTree(const std::string& when)
    {
        rapidjson::Document tree = send("tree");
        EXPECT_EQ(notFinite(tree, ""), "") << when;
    }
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

    bool ended = false;
};

TEST_P(MonkeyTest, NothingBreaksAndTheGameComesBack)
{
    const std::string screen = GetParam();
    ASSERT_TRUE(send("open " + screen)["ok"].GetBool());
    steps(30);
    const unsigned seed =
        unsigned(fromEnvironment("QUILLABY_MONKEY_SEED", 1)) ^ unsigned(std::hash<std::string>{}(screen));
    Monkey monkey(seed, {640, 960}, [this](const std::string& line) { monkeySends(line); });
    const int events = fromEnvironment("QUILLABY_MONKEY_EVENTS", kDefaultEvents);
    for (int i = 1; i <= events && !ended; ++i) {
        monkey.act();
        if (i % kTreeCheckEvery == 0) {
            expectFiniteTree(fmt::format("after {} events", i));
        }
    }
    if (ended) {
        // The monkey found a way out of the game (the eating screen's back button, the home screen's quit).
        return;
    }
    monkey.letGo();
    send("ads close");
    send("ads fail");
    send("permission grant");
    steps(kLeftAloneFrames);
    expectFiniteTree("left alone");
    EXPECT_TRUE(send("step 1")["input"].GetBool()) << "input still off half a minute after the monkey";
    ASSERT_TRUE(startOverByTouch()) << "no start-over by touch reached the home screen from "
                                    << send("step 0")["screen"].GetString();
    if (!ended) {
        EXPECT_TRUE(loops().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryListedScreen, MonkeyTest, ::testing::ValuesIn(listedScreens()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
