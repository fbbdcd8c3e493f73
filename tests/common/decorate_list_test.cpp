// The icon list: laid out from its adapter, a tap reports the index of the tapped item's own path, a stroke
// along the list scrolls and does not tap; and the radio group over check boxes.
#include "decorate_fixture.h"

#include "decorate/CheckBoxListView.h"
#include "decorate/MyScollView.h"

#include "ui/CheckBox.h"

#include <gtest/gtest.h>

namespace {

// Builds a horizontal list of icons and gathers in `tapped` the indexes that its click handler
// receives.
class IconListTest : public DecorateTest
{
protected:
    // A row of 60-point icons 200 x 80 at (100, 100), items `space` apart on each side.
    PVN::MyScollView* row(std::vector<std::string> paths, float space = 15)
    {
        PVN::MyScollView* list = PVN::MyScollView::create(200, 80);
        list->setDirection(qe::ScrollView::Direction::HORIZONTAL);
        list->setSpace(space);
        list->setMarginLeft(20);
        list->setPosition(100, 100);
        scene->addChild(list);
        PVN::MyBaseAdapter* adapter = PVN::MyBaseAdapter::create(std::move(paths));
        adapter->setItemClick([this](PVN::EventSprite*, size_t index, PVN::MyScollView*) { tapped.push_back(index); });
        // Direction, space and margin are set before the adapter arrives, so that the items are
        // laid out with them.
        list->changeAdapter(adapter);
        frames(2);
        return list;
    }
    // (30, 30) is the middle of a 60-point icon in its own space; converting it gives a point to
    // touch wherever the list has put the item.
    qe::Vec2 worldOf(PVN::EventSprite* item) { return item->convertToWorldSpace(qe::Vec2(30, 30)); }
    std::vector<size_t> tapped;
};

TEST_F(IconListTest, NeighboursInARowAreTwiceTheSpaceApart)
{
    std::string icon = picture("icon.png", 60);
    PVN::MyScollView* list = row({icon, icon, icon});
    const auto& items = list->getItems();
    ASSERT_EQ(items.size(), 3u);
    // Positions are icon centres: the margin of 20 plus half an icon gives 50, with no space
    // before the first item. The next centres are 90 apart, at 140 and 230.
    EXPECT_FLOAT_EQ(items[0]->positionX(), 20 + 30);
    EXPECT_FLOAT_EQ(items[1]->positionX() - items[0]->positionX(), 60 + 2 * 15);
    // The last icon ends at 230 + 30 = 260, and one more space of 15 after it gives 275. The five
    // spaces are two in each of the two gaps and one at the end.
    EXPECT_FLOAT_EQ(list->innerContainerSize().width, 20 + 3 * 60 + 5 * 15);
}

// A missing picture takes no place, and the icons after it still report their own paths.
TEST_F(IconListTest, ATapReportsTheIndexOfItsOwnPathPastAMissingPicture)
{
    std::string icon = picture("icon.png", 60);
    PVN::MyScollView* list = row({icon, (folder / "gone.png").string(), icon});
    ASSERT_EQ(list->getItems().size(), 2u);
    qe::Vec2 second = worldOf(list->getItems()[1].get());
    down(second);
    up(second);
    ASSERT_EQ(tapped.size(), 1u);
    // The item is second in the list but comes from the third path, so the index is 2 and not 1.
    EXPECT_EQ(tapped[0], 2u);
}

TEST_F(IconListTest, AStrokeAlongTheListScrollsAndSmallWobblesStillTap)
{
    std::string icon = picture("icon.png", 60);
    PVN::MyScollView* list = row({icon, icon, icon, icon, icon});
    qe::Vec2 first = worldOf(list->getItems()[0].get());
    struct Case
    {
        float dx;
        bool taps;
    };
    // The stroke that scrolls comes last, because `first` is worked out once, before the list has
    // moved.
    for (Case c : {Case{8, true}, Case{-40, false}}) {
        tapped.clear();
        down(first);
        move(first + qe::Vec2(c.dx / 2, 0));
        move(first + qe::Vec2(c.dx, 0));
        up(first + qe::Vec2(c.dx, 0));
        seconds(1);
        EXPECT_EQ(!tapped.empty(), c.taps) << c.dx;
    }
}

// Three check boxes in a plain container, run as a radio group that reports a newly chosen index
// to selectCallback.
class RadioGroupTest : public DecorateTest
{
protected:
    void SetUp() override
    {
        DecorateTest::SetUp();
        // This local path hides the method of the same name inside SetUp.
        std::string box = picture("box.png", 60);
        for (int i = 0; i < 3; ++i) {
            qe::CheckBox* check = qe::CheckBox::create(box, box, "", "", "");
            check->setPosition(100 + 100 * i, 300);
            container->addChild(check);
        }
        scene->addChild(container.get());
        group.selectCallback = [this](qe::CheckBox*, size_t index) { chosen.push_back(index); };
        // Handed over once the boxes are in it and the callback is set, so the group finds both
        // ready.
        group.setContainer(container.get());
        frames(2);
    }
    void tapBox(int i)
    {
        down(qe::Vec2(100 + 100 * i, 300));
        up(qe::Vec2(100 + 100 * i, 300));
    }
    // The cast holds because SetUp puts nothing but check boxes into the container; `i` runs from
    // 0 to 2.
    qe::CheckBox* box(int i) { return static_cast<qe::CheckBox*>(container->children()[i].get()); }

    qe::Ref<qe::Node> container{qe::Node::create()};
    CheckBoxListView group;
    std::vector<size_t> chosen;
};

TEST_F(RadioGroupTest, OneBoxAtATimeAndTheSelectedOneStaysSelected)
{
    tapBox(1);
    tapBox(2);
    // Tapping the selected box again neither clears it nor reports it a second time.
    tapBox(2);
    EXPECT_EQ(chosen, (std::vector<size_t>{1, 2}));
    EXPECT_FALSE(box(1)->isSelected());
    EXPECT_TRUE(box(2)->isSelected());
    // Choosing by code moves the selection but does not call selectCallback, so `chosen` keeps its
    // two entries.
    group.chooseIndex(0);
    EXPECT_TRUE(box(0)->isSelected());
    EXPECT_FALSE(box(2)->isSelected());
    EXPECT_EQ(chosen.size(), 2u);
}

} // namespace
