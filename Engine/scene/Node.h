#pragma once
// The scene graph's node: a transform, children ordered by z then by arrival, actions, scheduled calls,
// components and event listeners. y points up; rotation is clockwise in degrees; one picture pixel is one point.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qe {

class Action;
class Component;
class Director;
class PhysicsBody;
class Renderer;
class Scene;

// A node's view of the frame while drawing: its model-to-world transform and whether that changed.
struct DrawState
{
    Mat4 transform{1.0f};
    bool transformDirty = false;
};

class Node : public Object
{
public:
    static Node* create();
    bool init();

    // --- tree ---
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, const std::string& name);
    // Removes the child; with `cleanup` its actions and scheduled calls stop too.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    Node* getChildByTag(int tag) const;
    // A direct child of that name, or null.
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order (z, then arrival).
    const std::vector<Ref<Node>>& children() const;
    int childCount() const;
    Node* parent() const { return parent_; }
    // Sorts children now if their order changed.
    void sortChildren();

    // --- identity ---
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Free data for game code.
    std::any& userObject() { return userObject_; }
    intptr_t userData() const { return userData_; }
    void setUserData(intptr_t data) { userData_ = data; }
    // The C++ class without namespace, for the driver's tree.
    virtual const char* className() const { return "Node"; }

    // --- transform ---
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float positionX() const { return position_.x; }
    float positionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 anchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Vec2 anchor);
    // The anchor in points.
    Vec2 anchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorPointForPosition(bool ignore);
    Size contentSize() const { return size_; }
    virtual void setContentSize(const Size& size);
    float rotation() const { return rotationX_; }
    virtual void setRotation(float degrees);
    float rotationSkewX() const { return rotationX_; }
    float rotationSkewY() const { return rotationY_; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    float skewX() const { return skewX_; }
    float skewY() const { return skewY_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float positionZ() const { return positionZ_; }
    void setPositionZ(float z);

    // Local z order among siblings; a change counts as a new arrival. Negative z draws behind the parent.
    int localZOrder() const { return zOrder_; }
    void setLocalZOrder(int z);
    // Global z for fixed ordering across the tree (drawing and hit testing use the tree order otherwise).
    float globalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    // Parent-space transform of this node, and its composition up to the scene.
    const Mat4& nodeToParentTransform() const;
    Mat4 nodeToWorldTransform() const;
    Mat4 worldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    // The content box in the parent's space.
    Rect boundingBox() const;

    // --- look ---
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    uint8_t opacity() const { return opacity_; }
    // The opacity that reaches drawing: own times the parent's displayed one where cascading.
    uint8_t displayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(uint8_t opacity);
    Color3B color() const { return color_; }
    Color3B displayedColor() const { return displayedColor_; }
    virtual void setColor(Color3B color);
    // Whether this node passes its displayed opacity and colour to its children. Off for nodes made by code;
    // the scene-file reader switches it on.
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool on);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(Color3B parentColor);

    // --- actions ---
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // --- scheduled calls (keyed; one key per callback on this node) ---
    // Runs every `interval` seconds (0 = every frame), `repeat` extra times (kRepeatForever), after `delay`.
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    // Scheduling a one-shot again restarts it.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Per-frame `update(dt)` while scheduleUpdate is on.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Pause and resume this node's actions, scheduled calls and event listeners.
    virtual void pause();
    virtual void resume();
    // Stops actions and scheduled calls of this node and its subtree.
    virtual void cleanup();

    // --- components (engine components; game components derive from Component) ---
    bool addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);
    bool removeComponent(Component* component);
    void removeAllComponents();
    const std::vector<Ref<Component>>& components() const;

    // --- physics ---
    PhysicsBody* physicsBody() const;
    void setPhysicsBody(PhysicsBody* body);

    // --- life in the running scene ---
    bool isRunning() const { return running_; }
    // Entering the running scene; "entering finished" reaches children before their parent.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Callbacks for nodes that want the life events without a subclass.
    void setOnEnterCallback(std::function<void()> fn) { onEnterCallback_ = std::move(fn); }
    void setOnExitCallback(std::function<void()> fn) { onExitCallback_ = std::move(fn); }
    void setOnEnterTransitionDidFinishCallback(std::function<void()> fn) { onEnterDoneCallback_ = std::move(fn); }
    void setOnExitTransitionDidStartCallback(std::function<void()> fn) { onExitStartCallback_ = std::move(fn); }
    Scene* scene() const;

    // --- drawing ---
    // Visits the subtree: children of negative z, own draw, the rest. `parentTransform` is the world transform
    // of the parent (or the render target's root).
    virtual void visit(Renderer& renderer, const Mat4& parentTransform, bool parentDirty);
    virtual void draw(Renderer& renderer, const Mat4& transform) {}

protected:
    Node();
    ~Node() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

    void markTransformDirty();
    // Called when a child was added or removed; overridden by containers that lay out.
    virtual void childrenChanged() {}

    std::string name_;
    int tag_ = -1;
    std::any userObject_;
    intptr_t userData_ = 0;

    Vec2 position_{0, 0};
    float positionZ_ = 0;
    Vec2 anchor_{0, 0};
    Size size_;
    bool ignoreAnchor_ = false;
    float rotationX_ = 0, rotationY_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
    float skewX_ = 0, skewY_ = 0;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    float globalZ_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_{}, displayedColor_{};
    bool cascadeOpacity_ = false, cascadeColor_ = false;

    bool running_ = false;
    Node* parent_ = nullptr;

private:
    struct Internals;
    std::unique_ptr<Internals> in_;

    std::function<void()> onEnterCallback_, onExitCallback_, onEnterDoneCallback_, onExitStartCallback_;
    mutable Mat4 transform_{1.0f};
    mutable bool transformDirty_ = true;
    // The body, kept here and reached through physicsBody()/setPhysicsBody(), which physics/ defines.
    Ref<Object> physicsBody_;
};

// An engine component: owned by the node it is added to, named, enabled or not.
class Component : public Object
{
public:
    bool init() { return true; }
    const std::string& name() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Node* owner() const { return owner_; }
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    // Called when added to / removed from a node.
    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    // Every frame while the owner runs, when `wantsUpdate()`.
    virtual void update(float dt) {}
    virtual bool wantsUpdate() const { return false; }

protected:
    Component() = default;
    ~Component() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    friend class Node;
    std::string name_;
    Node* owner_ = nullptr;
    bool enabled_ = true;
};

} // namespace qe
