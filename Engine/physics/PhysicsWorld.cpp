/*
 * Runs the Box2D simulation for the bodies in a node tree and keeps nodes and bodies in line. Each
 * step gathers the bodies, drops those that left, admits new ones, moves bodies to their nodes,
 * advances Box2D and then writes the results back to the nodes. The placement stored in each body
 * at its last match tells a node moved by code from one moved by the simulation. The list of
 * driven bodies lives for one step and links the two halves: what followNode adds to a velocity,
 * followBody takes off again. Contacts are queued during the step and reported at its end.
 */
#include "physics/PhysicsWorld.h"

#include "physics/PhysicsBody.h"
#include "render/DrawNode.h"
#include "scene/Node.h"

#include <box2d/box2d.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <unordered_set>

namespace qe {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Smaller differences count as rounding in the conversions between node and body, not as a move.
constexpr float kMovedPoints = 1e-3f;
constexpr float kMovedRadians = 1e-5f;
// Farther than a step may carry a body (Box2D moves at most 2 m and a quarter turn a step).
constexpr float kFarPoints = 1.5f * PhysicsWorld::kPointsPerMetre;
// Half of the quarter turn allowed, just as 1.5 m, or 48 points, stays below the 2 m limit.
constexpr float kFarRadians = glm::pi<float>() / 4;
constexpr int kCircleOutlineSides = 16;
const Color4F kDebugColor(1.0f, 0.2f, 0.2f, 1.0f);
constexpr float kInvRatio = 1.0f / PhysicsWorld::kPointsPerMetre;

b2Vec2 toMetres(Vec2 p)
{
    return {p.x * kInvRatio, p.y * kInvRatio};
}
Vec2 toPoints(b2Vec2 p)
{
    return Vec2(p.x, p.y) * PhysicsWorld::kPointsPerMetre;
}

// Relies on buildFixtures storing the owner in each fixture it creates.
PhysicsBody* bodyOf(b2Fixture* fixture)
{
    return reinterpret_cast<PhysicsBody*>(fixture->GetUserData().pointer);
}

// The shortest turn from one angle to another.
float angleBetween(float from, float to)
{
    // The remainder lies between minus and plus half a turn: from 170 to -170 degrees the
    // difference of -340 becomes a turn of 20.
    float d = std::remainder(to - from, 2 * glm::pi<float>());
    return d;
}

} // namespace

// Where a node puts its body: the world point of its position, its world angle (counter-clockwise radians) and
// its world scale; and the parent's world angle, to turn a body's angle back into the node's rotation.
struct PhysicsWorld::Placement
{
    Vec2 position;
    float angle;
    Vec2 scale;
    float parentAngle;

    static Placement of(const Node* node)
    {
        Mat4 parent = node->parent() ? node->parent()->nodeToWorldTransform() : Mat4(1.0f);
        glm::vec4 p = parent * glm::vec4(node->position(), 0, 1);
        // The first column is the parent's x axis in world space, so its direction is the parent's
        // angle. The node's own clockwise rotation is then subtracted from it.
        float parentAngle = std::atan2(parent[0][1], parent[0][0]);
        Mat4 own = parent * node->nodeToParentTransform();
        Vec2 scale(glm::length(Vec2(own[0])), glm::length(Vec2(own[1])));
        return {Vec2(p), parentAngle - glm::radians(node->rotation()), scale, parentAngle};
    }
};

struct PhysicsWorld::Impl : b2ContactFilter, b2ContactListener
{
    b2World world{b2Vec2(0, PhysicsWorld::kDefaultGravityY* kInvRatio)};
    std::function<void(PhysicsBody*, PhysicsBody*)> contactListener;
    std::vector<std::pair<Ref<PhysicsBody>, Ref<PhysicsBody>>> began;

    // Both directions must match. With category 1 and mask 2 against category 2 and mask 1 the
    // bodies collide; if either mask becomes 0 they do not. A refused pair gets no contact at all,
    // so it never reaches BeginContact, whatever its contact-test masks say.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override
    {
        PhysicsBody* x = bodyOf(a);
        PhysicsBody* y = bodyOf(b);
        return (x->categoryBitmask() & y->collisionBitmask()) && (y->categoryBitmask() & x->collisionBitmask());
    }

    // Box2D is locked while it calls this, so bodies cannot be created or destroyed here. The pair
    // is only queued, with references that keep both bodies alive until step reports it. Contacts
    // are per fixture, so bodies with several shapes can be queued together more than once.
    void BeginContact(b2Contact* contact) override
    {
        PhysicsBody* x = bodyOf(contact->GetFixtureA());
        PhysicsBody* y = bodyOf(contact->GetFixtureB());
        if (contactListener &&
            ((x->categoryBitmask() & y->contactTestBitmask()) || (y->categoryBitmask() & x->contactTestBitmask()))) {
            began.emplace_back(x, y);
        }
    }
};

PhysicsWorld::PhysicsWorld() = default;

// Nodes may keep their bodies longer than the world lives. Clearing both pointers turns later
// setter calls on them into plain stores instead of writes to freed Box2D bodies.
PhysicsWorld::~PhysicsWorld()
{
    for (const Ref<PhysicsBody>& body : bodies_) {
        body->b2_ = nullptr;
        body->world_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::create(Node* root)
{
    return qe::create<PhysicsWorld>(root);
}

bool PhysicsWorld::init(Node* root)
{
    root_ = root;
    impl_ = std::make_unique<Impl>();
    impl_->world.SetContactFilter(impl_.get());
    impl_->world.SetContactListener(impl_.get());
    return root_ != nullptr;
}

Vec2 PhysicsWorld::gravity() const
{
    return toPoints(impl_->world.GetGravity());
}

void PhysicsWorld::setGravity(Vec2 gravity)
{
    impl_->world.SetGravity(toMetres(gravity));
}

void PhysicsWorld::setContactListener(std::function<void(PhysicsBody*, PhysicsBody*)> listener)
{
    impl_->contactListener = std::move(listener);
}

void PhysicsWorld::gather(Node* node, std::vector<Ref<PhysicsBody>>& found) const
{
    PhysicsBody* body = node->physicsBody();
    if (body && body->node() == node) {
        found.emplace_back(body);
    }
    for (const Ref<Node>& child : node->children()) {
        gather(child.get(), found);
    }
}

void PhysicsWorld::admit(PhysicsBody* body)
{
    if (body->world_) {
        body->world_->dismiss(body);
        std::erase_if(body->world_->bodies_, [body](const Ref<PhysicsBody>& b) { return b.get() == body; });
    }
    Placement at = Placement::of(body->node());
    b2BodyDef def;
    def.type = body->isDynamic() ? b2_dynamicBody : b2_kinematicBody;
    def.position = toMetres(at.position);
    def.angle = at.angle;
    def.linearDamping = body->linearDamping_;
    def.angularDamping = body->angularDamping_;
    def.gravityScale = body->gravity_ ? 1.0f : 0.0f;
    def.fixedRotation = !body->rotation_;
    def.enabled = body->enabled_;
    def.linearVelocity = toMetres(body->velocity_);
    def.angularVelocity = -glm::radians(body->angularVelocity_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->b2_ = impl_->world.CreateBody(&def);
    body->world_ = this;
    // The body starts exactly at its node, so recording that placement keeps the first followNode
    // from seeing a move.
    body->syncedPosition_ = at.position;
    body->syncedAngle_ = at.angle;
    buildFixtures(body, at.scale);
}

void PhysicsWorld::dismiss(PhysicsBody* body)
{
    if (body->b2_) {
        impl_->world.DestroyBody(body->b2_);
    }
    body->b2_ = nullptr;
    body->world_ = nullptr;
}

// Replaces all fixtures, because Box2D shapes have fixed sizes and the node's scale must be worked
// into them. The body must have its Box2D body already.
void PhysicsWorld::buildFixtures(PhysicsBody* body, Vec2 scale)
{
    b2Body* b = body->b2_;
    while (b2Fixture* f = b->GetFixtureList()) {
        b->DestroyFixture(f);
    }
    body->builtScale_ = scale;
    auto local = [scale](Vec2 p) { return toMetres(p * scale); };
    auto attach = [&](const b2Shape& shape, const PhysicsMaterial& m) {
        b2FixtureDef def;
        def.shape = &shape;
        def.density = m.density;
        def.friction = m.friction;
        def.restitution = m.restitution;
        def.userData.pointer = reinterpret_cast<uintptr_t>(body);
        b->CreateFixture(&def);
    };
    for (const PhysicsBody::Shape& shape : body->shapes_) {
        switch (shape.kind) {
        case PhysicsBody::ShapeKind::Circle: {
            b2CircleShape circle;
            // A circle cannot become an ellipse, so it takes the mean scale: radius 32 at scale
            // (1, 3) gives 64 points, or 2 m.
            circle.m_radius = shape.radius * (scale.x + scale.y) / 2 * kInvRatio;
            circle.m_p = local(shape.offset);
            if (circle.m_radius > b2_linearSlop) {
                attach(circle, shape.material);
            }
            break;
        }
        case PhysicsBody::ShapeKind::Polygon: {
            // Up to eight corners make one convex piece; more are cut into a fan of triangles.
            const auto& pts = shape.points;
            // The sum of cross products is twice the signed area; its absolute value lets corners
            // run either way round. Pieces with almost no area are left out, since Box2D cannot
            // build a polygon from them.
            auto addPiece = [&](std::vector<b2Vec2> corners) {
                b2PolygonShape polygon;
                float area = 0;
                for (size_t i = 0; i < corners.size(); ++i) {
                    area += b2Cross(corners[i], corners[(i + 1) % corners.size()]);
                }
                if (std::abs(area) > b2_linearSlop * b2_linearSlop) {
                    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
                    attach(polygon, shape.material);
                }
            };
            if (pts.size() < 3) {
                break;
            }
            if (pts.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
                std::vector<b2Vec2> corners;
                for (Vec2 p : pts) {
                    corners.push_back(local(p + shape.offset));
                }
                addPiece(corners);
            } else {
                // All triangles share the first corner, so ten corners give eight triangles. The
                // fan matches the outline only if that is convex.
                for (size_t i = 1; i + 1 < pts.size(); ++i) {
                    addPiece(
                        {local(pts[0] + shape.offset), local(pts[i] + shape.offset), local(pts[i + 1] + shape.offset)});
                }
            }
            break;
        }
        case PhysicsBody::ShapeKind::Edge: {
            b2Vec2 a = local(shape.points[0]), c = local(shape.points[1]);
            if (b2Distance(a, c) > b2_linearSlop) {
                b2EdgeShape edge;
                edge.SetTwoSided(a, c);
                attach(edge, shape.material);
            }
            break;
        }
        }
    }
    if (body->isDynamic()) {
        b->ResetMassData();
    }
}

struct PhysicsWorld::Drive
{
    PhysicsBody* body;
    b2Vec2 linear;
    float angular;
};

// Before the step: the body goes where its node is. It travels there within the step, carried by a velocity on
// top of its own, so that it pushes what is in its way and a node's children move with it as one. A jump too far
// for one step is made at once.
void PhysicsWorld::followNode(PhysicsBody* body, float dt)
{
    b2Body* b = body->b2_;
    Placement at = Placement::of(body->node());
    if (glm::length(at.scale - body->builtScale_) > 1e-4f) {
        buildFixtures(body, at.scale);
    }
    if (b->IsEnabled() != body->enabled_) {
        b->SetEnabled(body->enabled_);
    }
    float turn = angleBetween(body->syncedAngle_, at.angle);
    // The move is measured from the last matched placement, not from the Box2D body, so that only
    // changes made on the node's side count.
    float shift = glm::length(at.position - body->syncedPosition_);
    bool moved = shift > kMovedPoints || std::abs(turn) > kMovedRadians;
    body->syncedPosition_ = at.position;
    body->syncedAngle_ = at.angle;
    b2Vec2 target = toMetres(at.position);
    bool dynamic = body->isDynamic();
    // With no time to travel in, a disabled body or too long a way, the body is placed directly
    // and pushes nothing on its path. A shift of 60 points jumps; one of 40 travels.
    if (moved && (!body->enabled_ || dt <= 0 || shift > kFarPoints || std::abs(turn) > kFarRadians)) {
        b->SetTransform(target, at.angle);
        b->SetAwake(true);
        moved = false;
    }
    if (moved) {
        // Measured from where the body really is, so that this velocity over dt ends at the
        // target: 0.5 m in 0.1 s needs 5 m/s.
        Drive drive{body, (1.0f / dt) * (target - b->GetPosition()), angleBetween(b->GetAngle(), at.angle) / dt};
        // Box2D divides velocity by 1 + dt * damping. With dt 0.1 and damping 2 the carrying part
        // is raised by 1.2 and divided by 1.2, which leaves just the amount that followBody
        // subtracts.
        if (dynamic) {
            // Damping acts on the whole velocity; the carrying part is raised to survive it.
            b->SetLinearVelocity(b->GetLinearVelocity() + (1 + dt * body->linearDamping_) * drive.linear);
            b->SetAngularVelocity(b->GetAngularVelocity() + (1 + dt * body->angularDamping_) * drive.angular);
        } else {
            b->SetLinearVelocity(drive.linear);
            b->SetAngularVelocity(drive.angular);
        }
        b->SetAwake(true);
        driven_.push_back(drive);
    } else if (!dynamic && body->type_ == PhysicsBody::Type::Kinematic) {
        // Set anew at each step without a move, because followBody zeroes the velocity after a
        // carried one.
        b->SetLinearVelocity(toMetres(body->velocity_));
        b->SetAngularVelocity(-glm::radians(body->angularVelocity_));
    } else if (!dynamic) {
        b->SetLinearVelocity(b2Vec2_zero);
        b->SetAngularVelocity(0);
    }
}

// After the step: a body that was carried sheds the carrying velocity, and one that is not dynamic lands exactly
// on its node; the node of a moving body follows the body.
void PhysicsWorld::followBody(PhysicsBody* body)
{
    b2Body* b = body->b2_;
    Node* node = body->node();
    auto drive = std::find_if(driven_.begin(), driven_.end(), [body](const Drive& d) { return d.body == body; });
    if (!body->isDynamic()) {
        if (drive != driven_.end()) {
            // Landing on the stored placement removes the rounding of the travel, so errors do not
            // add up over many steps.
            b->SetTransform(toMetres(body->syncedPosition_), body->syncedAngle_);
            b->SetLinearVelocity(b2Vec2_zero);
            b->SetAngularVelocity(0);
            return;
        }
        if (body->type_ != PhysicsBody::Type::Kinematic ||
            (body->velocity_ == Vec2(0, 0) && body->angularVelocity_ == 0)) {
            return;
        }
    } else if (drive != driven_.end()) {
        // What remains is the body's own motion and whatever collisions did to it. Own velocity
        // (0, -2) carried by (5, 0) moves at (5, -2) and, if nothing is hit, returns to (0, -2).
        b->SetLinearVelocity(b->GetLinearVelocity() - drive->linear);
        b->SetAngularVelocity(b->GetAngularVelocity() - drive->angular);
    }
    if (!body->enabled_) {
        return;
    }
    Vec2 world = toPoints(b->GetPosition());
    Node* parent = node->parent();
    // Bodies are handled in tree order, so a parent's node is already in its new place when a
    // child's position is converted into its space.
    node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    if (body->rotation_) {
        float parentAngle = Placement::of(node).parentAngle;
        node->setRotation(glm::degrees(parentAngle - b->GetAngle()));
    }
    // Read back from the node rather than copied from the body, so that conversion rounding, or a
    // rotation left alone, does not look like a move next time.
    Placement at = Placement::of(node);
    body->syncedPosition_ = at.position;
    body->syncedAngle_ = at.angle;
}

void PhysicsWorld::step(float dt)
{
    std::vector<Ref<PhysicsBody>> found;
    gather(root_, found);
    // Used for lookup only. Its order depends on addresses, so looping over it could change the
    // order of Box2D calls and with it the result; the loops below use the vectors.
    std::unordered_set<PhysicsBody*> present;
    for (const Ref<PhysicsBody>& body : found) {
        present.insert(body.get());
    }
    for (const Ref<PhysicsBody>& body : bodies_) {
        if (!present.count(body.get()) && body->world_ == this) {
            dismiss(body.get());
        }
    }
    for (const Ref<PhysicsBody>& body : found) {
        if (body->world_ != this) {
            admit(body.get());
        }
    }
    bodies_ = std::move(found);

    driven_.clear();
    for (const Ref<PhysicsBody>& body : bodies_) {
        followNode(body.get(), dt);
    }
    if (dt > 0) {
        impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
    }
    for (const Ref<PhysicsBody>& body : bodies_) {
        followBody(body.get());
    }
    driven_.clear();

    // The queue is taken out first, and Box2D is unlocked by now, so a listener may change bodies.
    // It is tested for each pair because a call may remove it.
    auto began = std::move(impl_->began);
    impl_->began.clear();
    for (auto& [a, b] : began) {
        if (impl_->contactListener) {
            impl_->contactListener(a.get(), b.get());
        }
    }
}

std::vector<std::vector<Vec2>> PhysicsWorld::debugOutlines() const
{
    std::vector<std::vector<Vec2>> outlines;
    for (const Ref<PhysicsBody>& body : bodies_) {
        b2Body* b = body->b2_;
        if (!b) {
            continue;
        }
        const b2Transform& xf = b->GetTransform();
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            std::vector<Vec2> line;
            const b2Shape* shape = f->GetShape();
            if (auto* circle = dynamic_cast<const b2CircleShape*>(shape)) {
                for (int i = 0; i < kCircleOutlineSides; ++i) {
                    float a = 2 * glm::pi<float>() * static_cast<float>(i) / kCircleOutlineSides;
                    b2Vec2 p = circle->m_p + circle->m_radius * b2Vec2(std::cos(a), std::sin(a));
                    line.push_back(toPoints(b2Mul(xf, p)));
                }
            } else if (auto* polygon = dynamic_cast<const b2PolygonShape*>(shape)) {
                for (int i = 0; i < polygon->m_count; ++i) {
                    line.push_back(toPoints(b2Mul(xf, polygon->m_vertices[i])));
                }
            } else if (auto* edge = dynamic_cast<const b2EdgeShape*>(shape)) {
                line = {toPoints(b2Mul(xf, edge->m_vertex1)), toPoints(b2Mul(xf, edge->m_vertex2))};
            }
            outlines.push_back(std::move(line));
        }
    }
    return outlines;
}

void PhysicsWorld::drawDebug(Renderer& renderer)
{
    if (!debugNode_) {
        debugNode_ = DrawNode::create();
    }
    // Drawn shapes pile up in the node, so the last frame's are cleared. The points are world
    // points already, hence the identity matrix below.
    debugNode_->clear();
    for (const std::vector<Vec2>& outline : debugOutlines()) {
        debugNode_->drawPoly(outline, outline.size() > 2, kDebugColor);
    }
    debugNode_->draw(renderer, Mat4(1.0f));
}

} // namespace qe
