/*
 * Runs actions on nodes in a live scene, frame by frame, and checks the node's state at chosen
 * frames. The fixture supplies a running scene with one node in it; a test gives that node
 * actions, advances the frames and compares the result. The expected numbers rest on 60 frames to
 * a second, so a one-second action is half done after 30 frames. Some tests also follow object
 * lifetimes, where it matters who still holds a reference to the node.
 */
#include "action/Actions.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene_fixture.h"

namespace qe::test {
namespace {

class ActionTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        scene = Scene::create();
        director->runWithScene(scene);
        // The scene runs for one frame before the node joins it, so the node enters a scene that
        // is already live.
        frames(1);
        node = Node::create();
        scene->addChild(node);
    }
    Ref<Scene> scene;
    // This reference keeps the node alive even outside the scene, so a test that expects the node
    // to be freed must clear it first.
    Ref<Node> node;
};

TEST_F(ActionTest, ActionsWaitForTheirNodeToEnterAndStartInTheNextFrame)
{
    Ref<Node> outside = Node::create();
    outside->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    frames(5);
    EXPECT_EQ(outside->position(), Vec2(0, 0));
    // An action on a node outside the scene already counts as running, though it has not moved the
    // node.
    EXPECT_EQ(outside->numberOfRunningActions(), 1);
    scene->addChild(outside);
    frames(1);
    // 60 points in 60 frames is 1 point a frame. A result of 1 rather than 6 shows that the five
    // frames spent outside the scene were not counted.
    EXPECT_NEAR(outside->positionX(), 1, 1e-3);
    frames(59);
    EXPECT_NEAR(outside->positionX(), 60, 1e-3);
    EXPECT_EQ(outside->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, TwoFlightsIntoTheSamePlaceBothComeToRestThere)
{
    // A button flown in from the side twice, the second time while the first flight is half way.
    Vec2 home(600, 900);
    // Each call puts the node back 300 points to the right without stopping an earlier flight, so
    // after the second call two moves to the same place run at once. One flight lasts 0.8 s, or 48
    // frames, so both are over after the 60 frames that follow.
    auto flyIn = [&] {
        node->setPosition(home + Vec2(300, 0));
        node->runAction(EaseBackOut::create(MoveTo::create(0.8f, home)));
    };
    flyIn();
    frames(20);
    flyIn();
    frames(60);
    EXPECT_NEAR(node->positionX(), home.x, 1e-3);
    EXPECT_NEAR(node->positionY(), home.y, 1e-3);
    // Relative moves add up.
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 20)));
    // The three moves run side by side for 30 frames, so each must add its own share instead of
    // writing an absolute position. Together they give x 10 + 5 = 15 and y 20, as the jump comes
    // back down to the height it left.
    node->runAction(JumpBy::create(0.5f, Vec2(5, 0), 50, 2));
    frames(30);
    EXPECT_NEAR(node->positionX(), home.x + 15, 1e-3);
    EXPECT_NEAR(node->positionY(), home.y + 20, 1e-3);
}

TEST_F(ActionTest, RotateToTakesTheShorterWay)
{
    struct Case
    {
        // Halfway shows the direction taken: from 350 to 10 the short way is 20 degrees up, so the
        // middle is 360, not 180. From 720 the full turns are dropped first, so the middle on the
        // way to 30 is 15.
        float from, to, halfway;
    };
    for (Case c : {Case{350, 10, 360}, Case{10, 350, 0}, Case{-170, 170, -180}, Case{0, 90, 45}, Case{720, 30, 15}}) {
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0f, c.to));
        frames(30);
        EXPECT_NEAR(node->rotation(), c.halfway, 1e-3) << c.from << " to " << c.to;
        frames(30);
        // The final angle may differ from the target by whole turns: 10 to 350 ends at -10. Adding
        // 720 keeps the remainder from going negative, here -10 - 350 + 720 = 360, which leaves 0.
        EXPECT_NEAR(std::fmod(node->rotation() - c.to + 720, 360.0f), 0, 1e-3);
    }
}

TEST_F(ActionTest, FadeInStartsFromThePresentOpacity)
{
    node->setOpacity(155);
    node->runAction(FadeIn::create(1.0f));
    frames(30);
    // Halfway from 155 to 255 is 205; a fade that began at 0 would be near 127 here.
    EXPECT_EQ(node->opacity(), 205);
    frames(30);
    EXPECT_EQ(node->opacity(), 255);
    node->runAction(Sequence::create({FadeTo::create(0.5f, 100), TintTo::create(0.5f, {255, 0, 0})}));
    frames(60);
    EXPECT_EQ(node->opacity(), 100);
    EXPECT_EQ(node->color(), (Color3B{255, 0, 0}));
}

TEST_F(ActionTest, RepeatedSequencesCarryLeftOverTime)
{
    int ticks = 0;
    int lastFrame = 0;
    unsigned start = director->totalFrames();
    // A round of 0.02 s is 1.2 frames, so 255 rounds take 5.1 s, or 306 frames. If the time left
    // over at the end of a round were lost, each round would take two whole frames and the repeats
    // would need 510, more than the 400 run here.
    node->runAction(Repeat::create(Sequence::create({DelayTime::create(0.02f), CallFunc::create([&] {
                                                         ++ticks;
                                                         lastFrame = int(director->totalFrames() - start);
                                                     })}),
                                   255));
    frames(400);
    EXPECT_EQ(ticks, 255);
    EXPECT_EQ(lastFrame, 306);
}

TEST_F(ActionTest, ZeroLengthStepsRunOnceAFrameEvenForever)
{
    int calls = 0;
    // A round that takes no time could repeat without end inside a single frame; one round a frame
    // gives 10 calls in 10 frames.
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; }), Show::create()})));
    frames(10);
    EXPECT_EQ(calls, 10);
    node->stopAllActions();
    // A zero delay followed by a call: the call comes in the next frame.
    bool called = false;
    node->runAction(Sequence::create({DelayTime::create(0), CallFunc::create([&] { called = true; })}));
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_TRUE(called);
}

TEST_F(ActionTest, ANodeMayRemoveItselfFromItsOwnAction)
{
    // The closure captures a plain pointer, since a Ref in it would let the node's own action keep
    // the node alive.
    Node* raw = node.get();
    bool after = false;
    raw->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([raw] { raw->removeFromParent(); }),
                                     CallFunc::create([&] { after = true; })}));
    raw->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    // From here only the scene holds the node, so removing it from inside its action frees it. The
    // count of live objects is taken afterwards, while the node still exists.
    node = nullptr;
    int before = Object::liveCount();
    frames(10);
    EXPECT_EQ(scene->childCount(), 0);
    EXPECT_FALSE(after) << "removal with cleanup stops the rest of the sequence";
    EXPECT_LT(Object::liveCount(), before) << "the node and its actions are gone";

    Ref<Node> other = Node::create();
    scene->addChild(other);
    // Here the test keeps its own reference, so the node can still be examined after it has
    // removed itself.
    other->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(1, 1)), RemoveSelf::create()}));
    frames(10);
    EXPECT_EQ(other->parent(), nullptr);
    EXPECT_EQ(other->numberOfRunningActions(), 0);
}

TEST_F(ActionTest, ANodeHeldOnlyByItsOwnActionGoesWhenTheActionIsStopped)
{
    // The closure keeps the node; stopping the action frees the node, which removes its actions in turn.
    Ref<Node> loose = Node::create();
    Node* raw = loose.get();
    // Watches the node without keeping it alive, so it turns false once the node is freed.
    Weak<Node> watch(raw);
    int calls = 0;
    raw->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.5f), CallFunc::create([keep = loose, &calls] { ++calls; })})));
    raw->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    loose = nullptr;
    // Clears references still waiting in the pool, so that the check below proves the closure
    // alone keeps the node.
    AutoreleasePool::drain();
    ASSERT_TRUE(watch);
    // The node is destroyed while this call on it is still running, so the engine must not depend
    // on the node's last reference outliving the stop. After this line raw must not be used.
    raw->stopAllActions();
    EXPECT_FALSE(watch) << "the node went with its last action";
    frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, TagsPauseAndStop)
{
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(1.0f, 60)));
    spin->setTag(7);
    node->runAction(ScaleTo::create(1.0f, 2.0f))->setTag(7);
    node->runAction(SkewBy::create(1.0f, 10, 0))->setTag(3);
    EXPECT_EQ(node->numberOfRunningActions(), 3);
    // Two actions carry tag 7; the lookup returns the one added first.
    EXPECT_EQ(node->getActionByTag(7), spin);
    frames(30);
    node->pause();
    frames(30);
    // The 30 paused frames add nothing: half a second at 60 degrees a second is 30.
    EXPECT_NEAR(node->rotation(), 30, 1e-3);
    node->resume();
    // Stops just one of the two actions with tag 7, taking the count from 3 to 2; the call for all
    // of them then removes the other and leaves only the skew.
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 2);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(30);
    EXPECT_NEAR(node->rotation(), 30, 1e-3);
    // The skew ran for 30 frames before the pause and 30 after it, which completes its one second,
    // while the stopped spin stays at 30.
    EXPECT_NEAR(node->skewX(), 10, 1e-3);
}

TEST_F(ActionTest, BlinkShowsAndHidesAndEndsAsItBegan)
{
    // One blink over 48 frames: still visible at frame 12, hidden at 24 and visible again at the
    // end.
    node->runAction(Blink::create(0.8f, 1));
    frames(12);
    EXPECT_TRUE(node->isVisible());
    frames(12);
    EXPECT_FALSE(node->isVisible());
    frames(24);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, EasingsStartAtZeroEndAtOneAndReverse)
{
    using Curve = float (*)(float, float);
    // A shared signature lets one loop check all the curves; k is passed as the second argument.
    struct Case
    {
        const char* name;
        Curve curve;
        float k;
    };
    Case cases[] = {{"in", easing::powerIn, 2},
                    {"out", easing::powerOut, 2},
                    {"inout", easing::powerInOut, 2},
                    {"sine", easing::sineInOut, 0},
                    {"expo", easing::exponentialOut, 0},
                    {"back", easing::backOut, 0},
                    {"bounce", easing::bounceOut, 0},
                    {"elastic", easing::elasticOut, 0.3f},
                    {"elastic in", easing::elasticIn, 1.0f},
                    {"bounce inout", easing::bounceInOut, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve(0, c.k), 0, 1e-3) << c.name;
        EXPECT_NEAR(c.curve(1, c.k), 1, 1e-3) << c.name;
    }
    EXPECT_GT(easing::backOut(0.7f, 0), 1.0f) << "back overshoots";
    EXPECT_LT(easing::powerIn(0.5f, 2), 0.5f);
    // Reversing the eased move keeps its length but turns its direction, so the node ends at -100.
    node->runAction(EaseSineIn::create(MoveBy::create(1.0f, Vec2(100, 0)))->reverse());
    frames(60);
    EXPECT_NEAR(node->positionX(), -100, 1e-3);
}

TEST_F(ActionTest, BezierAndSpawnAndTargetedActionsArrive)
{
    Ref<Node> other = Node::create();
    scene->addChild(other);
    // All three start together, and the whole lasts as long as the longest, the one-second scale.
    // The curve's last point is its end, and the first two only pull it: at frame 15, half way, y
    // is 112.5, hence the check above 100. The placing acts on the other node, so it does not
    // disturb this one's path.
    node->runAction(Spawn::create({BezierTo::create(0.5f, {{0, 150}, {100, 150}, {100, 0}}),
                                   TargetedAction::create(other, Place::create({5, 5})), ScaleBy::create(1.0f, 2.0f)}));
    frames(15);
    EXPECT_GT(node->positionY(), 100);
    EXPECT_EQ(other->position(), Vec2(5, 5));
    frames(45);
    EXPECT_NEAR(node->positionX(), 100, 1e-3);
    EXPECT_NEAR(node->positionY(), 0, 1e-3);
    EXPECT_NEAR(node->scale(), 2, 1e-3);
}

} // namespace
} // namespace qe::test
