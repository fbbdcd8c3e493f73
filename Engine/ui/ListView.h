#pragma once
// A scroll view whose inner container holds a row or column of items, laid out in order with a margin between
// neighbours and a gravity across the list's direction. A touch that begins on an item selects it
// (ON_SELECTED_ITEM_START); lifting the finger without having scrolled ends the selection
// (ON_SELECTED_ITEM_END), a scroll does not.

#include "ui/ScrollView.h"

#include <functional>
#include <vector>

namespace qe {

class ListView : public ScrollView
{
public:
    enum class Gravity
    {
        LEFT,
        RIGHT,
        CENTER_HORIZONTAL,
        TOP,
        BOTTOM,
        CENTER_VERTICAL
    };
    enum class EventType
    {
        ON_SELECTED_ITEM_START,
        ON_SELECTED_ITEM_END
    };
    using Callback = std::function<void(ListView* sender, EventType type)>;

    ListView() = default;
    static ListView* create();
    const char* className() const override { return "ListView"; }

    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    const std::vector<Ref<Widget>>& getItems() const { return items_; }
    // The item at `index`, or null.
    Widget* getItem(int index) const;
    // The item's place in the list, or -1.
    int getIndex(const Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity gravity() const { return gravity_; }
    void setItemsMargin(float margin);
    float itemsMargin() const { return margin_; }
    // Lays the items out again (done by itself when items, sizes, the margin or the gravity change).
    void refreshView();

    void addEventListener(Callback callback) { callback_ = std::move(callback); }
    // The item the last selection began on, or -1.
    int getCurSelectedIndex() const { return selected_; }

    void setDirection(Direction direction) override;
    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

private:
    void layOutColumn();
    void layOutRow();
    // The item that holds `widget`, or -1.
    int itemIndexOf(const Node* widget) const;

    std::vector<Ref<Widget>> items_;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    float margin_ = 0;
    int selected_ = -1;
    Callback callback_;
};

} // namespace qe
