/*
 * Keeps the tree of nodes and carries transforms, look and life events down it. Setters only mark
 * the transform dirty; the matrix is rebuilt when next asked for, and visit() draws the subtree
 * with it. Actions, scheduled calls and listeners live in the director's managers, keyed by the
 * node, so they start paused on a node that is not running, onEnter() resumes them and onExit()
 * pauses them. Loops that call out to children or components mostly walk a copy of the list,
 * because a callback may change it.
 */
#include "scene/Node.h"

#include "action/Action.h"
#include "action/ActionManager.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace qe {

namespace {
// Arrival stamps order siblings of equal z; a reorder takes a new one.
unsigned nextArrival = 0;

Scheduler& scheduler()
{
    return *Director::getInstance()->scheduler();
}
ActionManager& actions()
{
    return *Director::getInstance()->actionManager();
}

EventDispatcher& listeners()
{
    return *Director::getInstance()->eventDispatcher();
}

// One scheduled call under this key updates all components of a node.
const std::string kComponentUpdateKey = "qe.components";

bool drawsBefore(const Node* a, const Node* b, unsigned arrivalA, unsigned arrivalB)
{
    return a->localZOrder() != b->localZOrder() ? a->localZOrder() < b->localZOrder() : arrivalA < arrivalB;
}

// Treats 255 as one: 255 leaves the other factor as it is, and 128 times 128 gives 64. The product
// is computed as int, so it does not overflow a byte.
uint8_t multiply(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>(a * b / 255);
}
} // namespace

struct Node::Internals
{
    std::vector<Ref<Node>> children;
    std::vector<Ref<Component>> components;
    // Remembers that the node has heard onEnterTransitionDidFinish(), so that a child added later
    // is told at once.
    bool transitionFinished = false;
    // Set by a transform change and cleared by visit(); separate from transformDirty_, which any
    // reader of the matrix clears.
    bool visitDirty = true;
};

Node::Node() : in_(std::make_unique<Internals>()) {}

Node::~Node()
{
    // A child can outlive this node if something else holds a reference, and its parent pointer
    // does not own, so it must not be left dangling.
    for (auto& child : in_->children) {
        child->parent_ = nullptr;
    }
    // Taken out first: an onRemove may remove other components from this node.
    std::vector<Ref<Component>> components = std::move(in_->components);
    for (auto& component : components) {
        // The owner is cleared only afterwards, so onRemove() can still reach the node through
        // owner().
        component->onRemove();
        component->owner_ = nullptr;
    }
    // The managers know this node by its address, and its scheduled callbacks may capture it, so
    // nothing may stay registered past this point.
    actions().removeAllActionsFromTarget(this);
    scheduler().unscheduleAllForTarget(this);
    // The dispatcher holds its listeners; those of a node go with it.
    listeners().removeEventListenersForTarget(this);
}

Node* Node::create()
{
    return qe::create<Node>();
}

bool Node::init()
{
    return true;
}

// --- tree ---

void Node::addChild(Node* child)
{
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child) {
        // Set before the add, because a running parent calls the child's onEnter() during it.
        child->tag_ = tag;
    }
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, const std::string& name)
{
    if (child) {
        child->name_ = name;
    }
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder)
{
    // A child that already has a parent is ignored, not moved: it must be removed from the old
    // parent first.
    if (!child || child == this || child->parent_) {
        return;
    }
    child->zOrder_ = zOrder;
    child->arrival_ = nextArrival++;
    // The list stays sorted by z at every insert. With siblings of z 0, 0 and 1, a new child of z
    // 0 goes to index 2.
    auto& children = in_->children;
    // A new arrival goes after every sibling of its z.
    auto at = std::upper_bound(children.begin(), children.end(), zOrder,
                               [](int z, const Ref<Node>& sibling) { return z < sibling->zOrder_; });
    children.insert(at, child);
    child->parent_ = this;
    child->markTransformDirty();
    // 255 and white are the neutral values, used when this node does not cascade. The child's
    // subtree is recomputed along with it.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B{});
    // The child catches up with its parent: it enters now, and hears that the transition finished
    // only if the parent already has. Otherwise the parent's own call will reach it later.
    if (running_) {
        child->onEnter();
        if (in_->transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
    childrenChanged();
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->parent_ != this) {
        return;
    }
    // The list may hold the last reference, so this one keeps the child alive until the function
    // returns.
    Ref<Node> keep = child;
    // The exit events run while the child is still attached, so its callbacks can still reach the
    // parent and the scene.
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, the actions and scheduled calls of a child that was running stay registered
    // but paused by onExit(), and resume when it enters again.
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    auto& children = in_->children;
    children.erase(std::find(children.begin(), children.end(), child));
    childrenChanged();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren()
{
    // A copy, since removeChild() edits the list. A child that a callback has already taken out is
    // skipped by the parent check there.
    std::vector<Ref<Node>> children = in_->children;
    for (auto& child : children) {
        removeChild(child, true);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    removeChild(getChildByName(name), cleanup);
}

Node* Node::getChildByTag(int tag) const
{
    for (const auto& child : in_->children) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (const auto& child : in_->children) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

const std::vector<Ref<Node>>& Node::children() const
{
    return in_->children;
}

int Node::childCount() const
{
    return static_cast<int>(in_->children.size());
}

void Node::sortChildren()
{
    // addChild() and setLocalZOrder() already insert in this order; the comparison adds the
    // arrival stamp to break ties of z.
    std::stable_sort(in_->children.begin(), in_->children.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return drawsBefore(a, b, a->arrival_, b->arrival_);
    });
}

void Node::setLocalZOrder(int z)
{
    // Without a parent there is nothing to reorder; the value is used when addChild() is called
    // without a z.
    if (!parent_) {
        zOrder_ = z;
        return;
    }
    // Taking the node out and adding it again makes it the newest of its z, as a reorder must.
    auto& siblings = parent_->in_->children;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // Holds the node while it is out of the list, which may have had the only reference. No exit
    // or enter events are sent for a reorder.
    Ref<Node> keep = *it;
    siblings.erase(it);
    zOrder_ = z;
    arrival_ = nextArrival++;
    auto at = std::upper_bound(siblings.begin(), siblings.end(), z,
                               [](int zz, const Ref<Node>& sibling) { return zz < sibling->zOrder_; });
    siblings.insert(at, keep);
}

Scene* Node::scene() const
{
    const Node* node = this;
    while (node->parent_) {
        node = node->parent_;
    }
    // Gives null when the topmost node is not a Scene, as in a subtree that is not attached to
    // one.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// --- transform ---

void Node::markTransformDirty()
{
    // Two flags, because reading the matrix between a change and the next frame clears the first;
    // visit() must still learn of the change from the second.
    transformDirty_ = true;
    in_->visitDirty = true;
}

void Node::setPosition(Vec2 position)
{
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    size_ = size;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    rotationX_ = rotationY_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewX(float degrees)
{
    rotationX_ = degrees;
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees)
{
    rotationY_ = degrees;
    markTransformDirty();
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy)
{
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx)
{
    setScale(sx, scaleY_);
}

void Node::setScaleY(float sy)
{
    setScale(scaleX_, sy);
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setPositionZ(float z)
{
    positionZ_ = z;
    markTransformDirty();
}

const Mat4& Node::nodeToParentTransform() const
{
    // The cached matrix is returned until a setter marks it dirty, so code that changes a
    // transform field directly must call markTransformDirty().
    if (!transformDirty_) {
        return transform_;
    }
    // Clockwise degrees: the x axis turns by the y rotation, the y axis by the x rotation (equal unless skewed).
    float ry = -glm::radians(rotationY_), rx = -glm::radians(rotationX_);
    // Negated angles make positive degrees clockwise with y up: at 90 degrees the x axis becomes
    // (0, -1) and the y axis (1, 0).
    Vec2 xAxis = Vec2(std::cos(ry), std::sin(ry)) * scaleX_;
    Vec2 yAxis = Vec2(-std::sin(rx), std::cos(rx)) * scaleY_;
    // Skew tilts the axes before they turn: skew x leans the y axis, skew y the x axis.
    float tx = std::tan(glm::radians(skewX_)), ty = std::tan(glm::radians(skewY_));
    Vec2 skewedX = xAxis + yAxis * ty;
    Vec2 skewedY = xAxis * tx + yAxis;
    Vec2 anchor = anchorPointInPoints();
    // Take size 100x50, anchor (0.5, 0.5) and position (10, 10), unrotated and unscaled. The box
    // starts at (-40, -15) normally and at (10, 10) when the anchor is ignored; either way it
    // turns about its anchor.
    Vec2 origin = position_ + (ignoreAnchor_ ? anchor : Vec2(0, 0));
    // Place the anchor at `origin`.
    Vec2 offset = origin - (skewedX * anchor.x + skewedY * anchor.y);
    Mat4 m(1.0f);
    // glm matrices are indexed by column: the first two hold the axes, the last the translation.
    m[0] = glm::vec4(skewedX, 0, 0);
    m[1] = glm::vec4(skewedY, 0, 0);
    m[3] = glm::vec4(offset, positionZ_, 1);
    transform_ = m;
    transformDirty_ = false;
    return transform_;
}

Mat4 Node::nodeToWorldTransform() const
{
    // Parents multiply from the left, so a point passes through this node's transform first and
    // the root's last. The product is not cached; each call walks up the whole chain.
    Mat4 m = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        m = p->nodeToParentTransform() * m;
    }
    return m;
}

Mat4 Node::worldToNodeTransform() const
{
    // Needs an invertible chain: a scale of 0 on this node or an ancestor has no inverse.
    return glm::inverse(nodeToWorldTransform());
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const
{
    return Vec2(nodeToWorldTransform() * glm::vec4(nodePoint, 0, 1));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const
{
    return Vec2(worldToNodeTransform() * glm::vec4(worldPoint, 0, 1));
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const
{
    // The AR variants measure node points from the anchor instead of the bottom left corner.
    return convertToWorldSpace(nodePoint + anchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const
{
    return convertToNodeSpace(worldPoint) - anchorPointInPoints();
}

Rect Node::boundingBox() const
{
    const Mat4& m = nodeToParentTransform();
    Vec2 corners[] = {{0, 0}, {size_.width, 0}, {size_.width, size_.height}, {0, size_.height}};
    // Starting from infinities, the first corner sets both bounds. The result is the upright box
    // around the transformed corners: a 100x50 node turned by 90 degrees gives 50x100.
    Vec2 lo(INFINITY), hi(-INFINITY);
    for (Vec2 c : corners) {
        Vec2 p(m * glm::vec4(c, 0, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, Size(hi.x - lo.x, hi.y - lo.y)};
}

// --- look ---

void Node::setOpacity(uint8_t opacity)
{
    opacity_ = opacity;
    // Recomputed from the parent's displayed value, not from this node's old one, so repeated
    // calls do not compound.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    // Own opacity 128 under a cascading parent displayed at 128 gives 64. Children are updated
    // even when cascading is off, which puts them back to their own opacity after
    // setCascadeOpacityEnabled(false).
    displayedOpacity_ = multiply(opacity_, parentOpacity);
    for (auto& child : in_->children) {
        child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    }
}

void Node::setCascadeOpacityEnabled(bool on)
{
    cascadeOpacity_ = on;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(Color3B color)
{
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B{});
}

void Node::updateDisplayedColor(Color3B parentColor)
{
    displayedColor_ = {multiply(color_.r, parentColor.r), multiply(color_.g, parentColor.g),
                       multiply(color_.b, parentColor.b)};
    for (auto& child : in_->children) {
        child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B{});
    }
}

void Node::setCascadeColorEnabled(bool on)
{
    cascadeColor_ = on;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B{});
}

// --- actions ---

Action* Node::runAction(Action* action)
{
    // The last argument asks for a paused start while the node is not running; resume() in
    // onEnter() sets the action going.
    actions().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions()
{
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    actions().removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    actions().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    actions().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return actions().getActionByTag(tag, this);
}

int Node::numberOfRunningActions() const
{
    return actions().numberOfRunningActionsInTarget(this);
}

// --- scheduled calls ---

void Node::schedule(std::function<void(float)> callback, const std::string& key)
{
    schedule(std::move(callback), 0, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key)
{
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key)
{
    // Zero extra repeats means the callback runs once, after the delay.
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    scheduler().unscheduleAllForTarget(this);
}

void Node::scheduleUpdate()
{
    // The callback captures this node without holding a reference; the destructor unschedules it
    // in time.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_);
}

void Node::unscheduleUpdate()
{
    scheduler().unscheduleUpdate(this);
}

void Node::pause()
{
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    listeners().pauseEventListenersForTarget(this);
}

void Node::resume()
{
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
    listeners().resumeEventListenersForTarget(this);
}

void Node::cleanup()
{
    // Event listeners and components are left alone here; the destructor removes them.
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Ref<Node>> children = in_->children;
    for (auto& child : children) {
        child->cleanup();
    }
}

// --- components ---

bool Node::addComponent(Component* component)
{
    // Refuses a component that is owned already or whose name is taken on this node, so
    // getComponent() has one match as long as names are not changed later.
    if (!component || component->owner_ || getComponent(component->name())) {
        return false;
    }
    in_->components.push_back(component);
    // Set before onAdd(), so that the component can use its owner there.
    component->owner_ = this;
    component->onAdd();
    if (running_) {
        component->onEnter();
    }
    // Only the first component that wants updates schedules the call; later ones are picked up by
    // its loop.
    if (component->wantsUpdate() && !isScheduled(kComponentUpdateKey)) {
        schedule(
            [this](float dt) {
                // An update may add or remove components, so a copy is walked. The owner check
                // then skips one that was removed earlier in the same pass.
                std::vector<Ref<Component>> components = in_->components;
                for (auto& c : components) {
                    if (c->owner_ == this && c->isEnabled() && c->wantsUpdate()) {
                        c->update(dt);
                    }
                }
            },
            kComponentUpdateKey);
    }
    return true;
}

Component* Node::getComponent(const std::string& name) const
{
    for (const auto& component : in_->components) {
        if (component->name() == name) {
            return component;
        }
    }
    return nullptr;
}

bool Node::removeComponent(const std::string& name)
{
    return removeComponent(getComponent(name));
}

bool Node::removeComponent(Component* component)
{
    auto& components = in_->components;
    auto it = std::find(components.begin(), components.end(), component);
    if (!component || it == components.end()) {
        return false;
    }
    // Keeps the component alive through onExit() and onRemove() after the list has dropped it.
    Ref<Component> keep = component;
    components.erase(it);
    if (running_) {
        component->onExit();
    }
    component->onRemove();
    component->owner_ = nullptr;
    return true;
}

void Node::removeAllComponents()
{
    // Reads the list afresh on each turn, so an onRemove() that removes further components does no
    // harm.
    while (!in_->components.empty()) {
        removeComponent(in_->components.back().get());
    }
}

const std::vector<Ref<Component>>& Node::components() const
{
    return in_->components;
}

// --- life ---

void Node::onEnter()
{
    in_->transitionFinished = false;
    // Set before the children enter. A child added by a callback from here on is entered by
    // addChild(), and the running check below keeps it from entering twice.
    running_ = true;
    std::vector<Ref<Node>> children = in_->children;
    for (auto& child : children) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    // Starts what was added while the node was not running. The children have entered by now, and
    // the components and the node's own callback come after.
    resume();
    std::vector<Ref<Component>> components = in_->components;
    for (auto& component : components) {
        component->onEnter();
    }
    if (onEnterCallback_) {
        onEnterCallback_();
    }
}

void Node::onEnterTransitionDidFinish()
{
    in_->transitionFinished = true;
    std::vector<Ref<Node>> children = in_->children;
    for (auto& child : children) {
        // Skips a child that an earlier sibling's callback has removed.
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
    if (onEnterDoneCallback_) {
        onEnterDoneCallback_();
    }
}

void Node::onExitTransitionDidStart()
{
    std::vector<Ref<Node>> children = in_->children;
    for (auto& child : children) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
    if (onExitStartCallback_) {
        onExitStartCallback_();
    }
}

void Node::onExit()
{
    // Cleared first, so that actions and scheduled calls added by the exit callbacks start paused,
    // and children added by them do not enter.
    running_ = false;
    in_->transitionFinished = false;
    pause();
    std::vector<Ref<Node>> children = in_->children;
    for (auto& child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
    std::vector<Ref<Component>> components = in_->components;
    for (auto& component : components) {
        component->onExit();
    }
    if (onExitCallback_) {
        onExitCallback_();
    }
}

// --- drawing ---

void Node::visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty)
{
    // Hides the whole subtree. Returning before visitDirty is cleared keeps this node's own change
    // marked until it is next drawn.
    if (!visible_) {
        return;
    }
    // A change here or in any visited ancestor counts for the whole subtree, as each child's world
    // transform is built on this one.
    bool dirty = parentDirty || in_->visitDirty;
    in_->visitDirty = false;
    Mat4 world = parentTransform * nodeToParentTransform();
    const auto& children = in_->children;
    size_t i = 0;
    // The list is sorted by z, so one index splits it. With children of z -1, 0 and 2 the loop
    // stops at index 1, the node draws itself, and the other two follow on top.
    for (; i < children.size() && children[i]->zOrder_ < 0; ++i) {
        children[i]->visit(renderer, world, dirty);
    }
    draw(renderer, world);
    for (; i < children.size(); ++i) {
        children[i]->visit(renderer, world, dirty);
    }
}

} // namespace qe
