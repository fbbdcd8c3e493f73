// The shell played by touch from launch: loading, home, the dish choice; both start-overs; the exit question.
#include "shell_fixture.h"

#include "HomeLayer.h"
#include "ScreenChanges.h"

#include "screens/BaseStepLayer.h"

#include "core/Log.h"
#include "registry/DynClass.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/FileUtils.h"

#include <string_view>

namespace {

// A play button whose next screen is not registered.
class NowhereHomeLayer : public HomeLayer
{
public:
    bool init()
    {
        if (!HomeLayer::init()) {
            return false;
        }
        // Set after the base init, so that no name given there replaces it.
        nextLayerName = "NoSuchLayer";
        return true;
    }
};

// Roads through the shell, cut into helpers. They use ASSERT, which on failure leaves only the
// helper itself, so the test goes on with its next line and may report more failures that follow
// from the first.
class ShellFlowTest : public ShellTest
{
protected:
    // From launch to a home screen whose play button has spun in.
    void playToHome()
    {
        ASSERT_TRUE(reach("HomeLayer"));
        ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return shown("btn_play"); }, 400));
        // The button counts as shown from the moment it appears; one more second lets it finish
        // its spin before it is tapped.
        steps(60);
    }
    // From the home screen's play to an open box with the tips bobbing.
    void playToOpenBox()
    {
        tap("btn_play");
        ASSERT_TRUE(reach("ChooseLayer", 600));
        ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return shown("finger"); }, 200));
        tap("box");
        steps(150);
    }
    // Opens a screen of the scene list and lets it come on.
    void open(const std::string& screen)
    {
        ASSERT_TRUE(send("open " + screen)["ok"].GetBool());
        ASSERT_TRUE(reach(screen));
        steps(30);
    }
    // True for a node with exactly one component, and that one enabled. The node has to exist,
    // since rapidjson asserts on a member of null.
    bool componentOn(const std::string& name)
    {
        rapidjson::Document n = node(name);
        return n["components"].Size() == 1 && n["components"][0]["enabled"].GetBool();
    }
};

TEST_F(ShellFlowTest, LaunchLoadsTurnsThePageHomeAndPlayLeadsToTheChoiceThroughTheInterlude)
{
    // Sent before the first frame, so corn is already packed when the choice screen picks its
    // pictures further down.
    send("packed corn 1");
    rapidjson::Document first = send("step 1");
    EXPECT_STREQ(first["screen"].GetString(), "LoadingLayer");
    ASSERT_TRUE(reach("HomeLayer"));
    EXPECT_TRUE(saw("screen HomeLayer page 1.2"));
    EXPECT_TRUE(saw("music sound/milk.mp3"));
    // Checked in the very frame home arrives; playToHome then waits for the button, its own reach
    // being met after one frame.
    EXPECT_FALSE(shown("btn_play")) << "play comes last";
    playToHome();
    look("home");
    tap("btn_privacy");
    std::vector<std::string> opened = seen("platform openUrl");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with("file://") && opened[0].ends_with("/privacy/privacy.html")) << opened[0];

    tap("btn_play");
    ASSERT_TRUE(reach("ChooseLayer", 600));
    EXPECT_TRUE(saw("platform showAds 4")) << "the interlude asked for an advert";
    EXPECT_TRUE(saw("effect sound/start.mp3"));
    EXPECT_TRUE(saw("screen ChooseLayer fade 0.8 255,255,255"));
    for (const char* dish : {"corn", "chicken", "cheesy", "milk", "corn_tip"}) {
        EXPECT_FALSE(shown(dish)) << dish << " waits for the box";
    }

    ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return shown("finger"); }, 200));
    qe::Vec2 finger = at("finger"), box = middle("box");
    EXPECT_NEAR(finger.x, box.x, 1);
    tap("box");
    steps(20);
    look("choose_open");
    EXPECT_TRUE(shown("box_open"));
    EXPECT_FALSE(shown("box_close"));
    // Packed: the scene file's picture; still to make: its "_s" picture.
    EXPECT_NE(picture("corn"), "");
    // An empty name would pass this search too, which is why a picture is asked for first.
    EXPECT_EQ(picture("corn").find("_s.png"), std::string::npos) << picture("corn");
    for (const char* dish : {"chicken", "cheesy", "milk"}) {
        EXPECT_EQ(picture(dish), fmt::format("stagedeck/PNG/choose/{}_s.png", dish));
    }
    steps(150);
    look("choose_tips");
    for (const char* dish : {"corn", "chicken", "cheesy", "milk"}) {
        EXPECT_TRUE(componentOn(dish)) << dish;
        EXPECT_TRUE(componentOn(std::string(dish) + "_tip")) << dish;
    }

    // The first choice since launch changes at once; a second touch is not taken.
    events.clear();
    // With the events cleared, the interlude passed on the way from home no longer counts against
    // this choice. A tap takes four frames, so the second lands while the first is still being
    // acted on.
    tap("corn");
    tap("chicken_tip");
    ASSERT_TRUE(reach("MakeCornStep1Layer", 200));
    EXPECT_EQ(seen("screen"), (std::vector<std::string>{"MakeCornStep1Layer fade 0.8 255,255,255"}));
    EXPECT_FALSE(saw("platform showAds 4")) << "no interlude on the first choice";
    EXPECT_TRUE(loops().empty());
}

TEST_F(ShellFlowTest, MenuStartOverGoesStraightHomeWithNoLoopLeft)
{
    playToHome();
    playToOpenBox();
    // A loop whose id nobody kept, as a dish screen might leave one.
    SoundPlayer::getInstance()->playEffectLoop("sound/general/ingredients_fly_in.mp3");
    tap("btn_home_ui");
    steps(40);
    EXPECT_EQ(textOf("pop_Text"), "Are you sure you want to start over?");
    tap("btn_yes");
    ASSERT_TRUE(reach("HomeLayer", 120));
    EXPECT_TRUE(saw("screen HomeLayer none 0.0"));
    EXPECT_TRUE(loops().empty());
    rapidjson::Document state = send("step 1");
    EXPECT_TRUE(state["input"].GetBool());
    EXPECT_EQ(state["scenes"].GetInt(), 1);
}

TEST_F(ShellFlowTest, BackKeyStartOverTurnsThePageHomeAndStopsLoopsStartedOnTheWay)
{
    playToHome();
    playToOpenBox();
    SoundPlayer::getInstance()->playEffectLoop("sound/general/ingredients_fly_in.mp3");
    send("back");
    steps(40);
    EXPECT_EQ(textOf("pop_Text"), "Do you want to start over with a new game?");
    tap("btn_yes");
    // The leaving screen starts a loop while the page turns.
    ASSERT_TRUE(stepUntil([](const rapidjson::Document& s) { return s["changing"].GetBool(); }, 400));
    // Stopping the loops at the yes alone would miss this one; the check on arrival holds only if
    // they are stopped later too.
    SoundPlayer::getInstance()->playEffectLoop("sound/general/ingredients_fly_in.mp3");
    ASSERT_TRUE(reach("HomeLayer", 200));
    EXPECT_TRUE(saw("screen HomeLayer page 1.2"));
    EXPECT_TRUE(saw("platform showAds 4")) << "through the interlude";
    EXPECT_TRUE(loops().empty());
    steps(300);
    EXPECT_TRUE(shown("btn_play")) << "the intro runs again";
}

// Either road home, when the home screen cannot be built: the dish choice stays, working, and a line says why.
TEST_F(ShellFlowTest, AStartOverWhoseHomeCannotBeBuiltLeavesTheChoiceRunning)
{
    // One way to bring up the start-over question. The name goes into the trace, so that a failure
    // tells which road it was on.
    struct Road
    {
        const char* name;
        std::function<void()> ask;
    };
    const Road roads[] = {
        {"menu", [this] { tap("btn_home_ui"); }},
        {"back key", [this] { send("back"); }},
    };
    playToHome();
    playToOpenBox();
    std::vector<std::string> logged;
    // The sink writes to a local of this test, so it has to be taken out before the test ends; the
    // loop below uses EXPECT alone, since an ASSERT would leave before that. The line is copied
    // because a string_view owns nothing.
    qe::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    const std::vector<std::string> paths = qe::FileUtils::getInstance()->getSearchPaths();
    // The second road sets out from the screen the first left behind, with no new launch, which
    // shows that the choice still works.
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        road.ask();
        steps(40);
        events.clear();
        logged.clear();
        // The home screen's scene file is out of reach from here on.
        qe::FileUtils::getInstance()->setSearchPaths({"nowhere/"});
        tap("btn_yes");
        steps(300);
        qe::FileUtils::getInstance()->setSearchPaths(paths);
        rapidjson::Document state = send("step 1");
        EXPECT_STREQ(state["screen"].GetString(), "ChooseLayer");
        // No change was reported, no second scene is left, and input is on again, so the player is
        // not locked out.
        EXPECT_TRUE(seen("screen").empty());
        EXPECT_EQ(state["scenes"].GetInt(), 1);
        EXPECT_TRUE(state["input"].GetBool());
        EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
            return line.find("could not be built; the present screen stays") != std::string::npos;
        }));
    }
    qe::setLogSink(nullptr);
    EXPECT_TRUE(shown("corn")) << "the dishes are still there to choose";
}

TEST_F(ShellFlowTest, AStepScreensBackKeyStartsOverAndTheNextChoiceGoesThroughTheInterlude)
{
    playToHome();
    playToOpenBox();
    tap("corn");
    ASSERT_TRUE(reach("MakeCornStep1Layer", 200));
    send("back");
    steps(40);
    EXPECT_EQ(textOf("pop_Text"), "Do you want to start over with a new game?");
    tap("btn_yes");
    ASSERT_TRUE(reach("HomeLayer", 400));
    ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return shown("btn_play"); }, 400));
    steps(60);
    playToOpenBox();
    // The first choice since launch skips the interlude, and this is the second; clearing drops
    // the adverts asked for on the way here.
    events.clear();
    // A bubble: the others shrink away, this one squashes, and the change waits for the interlude.
    tap("corn_tip");
    ASSERT_TRUE(reach("MakeCornStep1Layer", 600));
    EXPECT_TRUE(saw("platform showAds 4"));
    EXPECT_EQ(seen("screen"), (std::vector<std::string>{"MakeCornStep1Layer fade 0.8 255,255,255"}));
}

TEST_F(ShellFlowTest, BackKeyWhileLoadingIsNotYetTheStartOver)
{
    // As in a fresh run: the handlers of an earlier test's loading outlive it.
    BaseStepLayer::keyBack = nullptr;
    // One second into loading. The 40 frames after the key are the wait after which the question
    // shows in the other tests, so its absence counts.
    steps(60);
    send("back");
    steps(40);
    EXPECT_TRUE(node("pop_Text").IsNull());
}

TEST_F(ShellFlowTest, OrdinaryChangesKeepLoopsPlaying)
{
    playToHome();
    SoundPlayer::getInstance()->playEffectLoop("sound/general/ingredients_fly_in.mp3");
    tap("btn_play");
    ASSERT_TRUE(reach("ChooseLayer", 600));
    // The loop goes on through the interlude and the fade, unlike on a start-over.
    EXPECT_EQ(loops().size(), 1u);
    // The sound player is shared by the whole program, so the loop is ended here and not left to
    // the next test.
    SoundPlayer::getInstance()->stopAllEffect();
}

TEST_F(ShellFlowTest, ExitQuestionOnHomeEndsTheGameOnlyOnYes)
{
    playToHome();
    send("back");
    steps(40);
    EXPECT_EQ(textOf("pop_Text"), "Are you sure you want to exit this game?");
    tap("btn_no");
    steps(60);
    EXPECT_FALSE(send("step 1")["ended"].GetBool());
    send("back");
    steps(40);
    tap("btn_yes");
    steps(20);
    ASSERT_TRUE(stepUntil([](const rapidjson::Document& s) { return s["ended"].GetBool(); }, 60));
}

TEST_F(ShellFlowTest, PlayWithAnUnknownNextScreenStaysHomeAndStillAsksForTheBanner)
{
    ASSERT_TRUE(reach("HomeLayer"));
    qe::Scene* scene = qe::Scene::create();
    scene->addChild(qe::create<NowhereHomeLayer>());
    qe::Director::getInstance()->replaceScene(scene);
    // Both homes have a btn_play; these frames let the new scene take over before the button is
    // looked for.
    steps(5);
    ASSERT_TRUE(stepUntil([this](const rapidjson::Document&) { return shown("btn_play"); }, 400));
    steps(60);
    events.clear();
    tap("btn_play");
    // A long wait, because what is checked is that no screen change comes.
    steps(400);
    EXPECT_TRUE(saw("effect sound/start.mp3"));
    EXPECT_TRUE(seen("screen").empty());
    EXPECT_TRUE(saw("platform showAds 8"));
}

TEST_F(ShellFlowTest, LeavingByTheEatingScreensDoorPopsTheOnlySceneAndEndsTheRun)
{
    open("ChooseLayer");
    // The door is asked for by name while the choice runs, so no eating screen has to be played
    // to. With a single scene, the pop leaves nothing to run.
    EXPECT_TRUE(ScreenChanges::request("EatLayer.btn_pre"));
    ASSERT_TRUE(stepUntil([](const rapidjson::Document& s) { return s["ended"].GetBool(); }, 5));
    EXPECT_FALSE(ScreenChanges::request("NoSuchScreen.done"));
}

} // namespace
