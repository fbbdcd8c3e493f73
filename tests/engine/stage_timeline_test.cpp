/*
 * Checks how a timeline moves node properties from keyframes, on a small scene parsed afresh for
 * each test. A test starts an animation by name or jumps to a frame, mostly advances time one
 * frame per step, and then reads the nodes or counts callback calls. The parsed scene file owns
 * the node tree and the timeline, so a test keeps the file for as long as it uses either and
 * releases it before draining the autorelease pool.
 */
#include "scene/Node.h"
#include "stage/SceneFile.h"

#include <gtest/gtest.h>

namespace {

using qe::Ref;
using qe::SceneFile;
using qe::Timeline;

// One step of this length advances the timeline by one frame, so step counts in the tests can be
// read as frame counts.
constexpr float kFrame = 1.0f / 60;

// Two nodes: "a" with position keys in "walk" only, "b" with opacity keys in "fade" only, the first at frame 45.
const char* kPoses = R"({
  "animations": {"walk": [0, 30], "fade": [40, 60], "hold": [70, 80]},
  "root": {"children": [
    {"name": "a", "position": [5, 5], "keys": {"position": [[10, [0, 0]], [30, [100, 0]]]}},
    {"name": "b", "opacity": 200, "keys": {"opacity": [[45, 0], [60, 255]]}},
    {"name": "c", "keys": {"rotation": [[70, 90]], "visible": [[70, false]]}},
  ]}
})";

class StageTimelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = SceneFile::parse(kPoses, "poses.stg");
        ASSERT_TRUE(file);
        timeline = file->timeline();
        ASSERT_TRUE(timeline);
    }
    void TearDown() override
    {
        // The file is released before the drain so that whatever its release leaves in the pool is
        // freed within the same test. The raw timeline pointer must not be used after this.
        file = nullptr;
        qe::AutoreleasePool::drain();
    }
    qe::Node* node(const char* name) const { return file->root()->getChildByName(name); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            timeline->step(kFrame);
        }
    }

    Ref<SceneFile> file;
    Timeline* timeline = nullptr;
};

TEST_F(StageTimelineTest, TrackDoesNothingBeforeItsFirstKey)
{
    timeline->play("walk", false);
    EXPECT_EQ(node("a")->position(), qe::Vec2(5, 5)); // frame 0, first key at 10
    frames(10);
    EXPECT_EQ(timeline->currentFrame(), 10);
    EXPECT_EQ(node("a")->position(), qe::Vec2(0, 0));
    frames(10);
    // Frame 20 is midway between the keys at 10 and 30: 100 * (20 - 10) / (30 - 10) = 50.
    EXPECT_NEAR(node("a")->position().x, 50.0f, 0.01f); // halfway, linear
}

TEST_F(StageTimelineTest, AnimationLeavesTracksWithoutKeysInItsRangeAlone)
{
    node("b")->setOpacity(77);
    timeline->play("walk", false);
    // Forty steps run past the end of "walk" at 30. The keys of b, at 45 and 60, lie outside
    // 0..30, so its 77 has to stay.
    frames(40);
    EXPECT_EQ(node("b")->opacity(), 77);
    EXPECT_EQ(node("a")->position(), qe::Vec2(100, 0));

    node("a")->setPosition(7, 7);
    timeline->play("fade", false);
    EXPECT_EQ(node("b")->opacity(), 77); // "fade" starts at 40, b's first key is 45
    // "fade" is 20 frames long, so 25 steps reach its end. The keys of a stop at 30, before this
    // range begins, so the position set by hand survives.
    frames(25);
    EXPECT_EQ(node("b")->opacity(), 255);
    EXPECT_EQ(node("a")->position(), qe::Vec2(7, 7));
}

TEST_F(StageTimelineTest, GotoFrameAndPauseShowsThatFrameOfTheWholeTimeline)
{
    timeline->gotoFrameAndPause(70);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(node("a")->position(), qe::Vec2(100, 0)); // holds its last key
    EXPECT_FLOAT_EQ(node("c")->rotation(), 90.0f);
    EXPECT_FALSE(node("c")->isVisible());
    frames(5);
    EXPECT_EQ(timeline->currentFrame(), 70);
}

TEST_F(StageTimelineTest, LastFrameCallbackRunsOnceAtTheEnd)
{
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("hold", false);
    // "hold" spans 70..80: nine steps reach 79, and the tenth reaches the end and stops it.
    frames(9);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(timeline->isPlaying());
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timeline->isPlaying());
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(StageTimelineTest, LoopingCallsAtEveryEnd)
{
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    timeline->play("hold", true);
    // Each pass takes 10 frames, so the ends fall on steps 10, 20 and 30.
    frames(30);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(StageTimelineTest, CallbackMayClearOrReplaceItselfAndFreeItsOwners)
{
    int first = 0, second = 0;
    Timeline* t = timeline;
    t->setLastFrameCallFunc([&, t] {
        ++first;
        // Replacing the callback from inside itself must not destroy the running closure, since
        // the lines after this still read its captures.
        t->setLastFrameCallFunc([&] { ++second; });
        t->clearLastFrameCallFunc();
        file = nullptr; // the last owner of the timeline and the tree
        qe::AutoreleasePool::drain();
    });
    t->play("hold", false);
    Ref<qe::Node> root = file->root(); // keeps the schedule's owner alive, as a running scene would
    qe::Weak<Timeline> gone(t);
    for (int i = 0; i < 12; ++i) {
        if (file) {
            file->timeline()->step(kFrame);
        }
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The root held above does not keep the timeline alive, so releasing the file must have freed
    // it.
    EXPECT_FALSE(gone);
}

TEST(StageTimeline, UnknownAnimationChangesNothing)
{
    Ref<SceneFile> file = SceneFile::parse(kPoses, "poses.stg");
    file->timeline()->play("walk", false);
    // An unknown name must neither stop "walk" nor change its range.
    file->timeline()->play("nothing", false);
    EXPECT_TRUE(file->timeline()->isPlaying());
    EXPECT_EQ(file->timeline()->endFrame(), 30);
    file = nullptr;
    qe::AutoreleasePool::drain();
}

} // namespace
