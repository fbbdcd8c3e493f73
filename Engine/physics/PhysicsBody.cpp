/*
 * Stores the settings of a physics body and passes each change on to the Box2D body when one
 * exists. The stored values are what PhysicsWorld reads when it admits the body, so setters work
 * before, during and after simulation. Shapes are kept in points, and any added shape makes the
 * world rebuild the fixtures. Lengths are divided by 32 on the way into Box2D, and angles change
 * sign because nodes turn clockwise and Box2D counter-clockwise. Node's half of the link is here
 * too, so that both pointers change together.
 */
#include "physics/PhysicsBody.h"

#include "physics/PhysicsWorld.h"
#include "scene/Node.h"

#include <box2d/box2d.h>

#include <glm/gtc/constants.hpp>

namespace qe {

namespace {

constexpr float kRadiansPerDegree = glm::pi<float>() / 180.0f;

b2BodyType b2TypeOf(PhysicsBody::Type type)
{
    // Bodies that code moves are kinematic inside, so that moving them pushes what is in the way.
    return type == PhysicsBody::Type::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

} // namespace

PhysicsBody* PhysicsBody::create()
{
    return qe::create<PhysicsBody>();
}

namespace {

// A new body of the type with its first shapes.
template <class AddShapes> PhysicsBody* made(PhysicsBody::Type type, AddShapes addShapes)
{
    PhysicsBody* body = PhysicsBody::create();
    if (body) {
        // The new body is in no world yet, so these calls only record settings; fixtures come when
        // a world admits it.
        body->setType(type);
        addShapes(*body);
    }
    return body;
}

constexpr auto kDynamic = PhysicsBody::Type::Dynamic;
constexpr auto kStatic = PhysicsBody::Type::Static;

} // namespace

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, Vec2 offset)
{
    return made(kDynamic, [&](PhysicsBody& b) { b.addCircle(radius, material, offset); });
}

PhysicsBody* PhysicsBody::createBox(Size size, const PhysicsMaterial& material, Vec2 offset)
{
    return made(kDynamic, [&](PhysicsBody& b) { b.addBox(size, material, offset); });
}

PhysicsBody* PhysicsBody::createPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material, Vec2 offset)
{
    return made(kDynamic, [&](PhysicsBody& b) { b.addPolygon(points, material, offset); });
}

PhysicsBody* PhysicsBody::createEdgeSegment(Vec2 a, Vec2 b, const PhysicsMaterial& material, float border)
{
    return made(kStatic, [&](PhysicsBody& body) { body.addEdges({a, b}, false, material, border); });
}

PhysicsBody* PhysicsBody::createEdgeBox(Size size, const PhysicsMaterial& material, float border, Vec2 offset)
{
    float w = size.width / 2, h = size.height / 2;
    // Edges are stored with a zero offset, so the offset has to be worked into the corners here.
    std::vector<Vec2> corners{offset + Vec2(-w, -h), offset + Vec2(w, -h), offset + Vec2(w, h), offset + Vec2(-w, h)};
    return made(kStatic, [&](PhysicsBody& b) { b.addEdges(corners, true, material, border); });
}

PhysicsBody* PhysicsBody::createEdgePolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                            float border)
{
    return made(kStatic, [&](PhysicsBody& b) { b.addEdges(points, true, material, border); });
}

PhysicsBody* PhysicsBody::createEdgeChain(const std::vector<Vec2>& points, const PhysicsMaterial& material,
                                          float border)
{
    return made(kStatic, [&](PhysicsBody& b) { b.addEdges(points, false, material, border); });
}

// Fixtures are rebuilt as a whole, at the scale last used; a scale changed since then is picked up
// by the world's next step. While the body is in no world the shape just waits in the list.
void PhysicsBody::addShape(Shape shape)
{
    shapes_.push_back(std::move(shape));
    if (world_) {
        world_->buildFixtures(this, builtScale_);
    }
}

void PhysicsBody::addCircle(float radius, const PhysicsMaterial& material, Vec2 offset)
{
    addShape({ShapeKind::Circle, {}, radius, offset, material, 1});
}

void PhysicsBody::addBox(Size size, const PhysicsMaterial& material, Vec2 offset)
{
    float w = size.width / 2, h = size.height / 2;
    addPolygon({{-w, -h}, {w, -h}, {w, h}, {-w, h}}, material, offset);
}

void PhysicsBody::addPolygon(const std::vector<Vec2>& points, const PhysicsMaterial& material, Vec2 offset)
{
    addShape({ShapeKind::Polygon, points, 0, offset, material, 1});
}

void PhysicsBody::addEdges(const std::vector<Vec2>& points, bool closed, const PhysicsMaterial& material, float border)
{
    size_t count = points.size();
    // Four points give four edges when closed and three when open. Two points give one edge even
    // when closed, since the closing edge would repeat it. The test for zero keeps the unsigned
    // subtraction from wrapping round.
    size_t edges = closed && count > 2 ? count : (count > 0 ? count - 1 : 0);
    for (size_t i = 0; i < edges; ++i) {
        shapes_.push_back({ShapeKind::Edge, {points[i], points[(i + 1) % count]}, 0, {0, 0}, material, border});
    }
    // One rebuild after the loop serves all the new edges, which is why they bypass addShape.
    if (world_) {
        world_->buildFixtures(this, builtScale_);
    }
}

void PhysicsBody::setType(Type type)
{
    type_ = type;
    if (b2_) {
        b2_->SetType(b2TypeOf(type));
    }
}

void PhysicsBody::setGravityEnable(bool on)
{
    gravity_ = on;
    if (b2_) {
        b2_->SetGravityScale(on ? 1.0f : 0.0f);
    }
}

void PhysicsBody::setRotationEnable(bool on)
{
    rotation_ = on;
    if (b2_) {
        b2_->SetFixedRotation(!on);
    }
}

void PhysicsBody::setLinearDamping(float damping)
{
    linearDamping_ = damping;
    if (b2_) {
        b2_->SetLinearDamping(damping);
    }
}

void PhysicsBody::setAngularDamping(float damping)
{
    angularDamping_ = damping;
    if (b2_) {
        b2_->SetAngularDamping(damping);
    }
}

// Only a dynamic body is asked for its live velocity, which gravity and collisions change. For the
// other types Box2D may hold a velocity that merely carries the body to its node, so the value
// that was set is returned.
Vec2 PhysicsBody::velocity() const
{
    if (b2_ && type_ == Type::Dynamic) {
        b2Vec2 v = b2_->GetLinearVelocity();
        return Vec2(v.x, v.y) * PhysicsWorld::kPointsPerMetre;
    }
    return velocity_;
}

void PhysicsBody::setVelocity(Vec2 velocity)
{
    velocity_ = velocity;
    if (b2_) {
        b2_->SetLinearVelocity((1.0f / PhysicsWorld::kPointsPerMetre) * b2Vec2(velocity.x, velocity.y));
    }
}

float PhysicsBody::angularVelocity() const
{
    if (b2_ && type_ == Type::Dynamic) {
        return -b2_->GetAngularVelocity() / kRadiansPerDegree;
    }
    return angularVelocity_;
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond)
{
    angularVelocity_ = degreesPerSecond;
    if (b2_) {
        // 90 degrees per second clockwise becomes about -1.57 radians per second.
        b2_->SetAngularVelocity(-degreesPerSecond * kRadiansPerDegree);
    }
}

void PhysicsBody::setEnabled(bool on)
{
    enabled_ = on;
    if (b2_) {
        b2_->SetEnabled(on);
    }
}

// The contact filter reads the masks from this object, but Box2D asks it only when it considers a
// pair. Refilter makes it ask again for pairs that already exist, so the new mask counts without
// the bodies having to part first.
void PhysicsBody::setCategoryBitmask(unsigned bits)
{
    category_ = bits;
    if (b2_) {
        for (b2Fixture* f = b2_->GetFixtureList(); f; f = f->GetNext()) {
            f->Refilter();
        }
    }
}

void PhysicsBody::setCollisionBitmask(unsigned bits)
{
    collision_ = bits;
    // Setting the unchanged category again is done for its refiltering.
    setCategoryBitmask(category_);
}

Vec2 PhysicsBody::position() const
{
    if (b2_) {
        b2Vec2 p = b2_->GetPosition();
        return Vec2(p.x, p.y) * PhysicsWorld::kPointsPerMetre;
    }
    Node* owner = node();
    if (!owner) {
        return {0, 0};
    }
    return owner->parent() ? owner->parent()->convertToWorldSpace(owner->position()) : owner->position();
}

float PhysicsBody::rotation() const
{
    if (b2_) {
        return -b2_->GetAngle() / kRadiansPerDegree;
    }
    return -syncedAngle_ / kRadiansPerDegree;
}

// The node's side of the link: physics/ keeps both ends of it.
PhysicsBody* Node::physicsBody() const
{
    return static_cast<PhysicsBody*>(physicsBody_.get());
}

void Node::setPhysicsBody(PhysicsBody* body)
{
    // Unlinking the body from its former node may drop the last other reference to it, so this one
    // keeps it alive until it is stored here.
    Ref<PhysicsBody> keep(body);
    if (body && body->node() && body->node() != this) {
        body->node()->setPhysicsBody(nullptr);
    }
    if (PhysicsBody* old = physicsBody(); old && old != body) {
        // The back link is cleared before the assignment below, which may free the old body.
        old->node_ = nullptr;
    }
    physicsBody_ = body;
    if (body) {
        body->node_ = this;
    }
}

} // namespace qe
