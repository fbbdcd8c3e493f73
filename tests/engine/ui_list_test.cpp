/*
 * Checks a vertical list view: where it places its items, how it tells a tap from a scroll, and
 * how it glides and bounces after the finger lifts. Touches go through the input queue frame by
 * frame, while gliding and bouncing advance through the scheduler. Each item is filled by a
 * touchable widget, so a touch lands on that widget and the list has to follow it as well. The
 * tests compare the events of both with the position of the inner container.
 */
#include "input_fixture.h"

#include "scene/Scheduler.h"
#include "ui/Layout.h"
#include "ui/ListView.h"

using namespace qe;
using Type = Widget::TouchEventType;
using ListEvent = ListView::EventType;

namespace {

// A vertical list 200 x 300 at the origin with five items 200 x 100, 20 apart; each item holds a touchable
// widget of its size, as a button in a list would be.
class List : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        list = ListView::create();
        list->setDirection(ScrollView::Direction::VERTICAL);
        list->setContentSize({200, 300});
        list->setItemsMargin(20);
        list->addEventListener([this](ListView*, ListEvent e) { events.push_back(e); });
        root->addChild(list);
        for (int i = 0; i < 5; ++i) {
            Layout* item = Layout::create();
            item->setContentSize({200, 100});
            Widget* button = Widget::create();
            button->setContentSize({200, 100});
            button->setTouchEnabled(true);
            button->addTouchEventListener([this](Widget*, Type t) { buttons.push_back(t); });
            item->addChild(button);
            list->pushBackCustomItem(item);
        }
    }
    // Drags finger 1 from `from` by `step` each frame for `frames` frames, then lifts it.
    void drag(Vec2 from, Vec2 step, int frames)
    {
        queue.touchDown(1, from);
        frame();
        for (int i = 1; i <= frames; ++i) {
            // The offset is counted from the starting point, so 4 frames of (0, 2) end 8 points
            // higher, and the finger lifts there.
            queue.touchMove(1, from + step * float(i));
            frame();
        }
        queue.touchUp(1, from + step * float(frames));
        frame();
    }
    void tick(int frames)
    {
        auto* scheduler = Director::getInstance()->scheduler();
        for (int i = 0; i < frames; ++i) {
            scheduler->startFrame();
            // A tick is a sixtieth of a second: 30 ticks are half a second and 300 are five.
            scheduler->update(1.0f / 60);
        }
    }
    ListView* list = nullptr;
    std::vector<ListEvent> events;
    // The five buttons share this record, so it tells what happened but not to which item.
    std::vector<Type> buttons;
};

TEST_F(List, LaysItemsOutFromTheTop)
{
    // Five items and four gaps: 5 * 100 + 4 * 20 = 580.
    EXPECT_EQ(list->innerContainerSize(), Size(200, 580));
    // 300 - 580 = -280 puts the top of the content at the top of the list. Scrolling towards the
    // last item raises y to 0.
    EXPECT_EQ(list->innerContainerPosition(), Vec2(0, -280));
    // Item 0 starts at 580 - 100 = 480 in the container, which is 200 in the world; item 1 lies
    // 120 lower.
    EXPECT_EQ(list->getItem(0)->convertToWorldSpace({0, 0}), Vec2(0, 200));
    EXPECT_EQ(list->getItem(1)->convertToWorldSpace({0, 0}), Vec2(0, 80));
    EXPECT_EQ(list->getItem(5), nullptr);
}

TEST_F(List, ATapSelectsAndEnds)
{
    drag({100, 130}, {0, 2}, 4); // item 1, 8 points of travel: still a tap
    EXPECT_EQ(events, (std::vector<ListEvent>{ListEvent::ON_SELECTED_ITEM_START, ListEvent::ON_SELECTED_ITEM_END}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    EXPECT_EQ(buttons.back(), Type::ENDED);
}

TEST_F(List, AScrollStartsButNeverEndsASelection)
{
    list->setInertiaScrollEnabled(false);
    // The finger starts on item 0 and travels 10 * 10 = 100 points. That makes it a scroll: the
    // button under it is cancelled, and the container moves from -280 to -180.
    drag({100, 250}, {0, 10}, 10);
    EXPECT_EQ(events, (std::vector<ListEvent>{ListEvent::ON_SELECTED_ITEM_START}));
    EXPECT_EQ(buttons.back(), Type::CANCELED);
    EXPECT_EQ(list->innerContainerPosition(), Vec2(0, -180));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // Removing the items also clears the selection made by the touch, so no stale index remains.
    EXPECT_EQ(list->getCurSelectedIndex(), -1);
}

TEST_F(List, GlidesOnAndStaysWithinItsEnds)
{
    drag({100, 100}, {0, 20}, 3); // a quick flick upwards
    // Read right after the release, so any further rise comes from the glide and not from the
    // finger.
    const float released = list->innerContainerPosition().y;
    tick(10);
    EXPECT_GT(list->innerContainerPosition().y, released);
    tick(300);
    EXPECT_FALSE(list->isAutoScrolling());
    // 0 is the position at which the last item is fully in view; the glide must not end beyond it.
    EXPECT_LE(list->innerContainerPosition().y, 0);
}

TEST_F(List, BouncesBackFromPastTheEnd)
{
    list->setBounceEnabled(true);
    list->setInertiaScrollEnabled(false);
    drag({100, 100}, {0, -20}, 5); // pulls the top end down, past it
    // Only the direction is checked here, not how far the container follows a finger that pulls it
    // past its end.
    EXPECT_LT(list->innerContainerPosition().y, -280);
    tick(30);
    EXPECT_EQ(list->innerContainerPosition(), Vec2(0, -280));
}

} // namespace
