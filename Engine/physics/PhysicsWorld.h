#pragma once
// The simulation of a physics scene: every body on a node in the tree under the root (the scene) takes part,
// found afresh at each step in tree order, so adding or removing a node needs no further call. A step, in the
// frame's physics phase: bodies follow their nodes, Box2D advances, nodes follow moving bodies.
// Same bodies, same moves, same steps give the same result, bit for bit.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace qe {

class DrawNode;
class Node;
class PhysicsBody;
class Renderer;

class PhysicsWorld : public Object
{
public:
    // Points per metre of the simulation: a fixed ratio.
    static constexpr float kPointsPerMetre = 32.0f;
    // Earth's gravity in points per second squared.
    static constexpr float kDefaultGravityY = -9.8f * kPointsPerMetre;

    // A world for the bodies under `root`, which must outlive it (the scene owns its world).
    static PhysicsWorld* create(Node* root);
    bool init(Node* root);

    // Points per second squared.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    void step(float dt);

    // Outlines of every shape, drawn over the scene while on.
    bool isDebugDrawEnabled() const { return debugDraw_; }
    void setDebugDraw(bool on) { debugDraw_ = on; }
    // Each shape's outline in world points: closed loops for circles and polygons, two points for an edge.
    std::vector<std::vector<Vec2>> debugOutlines() const;
    // Draws the outlines in world points over what is drawn; the scene calls it after its children while on.
    void drawDebug(Renderer& renderer);

    // Called after a step for each pair that began touching and whose contact-test masks ask for it.
    void setContactListener(std::function<void(PhysicsBody*, PhysicsBody*)> listener);

    // The bodies in the last step, in tree order.
    const std::vector<Ref<PhysicsBody>>& bodies() const { return bodies_; }

protected:
    PhysicsWorld();
    ~PhysicsWorld() override;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    friend class PhysicsBody;
    struct Impl;
    struct Placement;
    void gather(Node* node, std::vector<Ref<PhysicsBody>>& found) const;
    void admit(PhysicsBody* body);
    void dismiss(PhysicsBody* body);
    void buildFixtures(PhysicsBody* body, Vec2 scale);
    void followNode(PhysicsBody* body, float dt);
    void followBody(PhysicsBody* body);

    Node* root_ = nullptr;
    std::unique_ptr<Impl> impl_;
    std::vector<Ref<PhysicsBody>> bodies_;
    // Bodies that travel to their node within this step, and the velocity that carries them there.
    struct Drive;
    std::vector<Drive> driven_;
    bool debugDraw_ = false;
    Ref<DrawNode> debugNode_;
};

} // namespace qe
