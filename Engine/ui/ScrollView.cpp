/*
 * Moves an inner container behind a clipped view, driven by a finger, by code or by its own
 * momentum. Touches come either from the view's own handlers or, for widgets inside, through
 * interceptTouchEvent(), and both end in handlePress(), handleMove() and handleRelease(). A
 * release may start a glide or a spring back, which update() then steps every frame. At most one
 * motion runs at a time, held in motion_, and a new press stops it. Positions are kept against the
 * range from lowestPosition() to zero.
 */
#include "ui/ScrollView.h"

#include "input/Touch.h"

#include <cmath>

namespace qe {

namespace {

// How fast a glide loses speed (per second, exponential), and how much faster past an end.
constexpr float kGlideDecay = 4;
constexpr float kOverscrollDecay = 30;
// In units per second. Exponential decay never quite reaches zero, so a glide ends below this
// speed, and a release slower than this starts none.
constexpr float kStopSpeed = 10;
constexpr float kSpringSeconds = 0.3f;
// Moves within this time before the release give the glide's speed.
constexpr float kVelocityWindow = 0.1f;

} // namespace

ScrollView* ScrollView::create()
{
    return qe::create<ScrollView>();
}

bool ScrollView::init()
{
    if (!Layout::init()) {
        return false;
    }
    inner_ = Layout::create();
    // Calls the Node version on purpose: this class's own addChild() would add the container to
    // itself.
    Node::addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void ScrollView::addChild(Node* child)
{
    inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int zOrder)
{
    inner_->addChild(child, zOrder);
}
void ScrollView::addChild(Node* child, int zOrder, int tag)
{
    inner_->addChild(child, zOrder, tag);
}
void ScrollView::addChild(Node* child, int zOrder, const std::string& name)
{
    inner_->addChild(child, zOrder, name);
}

void ScrollView::setDirection(Direction direction)
{
    direction_ = direction;
}

void ScrollView::setContentSize(const Size& size)
{
    Layout::setContentSize(size);
    // The size can be set before init() has made the container.
    if (inner_) {
        // Passing the container's present size lets it grow with the view: a container 400 high in
        // a view that becomes 500 high is raised to 500. It does not shrink again here.
        setInnerContainerSize(inner_->contentSize());
    }
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size view = contentSize();
    // Never smaller than the view, which keeps lowestPosition() at or below zero; std::clamp in
    // clampToBounds() needs its lower bound not to exceed the upper.
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner_->setPosition(0, view.height - inner_->contentSize().height);
}

Vec2 ScrollView::lowestPosition() const
{
    // A view 300 high onto a container 800 high gives y = -500, where the top shows; at y = 0 the
    // bottom shows. Across, x = 0 is the left end and the lowest x the right end.
    const Size view = contentSize(), inner = inner_->contentSize();
    return {view.width - inner.width, view.height - inner.height};
}

Vec2 ScrollView::clampToBounds(Vec2 p) const
{
    const Vec2 low = lowestPosition();
    return {std::clamp(p.x, low.x, 0.0f), std::clamp(p.y, low.y, 0.0f)};
}

Vec2 ScrollView::alongDirection(Vec2 v) const
{
    // Drops the part of a movement across the scroll direction. With NONE nothing is left, so a
    // drag neither moves the container nor counts as a scroll.
    switch (direction_) {
    case Direction::NONE:
        return {0, 0};
    case Direction::VERTICAL:
        return {0, v.y};
    case Direction::HORIZONTAL:
        return {v.x, 0};
    case Direction::BOTH:
        break;
    }
    return v;
}

// --- scrolling by code ---

void ScrollView::tweenTo(Vec2 target, float seconds, bool attenuated)
{
    // Clamping makes a tween to the present position a spring back: from past an end, the target
    // becomes that end.
    target = clampToBounds(target);
    // Jumps at once, which also keeps stepTween() from dividing by a zero length.
    if (seconds <= 0) {
        motion_ = Motion::None;
        inner_->setPosition(target);
        return;
    }
    motion_ = Motion::Tween;
    tweenFrom_ = inner_->position();
    tweenTo_ = target;
    tweenTime_ = 0;
    tweenLength_ = seconds;
    tweenAttenuated_ = attenuated;
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated)
{
    // Runs opposite to the horizontal case because the top is the lowest y: with a lowest y of
    // -500, 0 percent gives -500, 25 percent -375 and 100 percent 0.
    const float y = lowestPosition().y * (1 - std::clamp(percent, 0.0f, 100.0f) / 100);
    tweenTo({inner_->position().x, y}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated)
{
    const float x = lowestPosition().x * std::clamp(percent, 0.0f, 100.0f) / 100;
    tweenTo({x, inner_->position().y}, seconds, attenuated);
}

void ScrollView::scrollToTop(float seconds, bool attenuated)
{
    scrollToPercentVertical(0, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated)
{
    scrollToPercentVertical(100, seconds, attenuated);
}
void ScrollView::scrollToLeft(float seconds, bool attenuated)
{
    scrollToPercentHorizontal(0, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated)
{
    scrollToPercentHorizontal(100, seconds, attenuated);
}
void ScrollView::jumpToTop()
{
    scrollToPercentVertical(0, 0, false);
}
void ScrollView::jumpToBottom()
{
    scrollToPercentVertical(100, 0, false);
}
void ScrollView::jumpToLeft()
{
    scrollToPercentHorizontal(0, 0, false);
}
void ScrollView::jumpToRight()
{
    scrollToPercentHorizontal(100, 0, false);
}
void ScrollView::jumpToPercentVertical(float percent)
{
    scrollToPercentVertical(percent, 0, false);
}
void ScrollView::jumpToPercentHorizontal(float percent)
{
    scrollToPercentHorizontal(percent, 0, false);
}

void ScrollView::stopAutoScroll()
{
    motion_ = Motion::None;
    velocity_ = {0, 0};
}

// --- by itself, every frame ---

void ScrollView::update(float dt)
{
    // Advances even at rest, since handleMove() stamps its samples with this clock and
    // handleRelease() measures their age by it.
    clock_ += dt;
    if (motion_ == Motion::Tween) {
        stepTween(dt);
    } else if (motion_ == Motion::Glide) {
        glide(dt);
    }
}

void ScrollView::stepTween(float dt)
{
    tweenTime_ += dt;
    const float t = std::min(tweenTime_ / tweenLength_, 1.0f);
    // Cubic ease-out: halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is done.
    // Capping t at 1 keeps a long last frame from overshooting.
    const float eased = tweenAttenuated_ ? 1 - (1 - t) * (1 - t) * (1 - t) : t;
    inner_->setPosition(tweenFrom_ + (tweenTo_ - tweenFrom_) * eased);
    if (t >= 1) {
        motion_ = Motion::None;
    }
}

void ScrollView::glide(float dt)
{
    const Vec2 position = inner_->position() + velocity_ * dt;
    const bool outside = clampToBounds(position) != position;
    if (outside && !bounce_) {
        inner_->setPosition(clampToBounds(position));
        stopAutoScroll();
        return;
    }
    inner_->setPosition(position);
    // The exponential makes the slowdown independent of the frame rate. In a frame of 1/60 s about
    // 94 percent of the speed is left inside the bounds, and about 61 percent past an end.
    velocity_ *= std::exp(-(outside ? kOverscrollDecay : kGlideDecay) * dt);
    if (glm::length(velocity_) < kStopSpeed) {
        velocity_ = {0, 0};
        // Cleared before tweenTo(), which sets the motion to Tween for the spring back.
        motion_ = Motion::None;
        if (outside) {
            tweenTo(position, kSpringSeconds, true);
        }
    }
}

// --- the finger ---

bool ScrollView::movedBeyondThreshold(const Touch* touch) const
{
    // Measured from where the finger came down, and only along the direction: 30 sideways and 4 up
    // is a distance of 4 for a vertical view, so not a scroll.
    return glm::length(alongDirection(touch->location() - touch->startLocation())) > kScrollThreshold;
}

void ScrollView::handlePress(Touch* touch)
{
    // Returning before the resets keeps a second finger from wiping the first one's samples.
    if (tracking_) {
        return; // one finger scrolls
    }
    tracking_ = touch;
    scrolled_ = false;
    samples_.clear();
    stopAutoScroll();
}

bool ScrollView::handleMove(Touch* touch)
{
    if (touch != tracking_.get()) {
        return false;
    }
    // Once set, it stays set for the touch, even if the finger returns to its start. The container
    // follows the finger before that too; the threshold only decides whether the touch counts as a
    // scroll.
    scrolled_ = scrolled_ || movedBeyondThreshold(touch);
    Vec2 delta = alongDirection(touch->delta());
    const Vec2 position = inner_->position();
    if (clampToBounds(position + delta) != position + delta) {
        // Past an end: with bounce it follows the finger at half speed, without it stops at the end.
        delta = bounce_ ? delta * 0.5f : clampToBounds(position + delta) - position;
    }
    inner_->setPosition(position + delta);
    // Records the distance the container really moved, after halving or stopping at an end, so the
    // glide continues at the visible speed.
    samples_.push_back({clock_, delta});
    return scrolled_;
}

void ScrollView::handleRelease(Touch* touch)
{
    if (touch != tracking_.get()) {
        return;
    }
    tracking_ = nullptr;
    const Vec2 position = inner_->position();
    if (clampToBounds(position) != position) {
        tweenTo(position, kSpringSeconds, true);
        return;
    }
    if (!inertia_) {
        return;
    }
    // Averages the recent moves: three of 8 units, stamped now, 1/60 s and 2/60 s ago, give 24 /
    // (3/60) = 480 per second. The extra frame also avoids dividing by zero for a single fresh
    // sample. A finger that rested before lifting leaves no samples in the window, so there is no
    // glide.
    Vec2 travelled{0, 0};
    float since = clock_;
    for (const Sample& s : samples_) {
        if (s.time >= clock_ - kVelocityWindow) {
            travelled += s.delta;
            since = std::min(since, s.time);
        }
    }
    // A sample's move took the frame before it.
    velocity_ = travelled / (clock_ - since + 1.0f / 60);
    if (glm::length(velocity_) >= kStopSpeed) {
        motion_ = Motion::Glide;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event)
{
    const bool taken = Layout::onTouchBegan(touch, event);
    if (taken) {
        // Only a touch the layout accepted is tracked; for others handleMove() and handleRelease()
        // return early.
        handlePress(touch);
    }
    return taken;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event)
{
    Layout::onTouchMoved(touch, event);
    handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event)
{
    Layout::onTouchEnded(touch, event);
    handleRelease(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    Layout::onTouchCancelled(touch, event);
    handleRelease(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    switch (type) {
    case TouchEventType::BEGAN:
        handlePress(touch);
        break;
    case TouchEventType::MOVED:
        if (handleMove(touch)) {
            // Needed on every move of a scroll, because Widget::onTouchMoved() highlights the
            // sender again whenever the finger is over it, just before passing the move here.
            sender->setHighlighted(false);
        }
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        // Has to come before handleRelease(), which clears tracking_. The sender reads its
        // highlight after this call, so switching it off makes it report CANCELED instead of
        // ENDED.
        if (touch == tracking_.get()) {
            // The last stretch may come with the release itself.
            scrolled_ = scrolled_ || movedBeyondThreshold(touch);
            if (scrolled_) {
                sender->setHighlighted(false);
            }
        }
        handleRelease(touch);
        break;
    }
}

} // namespace qe
