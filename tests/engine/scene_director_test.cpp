/*
 * Drives the director in steps of 1/60 s and compares the order of scene life events with exact
 * lists. Witness scenes append to the fixture's events vector, and callbacks in the tests add
 * their own marks to it, so one list shows how scene changes interleave with other work. A change
 * asked for between frames is carried out during the next one, which is why the tests ask, step,
 * then compare. Clearing the vector between steps keeps earlier marks out of the next comparison.
 */
#include "action/Actions.h"
#include "input/EventDispatcher.h"
#include "scene/Scene.h"
#include "scene/Transition.h"
#include "scene_fixture.h"

namespace qe::test {
namespace {

// A scene that writes its life events as "<name> <event>".
class Witness : public Scene
{
public:
    // The log is borrowed and written without a null check, even from the destructor, so it must
    // outlive the scene. The fixture's vector does: TearDown resets the director while the fixture
    // object still exists.
    bool init(std::vector<std::string>* log, const std::string& name)
    {
        log_ = log;
        setName(name);
        return Scene::init();
    }
    void onEnter() override
    {
        // The base class runs first, so the mark is added after whatever the base does on
        // entering, including callbacks it makes.
        Scene::onEnter();
        log_->push_back(name() + " enter");
    }
    void onEnterTransitionDidFinish() override
    {
        Scene::onEnterTransitionDidFinish();
        log_->push_back(name() + " entered");
    }
    void onExitTransitionDidStart() override
    {
        Scene::onExitTransitionDidStart();
        log_->push_back(name() + " exit starts");
    }
    void onExit() override
    {
        Scene::onExit();
        log_->push_back(name() + " exit");
    }
    ~Witness() override { log_->push_back(name() + " destroyed"); }

private:
    std::vector<std::string>* log_ = nullptr;
};

class DirectorTest : public SceneTest
{
protected:
    Scene* witness(const std::string& name) { return qe::create<Witness>(&events, name); }
    // The scene enters during the frame, not in runWithScene, so one frame is stepped before the
    // log is cleared. Without that order "enter" and "entered" would turn up in the test's own
    // list.
    void start(const std::string& name)
    {
        director->runWithScene(witness(name));
        frames(1);
        events.clear();
    }
    using Events = std::vector<std::string>;
};

TEST_F(DirectorTest, AFrameRunsPostedWorkActionsScheduledCallsThenSceneChanges)
{
    start("a");
    Scene* a = director->runningScene();
    // With a delay of 0 the sequence gets through to its callback in the first frame, so the
    // replacement is asked for in the middle of a frame, while the actions run.
    a->runAction(Sequence::create({DelayTime::create(0), CallFunc::create([&] {
                                       events.push_back("action");
                                       director->replaceScene(witness("b"));
                                       // Posted from inside an action, after this frame's posted
                                       // work has already run, so it has to wait for the next
                                       // frame.
                                       director->runOnMainThread([&] { events.push_back("posted"); });
                                   })}));
    a->scheduleOnce([&](float) { events.push_back("scheduled"); }, 0, "s");
    director->runOnMainThread([&] { events.push_back("posted"); });
    frames(1);
    // "scheduled" still comes after the action that asked for the replacement, so the change waits
    // for the frame's other work. The old scene is destroyed before the new one enters.
    EXPECT_EQ(events, (Events{"posted", "action", "scheduled", "a exit starts", "a exit", "a destroyed", "b enter",
                              "b entered"}));
    events.clear();
    frames(1);
    EXPECT_EQ(events, (Events{"posted"}));
}

TEST_F(DirectorTest, PushKeepsTheCoveredSceneAndPopWakesIt)
{
    start("a");
    Scene* a = director->runningScene();
    int ticks = 0;
    a->schedule([&](float) { ++ticks; }, "tick");
    SceneChange seen;
    director->setSceneChangeListener([&](const SceneChange& change) { seen = change; });
    director->pushScene(witness("b"));
    frames(1);
    // There is no "a destroyed" here, unlike after a replacement: the stack still holds the
    // covered scene.
    EXPECT_EQ(events, (Events{"a exit starts", "a exit", "b enter", "b entered"}));
    EXPECT_TRUE(seen.pushed);
    EXPECT_EQ(seen.transition, "none");
    EXPECT_EQ(director->sceneStackDepth(), 2);
    // Read after the frame that made the push, because the old scene may still have ticked in that
    // frame before it was covered.
    int before = ticks;
    frames(5);
    EXPECT_EQ(ticks, before) << "the covered scene is paused";
    events.clear();
    director->popScene();
    frames(1);
    EXPECT_EQ(events, (Events{"b exit starts", "b exit", "b destroyed", "a enter", "a entered"}));
    EXPECT_EQ(director->runningScene(), a);
    frames(2);
    EXPECT_GT(ticks, before);
}

// Both requests are made before a single frame. The pop leaves the root on top and the replacement
// takes its place, so the depth goes 2, 1, 1 and "a" is destroyed without another "a enter".
TEST_F(DirectorTest, EmptyingTheStackAndReplacingInOneFrameNeverWakesTheCoveredScene)
{
    start("a");
    director->pushScene(witness("b"));
    frames(1);
    events.clear();
    director->popToRootScene();
    director->replaceScene(witness("c"));
    frames(1);
    EXPECT_EQ(events, (Events{"b exit starts", "b exit", "a destroyed", "b destroyed", "c enter", "c entered"}));
    EXPECT_EQ(director->sceneStackDepth(), 1);
}

// With no scene left the run ends: the old scene still gets its full exit, runningScene becomes
// null, and further mainLoop calls leave the frame count alone.
TEST_F(DirectorTest, PoppingTheLastSceneEndsTheRun)
{
    start("a");
    director->popScene();
    frames(1);
    EXPECT_TRUE(director->isEnded());
    EXPECT_EQ(director->runningScene(), nullptr);
    EXPECT_EQ(events, (Events{"a exit starts", "a exit", "a destroyed"}));
    unsigned frame = director->totalFrames();
    frames(3);
    EXPECT_EQ(director->totalFrames(), frame) << "an ended run does no more frames";
}

TEST_F(DirectorTest, AFadeRunsBothScenesWithInputOffThenHandsOver)
{
    start("a");
    Scene* a = director->runningScene();
    SceneChange seen;
    director->setSceneChangeListener([&](const SceneChange& change) { seen = change; });
    Scene* b = witness("b");
    int bActions = 0;
    // The loop has a period of 0.1 s, so a fade of 0.8 s has room for about 8 rounds. The later
    // check asks for 7, which leaves slack for rounding and for the starting frame.
    b->runAction(
        RepeatForever::create(Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++bActions; })})));
    director->replaceScene(TransitionFade::create(0.8f, b, {255, 255, 255}));
    frames(1);
    // Only the first half of the handover has happened: "b entered" and "a exit" are held back
    // until the fade is over.
    EXPECT_EQ(events, (Events{"a exit starts", "b enter"}));
    EXPECT_EQ(seen.transition, "fade");
    EXPECT_FLOAT_EQ(seen.seconds, 0.8f);
    EXPECT_EQ(seen.color, (Color3B{255, 255, 255}));
    EXPECT_EQ(seen.scene, b);
    EXPECT_TRUE(director->isChangingScene());
    EXPECT_FALSE(director->eventDispatcher()->isEnabled());
    EXPECT_EQ(director->runningScene(), a) << "the old scene runs until the end";

    // Asked for during the transition: dropped.
    director->replaceScene(witness("dropped"));
    events.clear();
    bool inputAtFinish = true;
    // Runs inside the base class's onEnterTransitionDidFinish, before Witness adds its mark, hence
    // "b running" ahead of "b entered". By then input is back on and b is already the running
    // scene.
    b->setOnEnterTransitionDidFinishCallback([&] {
        inputAtFinish = director->eventDispatcher()->isEnabled();
        events.push_back(director->runningScene() == b ? "b running" : "b not running");
    });
    // 0.8 s at 60 frames a second is 48 frames, just enough to finish the fade that the earlier
    // frame started.
    frames(48);
    EXPECT_EQ(events, (Events{"dropped destroyed", "b running", "b entered", "a exit", "a destroyed"}));
    EXPECT_TRUE(inputAtFinish);
    EXPECT_FALSE(director->isChangingScene());
    EXPECT_GE(bActions, 7) << "the new scene's actions ran during the fade";
    // One more frame shows that the request made during the fade was discarded and not merely put
    // off until the fade ended.
    frames(1);
    EXPECT_EQ(director->runningScene(), b);
    EXPECT_EQ(events.size(), 5u) << "the dropped change never happened";
}

TEST_F(DirectorTest, APageTurnReportsItselfAndAPushKeepsTheOldScene)
{
    start("a");
    SceneChange seen;
    director->setSceneChangeListener([&](const SceneChange& change) { seen = change; });
    director->pushScene(TransitionPageTurn::create(1.2f, Scene::createWithPhysics()));
    frames(1);
    EXPECT_EQ(seen.transition, "page");
    EXPECT_TRUE(seen.physics);
    EXPECT_TRUE(seen.pushed);
    // 1.2 s at 60 frames a second is 72 frames. The new scene is not a Witness, so the list holds
    // marks of "a" alone, and no "a destroyed" since this was a push.
    frames(72);
    EXPECT_FALSE(director->isChangingScene());
    EXPECT_EQ(events, (Events{"a exit starts", "a exit"}));
    EXPECT_EQ(director->sceneStackDepth(), 2);
}

TEST_F(DirectorTest, TimeDoesNotJumpAfterAStallOrTheBackground)
{
    start("a");
    Ref<Node> node = Node::create();
    director->runningScene()->addChild(node);
    // 100 points in 10 s is 10 points a second, the factor 10 in the checks below.
    node->runAction(MoveBy::create(10.0f, Vec2(100, 0)));
    frames(1);
    director->mainLoop(5.0f, false);
    // Two frames have run: one of normal length and the stalled one, whose 5 s may count for
    // kMaxStep at most. Uncapped, the node would have moved about 50 points.
    EXPECT_LE(node->positionX(), 10 * (Director::kMaxStep + kFrame) + 1e-3);
    float x = node->positionX();
    director->pause();
    director->mainLoop(kFrame, false);
    EXPECT_EQ(node->positionX(), x) << "paused: no work";
    director->resume();
    // The 3 s step is counted as a single 1/60 s, so the node moves about 0.17 points and not 30.
    director->mainLoop(3.0f, false);
    EXPECT_NEAR(node->positionX(), x + 10 * kFrame, 1e-3) << "the first frame back is one frame long";
}

} // namespace
} // namespace qe::test
