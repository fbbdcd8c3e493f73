/*
 * Builds a clipped list of pictures from an adapter and sorts each touch into a tap, a scroll or a
 * gesture on an item. Items report to touchDown and touchEnd through their callbacks, while the
 * list's own touch handlers scroll and watch the direction of the stroke. The fields touchedItem
 * and moved link the two sides: touchDown has to run before the list's onTouchBegan, which then
 * locks the item's moves.
 */
#include "decorate/MyScollView.h"

#include "input/Touch.h"
#include "scene/Layer.h"

#include <algorithm>
#include <cmath>

using namespace qe;

namespace PVN {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;
} // namespace

MyScollView* MyScollView::create(float width, float height)
{
    return qe::create<MyScollView>(width, height);
}

bool MyScollView::init(float width, float height)
{
    if (!ScrollView::init()) {
        return false;
    }
    setContentSize(Size(width, height));
    setClippingEnabled(true);
    dragLayer = Node::create();
    // Node::addChild hangs the layer on the list itself, beside the scrolling container and not
    // inside it, which is why followContainer has to copy the position.
    Node::addChild(dragLayer.get(), kDragLayerZ);
    return true;
}

void MyScollView::setAdapter(MyBaseAdapter* next)
{
    if (!next) {
        adapter = nullptr;
        return;
    }
    adapter = next;
    adapter->setMyScollView(this);
    // A list that is already filled should come through changeAdapter, which takes the old
    // pictures out of the container; here they merely leave the vector.
    items.clear();
    itemPaths.clear();
    Size largest(0, 0);
    for (size_t i = 0; i < adapter->getCount(); ++i) {
        EventSprite* item = adapter->getItem(i);
        if (!item) {
            continue;
        }
        items.emplace_back(item);
        // Stays in step with items: if path 1 of three cannot be loaded, itemPaths is {0, 2}.
        itemPaths.push_back(i);
        largest.width = std::max(largest.width, item->contentSize().width);
        largest.height = std::max(largest.height, item->contentSize().height);
    }
    isVertical() ? layOutColumn(largest) : layOutRow(largest);
    for (const Ref<EventSprite>& item : items) {
        item->setBeganCallback([this](EventSprite* s, int tag, Touch* t) { return touchDown(s, tag, t); });
        item->setEndedCallback([this](EventSprite* s, int tag, Touch* t) { touchEnd(s, tag, t); });
        addChild(item.get());
        // Comes after the layout, so an override finds the item at its final position.
        item->savePosition();
    }
}

void MyScollView::layOutColumn(Size largest)
{
    Size view = contentSize();
    float column = std::max(view.width, largest.width);
    float x = marginLeft + column / 2;
    float y = marginBottom;
    // The y axis points up, so the last item is placed first, at the bottom. With two items 100
    // high, a space of 10 and no margins, the centres are at 50 and 160 and y ends at 220; taking
    // off the trailing space leaves 210.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        float h = (*item)->contentSize().height;
        y += h / 2;
        (*item)->setPosition(x, y);
        y += space + h / 2;
    }
    Size inner(marginLeft + column / 2 + largest.width / 2 + marginRight, y + marginTop - space);
    setInnerContainerSize(inner);
    // Lines up the container's top with the view's top, so the first item shows: a view 150 high
    // over 210 gives -60.
    setInnerContainerPosition(Vec2(0, view.height - innerContainerSize().height));
}

void MyScollView::layOutRow(Size largest)
{
    Size view = contentSize();
    // The row is as tall as the view or the tallest item, whichever is more, and the items are
    // centred on its middle line.
    float row = std::max(view.height, largest.height);
    float y = marginBottom + row / 2;
    float x = marginLeft;
    for (const Ref<EventSprite>& item : items) {
        float w = item->contentSize().width;
        x += w / 2;
        item->setPosition(x, y);
        x += space + w / 2 + space;
    }
    setInnerContainerSize(Size(x + marginRight - space, y + largest.height / 2 + marginTop));
    setInnerContainerPosition(Vec2(0, 0));
}

void MyScollView::changeAdapter(MyBaseAdapter* next)
{
    // Keeps the new adapter alive while the old content is torn down.
    Ref<MyBaseAdapter> keep(next);
    unscheduleAllCallbacks();
    // Scrolling stops before the positions are reset, or it could move the container again
    // afterwards.
    stopAutoScroll();
    innerContainer()->removeAllChildren();
    innerContainer()->stopAllActions();
    innerContainer()->setPosition(0, 0);
    dragLayer->removeAllChildren();
    dragLayer->setPosition(0, 0);
    setAdapter(next);
}

void MyScollView::followContainer()
{
    // With the same offset as the container, an item has the same coordinates in either of them.
    dragLayer->setPosition(innerContainer()->position());
}

void MyScollView::forgetTouchedItem()
{
    if (touchedItem) {
        touchedItem->setLockMove(false);
    }
    touchedItem = nullptr;
}

bool MyScollView::touchDown(EventSprite* item, int, Touch* touch)
{
    // While an item is in the drag layer, the items still in the list refuse touches.
    if (dragLayer->childCount() > 0) {
        return item->parent() == dragLayer.get();
    }
    if (!isVisible()) {
        return false;
    }
    Vec2 p = convertToNodeSpace(touch->location());
    Size view = contentSize();
    // An item scrolled out of view still has its listener, so a touch outside the clipped area is
    // turned away here.
    if (isClippingEnabled() && (p.x < 0 || p.y < 0 || p.x > view.width || p.y > view.height)) {
        return false;
    }
    touchedItem = item;
    return true;
}

void MyScollView::touchEnd(EventSprite* item, int, Touch* touch)
{
    // An item that asks to be moved gets its click even after a scroll.
    if (!moved || item->isRequsetMove()) {
        auto found =
            std::find_if(items.begin(), items.end(), [item](const Ref<EventSprite>& i) { return i.get() == item; });
        // An item that is not in the list is reported as size_t(-1), so a click callback must
        // check the index before using it.
        long index = found == items.end() ? -1 : long(itemPaths[size_t(found - items.begin())]);
        if (adapter && adapter->getItemClick()) {
            adapter->getItemClick()(item, size_t(index), this);
        }
    } else {
        item->onTouchCancle(touch, nullptr);
    }
    forgetTouchedItem();
}

bool MyScollView::onTouchBegan(Touch* touch, Event* event)
{
    if (dragLayer->childCount() > 0) {
        return false;
    }
    // Cleared at the start of a touch and not at its end, so touchEnd can still read it whichever
    // handler runs first.
    moved = false;
    bool taken = ScrollView::onTouchBegan(touch, event);
    if (touchedItem) {
        touchedItem->setLockMove(taken);
    }
    followContainer();
    return taken;
}

void MyScollView::onTouchMoved(Touch* touch, Event* event)
{
    followContainer();
    ScrollView::onTouchMoved(touch, event);
    followContainer();
    Vec2 d = touch->location() - touch->startLocation();
    float angle = std::atan2(d.y, d.x) * kDegrees;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    // In a row, a stroke of (9, 2) has an angle of about 12.5 degrees and a length of about 9.2,
    // so it runs along the list; moved stays false until 10 points are passed, and a release
    // before that is still a tap.
    bool alongList = isVertical() ? std::abs(angle) >= 60 && std::abs(angle) <= 150
                                  : std::abs(angle) <= 30 || std::abs(angle) >= 150;
    if ((isVertical() ? std::abs(d.y) : std::abs(d.x)) > kMoveSlop) {
        moved = true;
    }
    if (length > kStrokeLength && touchedItem) {
        if (alongList) {
            // Dropped without forgetTouchedItem, so the item's moves stay locked until its own
            // release or cancel.
            touchedItem = nullptr;
        } else {
            touchedItem->setLockMove(false);
        }
    }
}

void MyScollView::onTouchEnded(Touch* touch, Event* event)
{
    forgetTouchedItem();
    ScrollView::onTouchEnded(touch, event);
}

void MyScollView::onTouchCancelled(Touch* touch, Event* event)
{
    forgetTouchedItem();
    ScrollView::onTouchCancelled(touch, event);
}

} // namespace PVN
