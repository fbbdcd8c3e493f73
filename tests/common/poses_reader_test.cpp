/*
 * Checks how a pose is read from a timeline and put on a node, either at once or as an action over
 * time. A pose consists of the keys that sit exactly on an animation's first frame, so one
 * timeline holds several poses. The tests add keys to the fixture's timeline, build a reader for a
 * node name, and look at its answers or at the knife after some frames. A reader has to be given
 * the timeline before it can find keys.
 */
#include "FrameNowStatus.h"
#include "poses/FrameStatus.h"

#include "engine/scene_fixture.h"

#include "action/Action.h"
#include "scene/Scene.h"
#include "stage/Timeline.h"

#include <gtest/gtest.h>

namespace {

// A knife with two poses, "cut0" at frame 0 and "cut1" at frame 10, and a later key of "cut0" at frame 5 that
// must never be read; the animations run 0-9 and 10-19.
class PoseTest : public qe::test::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        scene = qe::Scene::create();
        director->runWithScene(scene);
        knife = qe::Node::create();
        knife->setName("knife");
        scene->addChild(knife);
        timeline = qe::create<qe::Timeline>();
        timeline->addAnimation({"cut0", 0, 9});
        timeline->addAnimation({"cut1", 10, 19});
        frames(1);
    }

    // Keeps one track per kind and node. A track is recognised by the node of its first key, so
    // one without keys is passed over. Position, Scale and Skew keys carry their value in the
    // vector, Rotation and Opacity keys in the number.
    qe::KeyFrame* key(qe::KeyKind kind, int index, qe::Vec2 v, float number = 0, qe::Node* node = nullptr)
    {
        qe::Track* track = nullptr;
        for (const auto& t : timeline->tracks()) {
            if (t->kind() == kind && !t->frames().empty() &&
                t->frames().front()->node() == (node ? node : knife.get())) {
                track = t;
            }
        }
        if (!track) {
            track = qe::create<qe::Track>(kind);
            timeline->addTrack(track);
        }
        auto* frame = qe::create<qe::KeyFrame>(kind, index);
        frame->setNode(node ? node : knife.get());
        frame->setVector(v);
        frame->setNumber(number);
        track->addFrame(frame);
        return frame;
    }

    template <class Reader> qe::Ref<Reader> reader(const std::string& name = "knife")
    {
        qe::Ref<Reader> r = Reader::create(name);
        r->setSearchAction(timeline);
        return r;
    }

    // A null action ends only this helper, and the calling test goes on. The twenty frames have to
    // outlast the longest duration used, 0.2 s, or the pose would be checked halfway.
    void run(qe::FiniteTimeAction* action)
    {
        ASSERT_NE(action, nullptr);
        knife->runAction(action);
        frames(20);
    }

    qe::Ref<qe::Scene> scene;
    qe::Ref<qe::Node> knife;
    qe::Ref<qe::Timeline> timeline;
};

TEST_F(PoseTest, FindsOnlyTheNamedNodesKeysAtTheAnimationsStart)
{
    qe::Node* other = qe::Node::create();
    other->setName("board");
    scene->addChild(other);
    key(qe::KeyKind::Position, 0, {10, 20});
    key(qe::KeyKind::Position, 5, {99, 99});
    key(qe::KeyKind::Position, 10, {30, 40});
    key(qe::KeyKind::Rotation, 0, {}, 45);
    key(qe::KeyKind::Position, 0, {1, 1}, 0, other);
    auto poses = reader<FrameStatus>();
    // The two are the knife's Position and Rotation at frame 0; its keys at 5 and 10 and the
    // board's key do not count.
    EXPECT_EQ(poses->searchFrame("cut0").size(), 2u);
    EXPECT_EQ(poses->searchPostion("cut0"), qe::Vec2(10, 20));
    EXPECT_EQ(poses->searchPostion("cut1"), qe::Vec2(30, 40));
    EXPECT_EQ(poses->searchPostion("missing"), qe::Vec2(0, 0));
    EXPECT_EQ(reader<FrameStatus>("nobody")->searchPostion("cut0"), qe::Vec2(0, 0));
    // This reader was given no timeline, so it has nothing to build an action from.
    EXPECT_EQ(FrameStatus::create("knife")->createAction(0.1f, "cut0"), nullptr);

    // Takes effect without a frame being run, and leaves the board alone although it has a key at
    // frame 0.
    poses->applayAnimation("cut0");
    EXPECT_EQ(knife->position(), qe::Vec2(10, 20));
    EXPECT_FLOAT_EQ(knife->rotation(), 45);
    EXPECT_EQ(other->position(), qe::Vec2(0, 0));
}

TEST_F(PoseTest, AnActionTakesThePoseOverItsDuration)
{
    key(qe::KeyKind::Position, 0, {100, 200});
    key(qe::KeyKind::Scale, 0, {2, 3});
    key(qe::KeyKind::Opacity, 0, {}, 10);
    run(reader<FrameStatus>()->createAction(0.2f, "cut0"));
    EXPECT_EQ(knife->position(), qe::Vec2(100, 200));
    EXPECT_FLOAT_EQ(knife->scaleX(), 2);
    EXPECT_FLOAT_EQ(knife->scaleY(), 3);
    EXPECT_EQ(knife->opacity(), 255); // not a kind an action is made for
}

TEST_F(PoseTest, NearlyEqualSkewsTurnOtherSkewsSkew)
{
    // 30 and 30.5 are close enough to be taken as a turn of 30 with no skew, while 30 and 40
    // remain a skew.
    key(qe::KeyKind::Skew, 0, {30, 30.5f});
    key(qe::KeyKind::Skew, 10, {30, 40});
    auto poses = reader<FrameStatus>();
    run(poses->createAction(0.1f, "cut0"));
    EXPECT_FLOAT_EQ(knife->rotation(), 30);
    EXPECT_FLOAT_EQ(knife->skewX(), 0);
    run(poses->createAction(0.1f, "cut1"));
    EXPECT_FLOAT_EQ(knife->skewX(), 30);
    EXPECT_FLOAT_EQ(knife->skewY(), 40);
}

TEST_F(PoseTest, TheGamesReaderLeavesOneKindOut)
{
    key(qe::KeyKind::Position, 0, {100, 200});
    key(qe::KeyKind::Rotation, 0, {}, 60);
    knife->setPosition({5, 5});
    // The last argument names the kind of action to leave out, so the Position key is ignored
    // while the knife still turns to 60.
    run(reader<FrameNowStatus>()->createAction(0.2f, "cut0", "MoveTo"));
    EXPECT_EQ(knife->position(), qe::Vec2(5, 5));
    EXPECT_FLOAT_EQ(knife->rotation(), 60);
    // cut1 starts at frame 10, where this test has no key, so no action is made.
    EXPECT_EQ(reader<FrameNowStatus>()->createAction(0.2f, "cut1", ""), nullptr);
}

TEST_F(PoseTest, RemovedNodesAreNoLongerMovedByTheTimeline)
{
    key(qe::KeyKind::Position, 0, {10, 20});
    key(qe::KeyKind::Position, 10, {30, 40});
    auto poses = reader<FrameStatus>();
    poses->remove();
    EXPECT_TRUE(poses->searchFrame("cut0").empty());
    // The keys are gone from the timeline itself: had they stayed, the jump to frame 10 would put
    // the knife at (30, 40).
    timeline->attach(knife);
    timeline->gotoFrameAndPause(10);
    EXPECT_EQ(knife->position(), qe::Vec2(0, 0));
    reader<FrameStatus>()->remove(); // other readers of the same timeline find nothing left to detach
    FrameStatus::create("knife")->remove();
}

} // namespace
