/*
 * Checks when scheduled callbacks run, by stepping whole frames of 1/60 s and counting calls or
 * noting their order. The fixture puts a scene on stage first, so callbacks set on it are live
 * from the next frame. The tests cover left-over time, restarting under the same key, changes made
 * from inside a callback, priorities, and pausing.
 */
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene_fixture.h"

#include <cmath>

namespace qe::test {
namespace {

class SchedulerTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must come first, as it fetches and resets the director. The one frame
        // lets the scene enter, since callbacks of a node that has not entered do not run.
        SceneTest::SetUp();
        scene = Scene::create();
        director->runWithScene(scene);
        frames(1);
    }
    Ref<Scene> scene;
};

TEST_F(SchedulerTest, IntervalTicksCarryLeftOverTime)
{
    // 255 ticks of 0.02 s at 60 frames a second take 5.1 s, i.e. 306 frames, not one tick every other frame.
    int ticks = 0;
    int lastFrame = 0;
    // A repeat count of 254 means 255 calls: the first one plus 254 repeats.
    scene->schedule(
        [&](float) {
            ++ticks;
            lastFrame = static_cast<int>(director->totalFrames());
        },
        0.02f, 254, 0, "tick");
    unsigned start = director->totalFrames();
    // Steps well past the expected last tick at frame 306, so a tick too many would be counted.
    frames(400);
    EXPECT_EQ(ticks, 255);
    EXPECT_EQ(lastFrame - static_cast<int>(start), 306);
    EXPECT_FALSE(scene->isScheduled("tick"));
}

TEST_F(SchedulerTest, SchedulingAOneShotAgainRestartsIt)
{
    int calls = 0;
    scene->scheduleOnce([&](float) { ++calls; }, 0.5f, "once");
    frames(20);
    // 0.5 s is 30 frames. The second call under the same key replaces the first, moving the due
    // time from frame 30 to frame 50.
    scene->scheduleOnce([&](float) { ++calls; }, 0.5f, "once");
    frames(25);
    EXPECT_EQ(calls, 0) << "restarted at frame 20, so it is not due at frame 45";
    frames(10);
    EXPECT_EQ(calls, 1);
    frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleThemselvesAndOthersAndRestartThemselves)
{
    std::vector<std::string> calls;
    scene->schedule(
        [&](float) {
            calls.push_back("a");
            // "a" removes itself while it is running, and "b" before its turn in the same frame,
            // so "b" is not called even once.
            scene->unschedule("a");
            scene->unschedule("b");
        },
        "a");
    scene->schedule([&](float) { calls.push_back("b"); }, "b");
    int restarts = 0;
    scene->scheduleOnce(
        [&](float) {
            calls.push_back("c");
            if (++restarts < 3) {
                // Reuses the key of the one-shot that is running now. The new callback must
                // survive the end of the old one, and runs once.
                scene->scheduleOnce([&](float) { calls.push_back("c again"); }, 0, "c");
            }
        },
        0, "c");
    frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "c again"}));
}

TEST_F(SchedulerTest, NodeRemovedByItsOwnCallbackIsGoneCleanly)
{
    Ref<Node> child = Node::create();
    scene->addChild(child);
    int calls = 0;
    Node* raw = child.get();
    raw->schedule(
        [&, raw](float) {
            ++calls;
            raw->removeFromParent();
        },
        "bye");
    // Leaves the scene's child list as the node's holder, so removeFromParent may let go of the
    // node while its own callback is still running.
    child = nullptr;
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->childCount(), 0);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrivalAndPausedTargetsWait)
{
    Scheduler* s = director->scheduler();
    int a = 0, b = 0, c = 0;
    std::vector<char> order;
    // The addresses of the ints serve only as keys for the targets. Lower priorities run first, so
    // b (-1) leads, and a and c share 5 and run as they arrived.
    s->scheduleUpdate([&](float) { order.push_back('a'); }, &a, 5, false);
    s->scheduleUpdate([&](float) { order.push_back('b'); }, &b, -1, false);
    s->scheduleUpdate([&](float) { order.push_back('c'); }, &c, 5, false);
    frames(1);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'c'}));
    order.clear();
    s->pauseTarget(&a);
    // Returns the targets this call paused. "a" was paused already, so it is not among them and
    // stays paused after resumeTargets.
    auto paused = s->pauseAllTargets();
    frames(1);
    EXPECT_TRUE(order.empty());
    s->resumeTargets(paused);
    frames(1);
    EXPECT_EQ(order, (std::vector<char>{'b', 'c'})) << "a was paused before the pause of all";
    // The callbacks refer to locals of this test while the scheduler belongs to the shared
    // director, so they are taken out before the locals go.
    s->unscheduleAllForTarget(&a);
    s->unscheduleAllForTarget(&b);
    s->unscheduleAllForTarget(&c);
}

TEST_F(SchedulerTest, NothingRunsBeforeItsNodeEnters)
{
    Ref<Node> outside = Node::create();
    int calls = 0;
    outside->schedule([&](float) { ++calls; }, "wait");
    frames(3);
    EXPECT_EQ(calls, 0);
    scene->addChild(outside);
    frames(2);
    // One call for each frame after entering; the three frames spent waiting are not made up for.
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace qe::test
