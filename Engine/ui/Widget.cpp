/*
 * Turns raw touches into press states and callbacks, and draws renderers that belong to the widget
 * without being its children. One touch listener per widget, made on demand, feeds the four
 * onTouch handlers. These update the highlight, offer the event to the widgets above and then
 * notify the callback. That order lets a container take a touch over before the widget decides
 * between ENDED and CANCELED.
 */
#include "ui/Widget.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouch.h"
#include "input/HitTest.h"
#include "input/Touch.h"
#include "ui/Layout.h"

namespace qe {

Widget* Widget::create()
{
    return qe::create<Widget>();
}

Widget::~Widget()
{
    // The listener's callbacks capture a bare this, so it must not stay registered once the widget
    // is gone. There may be no dispatcher at this point.
    if (listener_ && listener_->isRegistered()) {
        if (auto* dispatcher = EventDispatcher::current()) {
            dispatcher->removeEventListener(listener_);
        }
    }
}

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (enabled) {
        registerListener();
    } else if (listener_) {
        if (auto* dispatcher = EventDispatcher::current()) {
            dispatcher->removeEventListener(listener_);
        }
        listener_ = nullptr;
        highlighted_ = false;
    }
}

void Widget::onEnter()
{
    Node::onEnter();
    if (touchEnabled_) {
        registerListener();
    }
}

void Widget::registerListener()
{
    // Made once and reused on later entries. The isRegistered() check below keeps
    // setTouchEnabled() and onEnter() from registering it twice.
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(swallow_);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    // Without a dispatcher yet (a widget built before the game runs) the listener is registered on entering.
    auto* dispatcher = EventDispatcher::current();
    if (dispatcher && !listener_->isRegistered()) {
        dispatcher->addEventListenerWithSceneGraphPriority(listener_, this);
    }
}

void Widget::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Disabling changes both touch and look, while setBright() alone changes only the look:
    // isHitBy() tests enabled_, not bright_.
    setBright(enabled);
}

void Widget::setBright(bool bright)
{
    bright_ = bright;
    updatePressState();
}

void Widget::setHighlighted(bool highlighted)
{
    // Touch moves set the same value again and again; this keeps the press state from being
    // reapplied each time.
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    updatePressState();
}

void Widget::updatePressState()
{
    // The disabled look wins over a press, so a highlight set meanwhile shows only once the widget
    // is bright again.
    if (!bright_) {
        onPressStateChangedToDisabled();
    } else if (highlighted_) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    // Remembered here as well, because registerListener() applies it when the listener is made
    // later.
    swallow_ = swallow;
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(Vec2 worldPoint) const
{
    return contentBoxContains(*this, worldPoint);
}

bool Widget::isHitBy(Vec2 worldPoint) const
{
    if (!enabled_) {
        return false;
    }
    // A hidden ancestor hides the widget too, though its own visible flag may still be set.
    for (const Node* node = this; node; node = node->parent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    if (!hitTest(worldPoint)) {
        return false;
    }
    // Every clipping layout above must contain the point as well, so the part of an item scrolled
    // out of a list's view cannot be pressed.
    for (const Node* node = parent(); node; node = node->parent()) {
        auto* layout = dynamic_cast<const Layout*>(node);
        if (layout && layout->isClippingEnabled() && !contentBoxContains(*layout, worldPoint)) {
            return false;
        }
    }
    return true;
}

Widget* Widget::widgetParent() const
{
    // Passes over plain nodes in between, so touches still climb when a widget sits inside a node
    // that is not one.
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

void Widget::propagate(TouchEventType type, Touch* touch)
{
    // The qualified call skips this widget's own override and starts with the parent. Otherwise a
    // scroll view touched directly would handle the touch here and again in its own onTouch
    // methods.
    Widget::interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (!propagate_) {
        return;
    }
    if (Widget* above = widgetParent()) {
        // The sender stays the widget that was touched, however far the event climbs. The climb
        // ends at a widget with propagation off or at an override that does not pass it on, as in
        // ScrollView.
        above->interceptTouchEvent(type, sender, touch);
    }
}

void Widget::notify(TouchEventType type)
{
    // The callback may remove this widget: keep it alive until the callback is done.
    Ref<Widget> keep = this;
    if (touchCallback_) {
        touchCallback_(this, type);
    }
}

bool Widget::onTouchBegan(Touch* touch, Event* event)
{
    beganAt_ = touch->location();
    if (!isHitBy(beganAt_)) {
        return false;
    }
    // Containers' handlers and callbacks run below and may remove this widget while it is still in
    // use.
    Ref<Widget> keep = this;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    notify(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* event)
{
    Ref<Widget> keep = this;
    movedAt_ = touch->location();
    // Sliding off the widget ends the highlight and sliding back restores it. This comes before
    // propagate(), so that a scrolling container can switch it off again.
    setHighlighted(isHitBy(movedAt_));
    propagate(TouchEventType::MOVED, touch);
    notify(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* event)
{
    Ref<Widget> keep = this;
    endedAt_ = touch->location();
    propagate(TouchEventType::ENDED, touch);
    // A container that took the touch over (a scroll) has switched the highlight off by now.
    const bool inside = highlighted_ && isHitBy(endedAt_);
    // Runs after inside was worked out from the highlight, and before the callback, which thus
    // finds the widget no longer pressed.
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        notify(TouchEventType::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event* event)
{
    Ref<Widget> keep = this;
    setHighlighted(false);
    propagate(TouchEventType::CANCELED, touch);
    notify(TouchEventType::CANCELED);
}

void Widget::addRenderer(Node* renderer)
{
    renderers_.emplace_back(renderer);
    // Opacity and colour are passed on only when they change, so a renderer added later needs the
    // present values right away.
    renderer->updateDisplayedOpacity(displayedOpacity());
    renderer->updateDisplayedColor(displayedColor());
}

void Widget::removeRenderer(Node* renderer)
{
    std::erase_if(renderers_, [renderer](const Ref<Node>& r) { return r.get() == renderer; });
}

void Widget::fitRenderer(Node* renderer) const
{
    // With the anchor in the middle, the renderer's box covers the widget's content box exactly.
    renderer->setAnchorPoint({0.5f, 0.5f});
    renderer->setContentSize(contentSize());
    renderer->setPosition(contentSize().width / 2, contentSize().height / 2);
}

void Widget::draw(Renderer& renderer, const Mat4& transform)
{
    for (auto& r : renderers_) {
        r->visit(renderer, transform, true);
    }
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // The base call comes first, because it works out the displayed opacity that is handed to the
    // renderers below.
    Node::updateDisplayedOpacity(parentOpacity);
    for (auto& r : renderers_) {
        r->updateDisplayedOpacity(displayedOpacity());
    }
}

void Widget::updateDisplayedColor(Color3B parentColor)
{
    Node::updateDisplayedColor(parentColor);
    for (auto& r : renderers_) {
        r->updateDisplayedColor(displayedColor());
    }
}

void Widget::releaseUpEvent()
{
    notify(TouchEventType::ENDED);
}

} // namespace qe
