#pragma once
// A clipped view onto a larger inner container. Dragging scrolls it along its direction; let go, it glides on
// with the finger's speed and slows down, and past an end it springs back (with bounce on; without, it stops at
// the end). Children added to a scroll view go into its inner container.
//
// A touch on a widget inside that propagates (the default) reaches the scroll view too: once the finger has
// travelled more than `kScrollThreshold` from where it came down, the touch is a scroll and the widget is no
// longer pressed, so it hears CANCELED instead of ENDED when the finger lifts.

#include "ui/Layout.h"

#include <vector>

namespace qe {

class ScrollView : public Layout
{
public:
    enum class Direction
    {
        NONE,
        VERTICAL,
        HORIZONTAL,
        BOTH
    };
    static constexpr float kScrollThreshold = 10;

    ScrollView() = default;
    static ScrollView* create();
    bool init();
    const char* className() const override { return "ScrollView"; }

    virtual void setDirection(Direction direction);
    Direction direction() const { return direction_; }
    Layout* innerContainer() const { return inner_.get(); }
    // At least the view's size. The container is then placed with its top left corner at the view's.
    void setInnerContainerSize(const Size& size);
    Size innerContainerSize() const { return inner_->contentSize(); }
    void setInnerContainerPosition(Vec2 position) { inner_->setPosition(position); }
    Vec2 innerContainerPosition() const { return inner_->position(); }

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }

    // Scrolls there in `seconds`; `attenuated` slows down towards the end. Percentages run from the top (0) to
    // the bottom (100), and from the left (0) to the right (100).
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Ends a scroll, glide or spring in progress where it is.
    void stopAutoScroll();
    // Whether it is moving by itself (scrolling to a place, gliding or springing back).
    bool isAutoScrolling() const { return motion_ != Motion::None; }

    // These go into the inner container.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, const std::string& name);

    void setContentSize(const Size& size) override;
    void update(float dt) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    // Whether the touch being handled has become a scroll.
    bool isScrollingTouch() const { return scrolled_; }

private:
    enum class Motion
    {
        None,
        Tween,
        Glide
    };
    struct Sample
    {
        float time;
        Vec2 delta;
    };

    void handlePress(Touch* touch);
    // True when the touch counts as a scroll (now or already).
    bool handleMove(Touch* touch);
    void handleRelease(Touch* touch);
    bool movedBeyondThreshold(const Touch* touch) const;
    Vec2 lowestPosition() const;
    Vec2 clampToBounds(Vec2 position) const;
    Vec2 alongDirection(Vec2 v) const;
    void tweenTo(Vec2 target, float seconds, bool attenuated);
    void glide(float dt);
    void stepTween(float dt);

    Ref<Layout> inner_;
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;

    Ref<Touch> tracking_;
    bool scrolled_ = false;
    std::vector<Sample> samples_;
    float clock_ = 0;

    Motion motion_ = Motion::None;
    Vec2 tweenFrom_{0, 0}, tweenTo_{0, 0};
    float tweenTime_ = 0, tweenLength_ = 0;
    bool tweenAttenuated_ = false;
    Vec2 velocity_{0, 0};
};

} // namespace qe
