#pragma once
// The base of every widget: a node that can take touches. A widget is hit where the touch falls on its content
// box, while it and all its ancestors are visible, it is enabled, it is not squashed flat, and the touch lies
// inside every clipping layout around it. Its touch callback hears BEGAN, MOVED, ENDED (released on the widget)
// and CANCELED (released elsewhere, or the touch was cancelled).
//
// A touch that a widget takes is also shown to the nearest widget above it while propagation is on (the default),
// so a scroll view or a list can tell a tap on an item from a scroll.

#include "core/Ref.h"
#include "input/EventListenerTouch.h"
#include "scene/Node.h"
#include "ui/LinearLayoutParameter.h"

#include <functional>
#include <string>
#include <vector>

namespace qe {

class Event;
class Touch;

class Widget : public Node
{
public:
    enum class TouchEventType
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELED
    };
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    Widget() = default;
    static Widget* create();
    const char* className() const override { return "Widget"; }

    // Whether the widget takes touches at all (off for a new widget; buttons and check boxes switch it on).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget is never hit and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Bright widgets show the normal or pressed look; dim ones the disabled look.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // Pressed: the touch that began on it is on it now.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    // Swallowing (the default) keeps a taken touch from the listeners behind the widget.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // What the widget shows, for the driver's tree: the file of the picture showing and the text (empty: none).
    virtual std::string shownPicture() const { return {}; }
    virtual std::string shownText() const { return {}; }

    // The content box test in world points, without the visibility and clipping conditions.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Every condition of a hit (see above).
    bool isHitBy(Vec2 worldPoint) const;
    Vec2 touchBeganPosition() const { return beganAt_; }
    Vec2 touchMovePosition() const { return movedAt_; }
    Vec2 touchEndPosition() const { return endedAt_; }

    // Placement inside a vertical or horizontal layout.
    void setLayoutParameter(const LinearLayoutParameter& parameter) { layoutParameter_ = parameter; }
    const LinearLayoutParameter& layoutParameter() const { return layoutParameter_; }

    // A touch of a descendant widget that propagates. Passed on upwards; containers override it to take the
    // touch over (a scroll).
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    void onEnter() override;
    void draw(Renderer& renderer, const Mat4& transform) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(Color3B parentColor) override;

    ~Widget() override;

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A release on the widget; buttons and check boxes act here before the callback hears ENDED.
    virtual void releaseUpEvent();
    void notify(TouchEventType type);
    // The look for the present state: normal, pressed or disabled.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    void updatePressState();
    // The nearest widget above this one, or null.
    Widget* widgetParent() const;
    // Pictures and texts the widget is drawn with. They are not children (a container's children are its
    // content): the widget draws them first, under its children, and passes its opacity and colour on.
    void addRenderer(Node* renderer);
    void removeRenderer(Node* renderer);
    // Sets a renderer's size to the widget's and centres it in the content box.
    void fitRenderer(Node* renderer) const;

private:
    void registerListener();
    void propagate(TouchEventType type, Touch* touch);

    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    Vec2 beganAt_{0, 0}, movedAt_{0, 0}, endedAt_{0, 0};
    Ref<EventListenerTouchOneByOne> listener_;
    TouchCallback touchCallback_;
    LinearLayoutParameter layoutParameter_;
    std::vector<Ref<Node>> renderers_;
};

} // namespace qe
