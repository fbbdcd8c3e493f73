#pragma once
// A physics body: shapes on a node, simulated while the node is inside a physics scene's tree (elsewhere the
// body is inert). Shapes are given in points relative to the node's position (its anchor point in the parent).
// Bodies live in world space: whatever code or a parent does to the node, the body follows it before the next
// step, pushing what is in its way; after the step the node of a moving body follows its body.

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Ref.h"

#include <vector>

class b2Body;

namespace qe {

class Node;
class PhysicsWorld;

struct PhysicsMaterial
{
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
};

class PhysicsBody : public Object
{
public:
    enum class Type
    {
        Dynamic,
        Static,
        Kinematic
    };
    static constexpr unsigned kAllBits = 0xffffffffu;

    // A dynamic body without shapes.
    static PhysicsBody* create();
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {0, 0});
    static PhysicsBody* createBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {0, 0});
    // A convex polygon.
    static PhysicsBody* createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                      Vec2 offset = {0, 0});
    // Edge bodies are static; their edges hold things from both sides. `border` is the drawn line's width.
    static PhysicsBody* createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material = {}, float border = 1);
    static PhysicsBody* createEdgeBox(Size size, const PhysicsMaterial& material = {}, float border = 1,
                                      Vec2 offset = {0, 0});
    // A closed outline: the last point joins the first.
    static PhysicsBody* createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                          float border = 1);
    // An open line through the points.
    static PhysicsBody* createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material = {},
                                        float border = 1);
    bool init() { return true; }

    // --- shapes (more may be added to any body) ---
    void addCircle(float radius, const PhysicsMaterial& material = {}, Vec2 offset = {0, 0});
    void addBox(Size size, const PhysicsMaterial& material = {}, Vec2 offset = {0, 0});
    void addPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material = {}, Vec2 offset = {0, 0});
    // Edges along the points; `closed` joins the last to the first.
    void addEdges(const std::vector<Vec2>& points, bool closed, const PhysicsMaterial& material = {}, float border = 1);

    // --- kind and motion ---
    Type type() const { return type_; }
    void setType(Type type);
    bool isDynamic() const { return type_ == Type::Dynamic; }
    void setDynamic(bool dynamic) { setType(dynamic ? Type::Dynamic : Type::Static); }
    void setGravityEnable(bool on);
    // Off: the body never turns and its node's rotation is left alone.
    void setRotationEnable(bool on);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float damping);
    // Points per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A disabled body takes no part in the simulation and its node is left alone.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);

    // --- who meets whom ---
    // Two bodies collide when each one's category meets the other's collision mask; a contact is reported when
    // either one's category meets the other's contact-test mask.
    unsigned categoryBitmask() const { return category_; }
    void setCategoryBitmask(unsigned bits);
    unsigned collisionBitmask() const { return collision_; }
    void setCollisionBitmask(unsigned bits);
    unsigned contactTestBitmask() const { return contactTest_; }
    void setContactTestBitmask(unsigned bits) { contactTest_ = bits; }

    // --- where ---
    Node* node() const { return node_.get(); }
    // The world simulating this body now, or null.
    PhysicsWorld* world() const { return world_; }
    // World points and clockwise degrees, as of the last step (the node's when not simulated).
    Vec2 position() const;
    float rotation() const;

protected:
    PhysicsBody() = default;
    ~PhysicsBody() override = default;
    template <class T, class... Args> friend T* qe::create(Args&&...);

private:
    friend class PhysicsWorld;
    friend class Node;

    enum class ShapeKind
    {
        Circle,
        Polygon,
        Edge
    };
    struct Shape
    {
        ShapeKind kind;
        std::vector<Vec2> points; // polygon corners or the two ends of an edge
        float radius = 0;
        Vec2 offset{0, 0};
        PhysicsMaterial material;
        float border = 1;
    };
    void addShape(Shape shape);

    std::vector<Shape> shapes_;
    Type type_ = Type::Dynamic;
    bool gravity_ = true, rotation_ = true, enabled_ = true;
    float linearDamping_ = 0, angularDamping_ = 0;
    Vec2 velocity_{0, 0};
    float angularVelocity_ = 0;
    unsigned category_ = kAllBits, collision_ = kAllBits, contactTest_ = 0;

    Weak<Node> node_;
    // Kept by the world that simulates the body.
    PhysicsWorld* world_ = nullptr;
    b2Body* b2_ = nullptr;
    // The node's world placement when the body last matched it, and the scale its shapes were built at.
    Vec2 syncedPosition_{0, 0};
    float syncedAngle_ = 0; // radians, counter-clockwise
    Vec2 builtScale_{1, 1};
};

} // namespace qe
