#pragma once
// A scroll list of pictures fed by an adapter, in one column (vertical) or one row (any other direction), that
// tells a tap on an item from a scroll: a finger that travels more than 10 points along the list scrolls, and
// the item then hears a cancel instead of a tap. An item whose picture cannot be loaded takes no place, and a tap
// on any other item still reports the index of its own path.

#include "decorate/EventSprite.h"
#include "decorate/MyBaseAdapter.h"

#include "core/Ref.h"
#include "ui/ScrollView.h"

#include <vector>

namespace qe {
class Layer;
}

namespace PVN {

class MyScollView : public qe::ScrollView
{
public:
    static constexpr float kMoveSlop = 10;
    static constexpr float kStrokeLength = 8;
    static constexpr int kDragLayerZ = 20;

    static MyScollView* create(float width, float height);
    bool init(float width, float height);

    // Lays the adapter's items out; null lets go of the adapter only.
    virtual void setAdapter(MyBaseAdapter* adapter);
    // An item's release: a tap unless the touch scrolled.
    virtual void touchEnd(EventSprite* item, int tag, qe::Touch* touch);
    // An item's touch began: it is taken only inside the visible list.
    virtual bool touchDown(EventSprite* item, int tag, qe::Touch* touch);
    // Clears the list and lays out `adapter`.
    void changeAdapter(MyBaseAdapter* adapter);
    void updateButton() { changeAdapter(adapter.get()); }
    MyBaseAdapter* getAdapter() const { return adapter.get(); }
    const std::vector<qe::Ref<EventSprite>>& getItems() const { return items; }

    void setSpace(float gap) { space = gap; }
    void setMarginLeft(float m) { marginLeft = m; }
    void setMarginRight(float m) { marginRight = m; }
    void setMarginTop(float m) { marginTop = m; }
    void setMarginBottom(float m) { marginBottom = m; }

    bool onTouchBegan(qe::Touch* touch, qe::Event* event) override;
    void onTouchMoved(qe::Touch* touch, qe::Event* event) override;
    void onTouchEnded(qe::Touch* touch, qe::Event* event) override;
    void onTouchCancelled(qe::Touch* touch, qe::Event* event) override;
    const char* className() const override { return "MyScollView"; }

protected:
    MyScollView() = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    bool isVertical() const { return direction() == Direction::VERTICAL; }
    void layOutColumn(qe::Size largest);
    void layOutRow(qe::Size largest);
    void forgetTouchedItem();
    void followContainer();

    // The loaded items, and for each the index of its path in the adapter.
    std::vector<qe::Ref<EventSprite>> items;
    std::vector<size_t> itemPaths;
    bool moved = false;
    float space = 0;
    float marginLeft = 0;
    float marginRight = 0;
    float marginTop = 0;
    float marginBottom = 0;
    qe::Ref<MyBaseAdapter> adapter;
    qe::Ref<EventSprite> touchedItem;
    qe::Ref<qe::Node> dragLayer;
};

} // namespace PVN
