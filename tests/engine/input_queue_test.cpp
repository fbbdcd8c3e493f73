#include "input_fixture.h"

#include "input/Event.h"
#include "input/EventListenerAcceleration.h"
#include "input/EventListenerCustom.h"
#include "input/EventListenerKeyboard.h"
#include "input/Touch.h"

#include <fmt/format.h>

using namespace qe;
using Heard = std::vector<std::string>;

namespace {

class Queue : public InputFixture
{
protected:
    // Listens to every finger and remembers where each report put it.
    EventListenerTouchOneByOne* tracker()
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* t, Event*) {
            heard.push_back(fmt::format("{}:began", t->id()));
            at.push_back(t->location());
            return true;
        };
        listener->onTouchMoved = [this](Touch* t, Event*) {
            heard.push_back(fmt::format("{}:moved", t->id()));
            at.push_back(t->location());
            from.push_back(t->previousLocation());
        };
        listener->onTouchEnded = [this](Touch* t, Event*) { heard.push_back(fmt::format("{}:ended", t->id())); };
        listener->onTouchCancelled = [this](Touch* t, Event*) {
            heard.push_back(fmt::format("{}:cancelled", t->id()));
        };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, root);
        return listener;
    }
    std::vector<Vec2> at, from;
};

TEST_F(Queue, OneMovePerFingerPerFrameAtAThousandHertz)
{
    tracker();
    queue.touchDown(1, {0, 0});
    frame();
    float x = 0;
    for (int f = 0; f < 10; ++f) {
        for (int i = 0; i < 17; ++i) { // 1000 Hz against 60 frames a second
            queue.touchMove(1, {++x, 1});
        }
        frame();
    }
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "1:moved"), 10);
    EXPECT_EQ(at.back(), Vec2(170, 1));
    EXPECT_EQ(from.back(), Vec2(153, 1)); // the previous frame's place, so each move measures a frame
}

TEST_F(Queue, ATouchWithinOneFrameStillBeginsMovesOnceAndEnds)
{
    tracker();
    queue.touchDown(1, {10, 10});
    queue.touchMove(1, {11, 10});
    queue.touchMove(1, {12, 10});
    queue.touchUp(1, {12, 10});
    EXPECT_TRUE(heard.empty()); // input arrives in the next frame
    frame();
    EXPECT_EQ(heard, (Heard{"1:began", "1:moved", "1:ended"}));
    EXPECT_EQ(at.back(), Vec2(12, 10));
}

TEST_F(Queue, AHeldPointerStaysInsideTheVisibleArea)
{
    tracker();
    queue.touchDown(1, {-50, 2000});
    queue.touchMove(1, {700, -10});
    frame();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], Vec2(0, 960));
    EXPECT_EQ(at[1], Vec2(640, 0));
}

TEST_F(Queue, OneFingerCountsUnlessMultitouch)
{
    tracker();
    queue.touchDown(1, {10, 10});
    queue.touchDown(2, {300, 300});
    queue.touchMove(2, {310, 300});
    queue.touchMove(1, {20, 10});
    queue.touchUp(2, {310, 300});
    frame();
    EXPECT_EQ(heard, (Heard{"1:began", "1:moved"}));
    queue.touchMove(1, {30, 10});
    queue.touchUp(1, {30, 10});
    frame();
    EXPECT_EQ(heard, (Heard{"1:began", "1:moved", "1:moved", "1:ended"}));

    heard.clear();
    queue.setMultipleTouchEnabled(true);
    queue.touchDown(1, {10, 10});
    queue.touchDown(2, {300, 300});
    queue.touchMove(1, {11, 10});
    queue.touchMove(2, {301, 300});
    frame();
    EXPECT_EQ(heard, (Heard{"1:began", "2:began", "1:moved", "2:moved"}));
}

TEST_F(Queue, InputOffCancelsHeldTouchesAndHoldsBackTouchesKeysAndSamples)
{
    tracker();
    int keys = 0, samples = 0, customs = 0;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyReleased = [&](KeyCode key, Event*) { keys += key == KeyCode::Back; };
    dispatcher.addEventListenerWithFixedPriority(keyboard, 1);
    dispatcher.addEventListenerWithFixedPriority(
        EventListenerAcceleration::create([&](Acceleration*, Event*) { ++samples; }), 1);
    dispatcher.addCustomEventListener("poured", [&](EventCustom*) { ++customs; });

    queue.touchDown(1, {10, 10});
    frame();
    dispatcher.setEnabled(false);
    EXPECT_EQ(heard, (Heard{"1:began", "1:cancelled"}));

    queue.touchMove(1, {20, 20});
    queue.touchDown(2, {50, 50});
    queue.backKey();
    queue.acceleration({0.1, 0, -1, 0});
    frame();
    dispatcher.dispatchCustomEvent("poured");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(keys + samples, 0);
    EXPECT_EQ(customs, 1);

    // Back on: fingers that were down stay ignored until lifted; new ones count.
    dispatcher.setEnabled(true);
    queue.touchMove(1, {30, 30});
    queue.touchMove(2, {60, 60});
    queue.touchUp(2, {60, 60});
    queue.backKey();
    frame();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(keys, 1);
    queue.touchUp(1, {30, 30});
    queue.touchDown(3, {5, 5});
    frame();
    EXPECT_EQ(heard.back(), "3:began");
}

TEST_F(Queue, AcceleratorGivesItsLatestSampleOnceAFrame)
{
    std::vector<Acceleration> got;
    dispatcher.addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&](Acceleration* a, Event*) { got.push_back(*a); }), root);
    queue.acceleration({0.1, 0.2, -0.9, 1.0});
    queue.acceleration({0.3, 0.2, -0.8, 1.01});
    frame();
    frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_DOUBLE_EQ(got[0].x, 0.3);
    EXPECT_DOUBLE_EQ(got[0].z, -0.8);
}

} // namespace

namespace {

TEST_F(Queue, SwitchingInputOffInsideABeganCancelsThatTouchForEveryone)
{
    auto* switcher = recorder("switcher");
    switcher->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("switcher:began");
        dispatcher.setEnabled(false); // a screen change starts
        return true;
    };
    auto* behind = recorder("behind");
    dispatcher.addEventListenerWithFixedPriority(switcher, -1);
    dispatcher.addEventListenerWithFixedPriority(behind, 1);
    queue.touchDown(1, {1, 1});
    frame();
    EXPECT_EQ(heard, (Heard{"switcher:began"}));
    EXPECT_TRUE(switcher->claimedTouches().empty());
    EXPECT_TRUE(behind->claimedTouches().empty());
}

} // namespace

namespace {

TEST_F(Queue, AllAtOnceHearsTheFrameMovesTogetherButNotSwallowedTouches)
{
    std::vector<std::vector<int>> moves;
    auto* pinch = EventListenerTouchAllAtOnce::create();
    pinch->onTouchesMoved = [&](const std::vector<Touch*>& touches, Event*) {
        std::vector<int> ids;
        for (Touch* t : touches) {
            ids.push_back(t->id());
        }
        moves.push_back(ids);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(pinch, root);
    auto* grab = EventListenerTouchOneByOne::create();
    grab->setSwallowTouches(true);
    grab->onTouchBegan = [](Touch* t, Event*) { return t->id() == 3; };
    dispatcher.addEventListenerWithFixedPriority(grab, -1);

    queue.setMultipleTouchEnabled(true);
    for (int finger : {1, 2, 3}) {
        queue.touchDown(finger, {10.0f * finger, 10});
    }
    frame();
    for (int finger : {1, 2, 3}) {
        queue.touchMove(finger, {10.0f * finger, 20});
    }
    frame();
    EXPECT_EQ(moves, (std::vector<std::vector<int>>{{1, 2}}));
}

} // namespace
