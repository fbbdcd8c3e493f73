/*
 * Keeps an ordered list of widgets and computes the place of each one in the scroll view's inner
 * container. Changes to the items, the list's own size, the margin, the gravity or the direction
 * end in refreshView(), which measures the whole list, resizes the container and positions the
 * items afresh. Touches on items arrive through interceptTouchEvent(): the base class first works
 * out whether they scroll, then the list turns them into selection events.
 */
#include "ui/ListView.h"

#include <numeric>

namespace qe {

namespace {

// The scale counts by its absolute value, so an item mirrored with a scale of -1 still takes up
// its full size.
Size scaledSize(const Node& node)
{
    return {node.contentSize().width * std::abs(node.scaleX()), node.contentSize().height * std::abs(node.scaleY())};
}

} // namespace

ListView* ListView::create()
{
    return qe::create<ListView>();
}

void ListView::pushBackCustomItem(Widget* item)
{
    insertCustomItem(item, int(items_.size()));
}

void ListView::insertCustomItem(Widget* item, int index)
{
    if (!item) {
        return;
    }
    index = std::clamp(index, 0, int(items_.size()));
    items_.insert(items_.begin() + index, Ref<Widget>(item));
    innerContainer()->addChild(item);
    refreshView();
}

void ListView::removeItem(int index)
{
    if (index < 0 || index >= int(items_.size())) {
        return;
    }
    // Holds the item past the erase, which drops the list's own reference while removeFromParent()
    // still needs a live object.
    Ref<Widget> item = items_[index];
    items_.erase(items_.begin() + index);
    item->removeFromParent();
    if (selected_ >= int(items_.size())) {
        selected_ = -1;
    }
    refreshView();
}

void ListView::removeLastItem()
{
    // On an empty list this passes -1, which removeItem() ignores.
    removeItem(int(items_.size()) - 1);
}

void ListView::removeAllItems()
{
    for (auto& item : items_) {
        item->removeFromParent();
    }
    items_.clear();
    selected_ = -1;
    refreshView();
}

Widget* ListView::getItem(int index) const
{
    return index >= 0 && index < int(items_.size()) ? items_[index].get() : nullptr;
}

int ListView::getIndex(const Widget* item) const
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item) {
            return int(i);
        }
    }
    return -1;
}

void ListView::setGravity(Gravity gravity)
{
    gravity_ = gravity;
    refreshView();
}

void ListView::setItemsMargin(float margin)
{
    margin_ = margin;
    refreshView();
}

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::refreshView()
{
    if (!innerContainer()) {
        return; // still being made
    }
    if (direction() == Direction::HORIZONTAL) {
        layOutRow();
    } else {
        layOutColumn();
    }
}

void ListView::layOutColumn()
{
    // Margins lie only between items: three items of height 50 with a margin of 10 need 2 * 10 +
    // 150 = 170. An empty list is split off because size() - 1 would wrap around to a huge
    // unsigned number.
    float length = items_.empty() ? 0 : margin_ * float(items_.size() - 1);
    for (auto& item : items_) {
        length += scaledSize(*item).height;
    }
    // Also moves the container back to its top left corner, so a new layout returns the list to
    // its start.
    setInnerContainerSize({contentSize().width, length});
    const float width = innerContainerSize().width;
    // Read back because the container is at least as high as the view: 170 of items in a view of
    // 200 start from 200. The first item, with anchor 0.5, gets y = 200 - 50 + 25 = 175, and the
    // next one's top is 140.
    float top = innerContainerSize().height;
    for (auto& item : items_) {
        const Size size = scaledSize(*item);
        const Vec2 anchor = item->anchorPoint();
        float left = 0;
        if (gravity_ == Gravity::RIGHT) {
            left = width - size.width;
        } else if (gravity_ == Gravity::CENTER_HORIZONTAL) {
            left = (width - size.width) / 2;
        }
        item->setPosition(left + anchor.x * size.width, top - size.height + anchor.y * size.height);
        top -= size.height + margin_;
    }
}

void ListView::layOutRow()
{
    float length = items_.empty() ? 0 : margin_ * float(items_.size() - 1);
    for (auto& item : items_) {
        length += scaledSize(*item).width;
    }
    setInnerContainerSize({length, contentSize().height});
    const float height = innerContainerSize().height;
    float left = 0;
    for (auto& item : items_) {
        const Size size = scaledSize(*item);
        const Vec2 anchor = item->anchorPoint();
        // Centring is the fallback here, so the default CENTER_HORIZONTAL centres a row's items
        // between top and bottom.
        float bottom = (height - size.height) / 2;
        if (gravity_ == Gravity::TOP) {
            bottom = height - size.height;
        } else if (gravity_ == Gravity::BOTTOM) {
            bottom = 0;
        }
        item->setPosition(left + anchor.x * size.width, bottom + anchor.y * size.height);
        left += size.width + margin_;
    }
}

int ListView::itemIndexOf(const Node* widget) const
{
    for (const Node* node = widget; node; node = node->parent()) {
        // An item is a direct child of the container, so a button nested in an item leads to that
        // item. A child that was not inserted as an item gives -1.
        if (node->parent() == innerContainer()) {
            return getIndex(dynamic_cast<const Widget*>(node));
        }
    }
    return -1;
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    // Must run first: it updates the scrolled flag that isScrollingTouch() reads below, and that
    // flag stays set after the release until the next press.
    ScrollView::interceptTouchEvent(type, sender, touch);
    Ref<ListView> keep = this;
    if (type == TouchEventType::BEGAN) {
        selected_ = itemIndexOf(sender);
        if (selected_ >= 0 && callback_) {
            callback_(this, EventType::ON_SELECTED_ITEM_START);
        }
    } else if (type == TouchEventType::ENDED && !isScrollingTouch() && selected_ >= 0 && callback_) {
        callback_(this, EventType::ON_SELECTED_ITEM_END);
    }
}

} // namespace qe
