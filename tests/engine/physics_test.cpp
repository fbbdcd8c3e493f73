/*
 * Runs the physics world over small node trees and checks where nodes and bodies end up. A Stage
 * owns a root node and its world, add() hangs a node with a body into the tree, and run() steps
 * the world by fixed frames of 1/60 s, so speeds turn into distances that can be worked out by
 * hand. The tests set masks, speeds or node places first, then run, then read the node, which the
 * world keeps in line with its body. Gravity is on unless a test or piece() turns it off.
 */
#include "physics/PhysicsBody.h"
#include "physics/PhysicsWorld.h"
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>

using namespace qe;

namespace {

constexpr float kFrame = 1.0f / 60;

// A root node with a world over it, as a physics scene has.
struct Stage
{
    // Declared before the world, because members are built in this order and the world is created
    // from the root. They are destroyed the other way round, the world first.
    Ref<Node> root{Node::create()};
    Ref<PhysicsWorld> world{PhysicsWorld::create(root)};
    // What the frame would release.
    ~Stage() { AutoreleasePool::drain(); }

    // The body is on the node before the node joins the tree, so joining brings both into the
    // world together. `at` is in the space of the parent, which is the root when none is given.
    Node* add(PhysicsBody* body, Vec2 at, Node* parent = nullptr)
    {
        Node* node = Node::create();
        node->setPosition(at);
        node->setPhysicsBody(body);
        (parent ? parent : root.get())->addChild(node);
        return node;
    }
    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            world->step(kFrame);
        }
    }
};

// Corners of a regular polygon around (0, 0), counterclockwise from +x. The first corner is not
// repeated at the end, so closing the outline is left to the edge polygon.
std::vector<Vec2> ring(float radius, int sides)
{
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        float a = 2 * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return points;
}

// A circle that gravity leaves alone, so its motion comes from its own speed, from contacts or
// from being moved. Damping above 0 makes it lose the speed a push gave it.
PhysicsBody* piece(float radius = 40, float damping = 0)
{
    PhysicsBody* body = PhysicsBody::createCircle(radius, {0.1f, 0.5f, 0.5f});
    body->setGravityEnable(false);
    body->setLinearDamping(damping);
    return body;
}

// Six pieces thrown about inside a bowl under gravity; returns where they ended.
std::vector<std::pair<Vec2, float>> shakeABowl()
{
    Stage stage;
    stage.add(PhysicsBody::createEdgePolygon(ring(160, 25), {0, 0, 0}, 3), {320, 480});
    std::vector<Node*> pieces;
    for (int i = 0; i < 6; ++i) {
        PhysicsBody* body = PhysicsBody::createCircle(20);
        // The speeds run from -450 to 300 sideways and take 0, 90 or 180 upwards, so the pieces
        // hit each other and the bowl many times in the 4 s that follow.
        body->setVelocity({150.0f * static_cast<float>(i - 3), 90.0f * static_cast<float>(i % 3)});
        pieces.push_back(stage.add(body, {280 + 15.0f * static_cast<float>(i), 480 + 10.0f * static_cast<float>(i)}));
    }
    stage.run(240);
    std::vector<std::pair<Vec2, float>> out;
    for (Node* node : pieces) {
        // Place and rotation are copied out, since the nodes belong to a stage that ends with this
        // function.
        out.emplace_back(node->position(), node->rotation());
    }
    return out;
}

} // namespace

// Two separate stages get the same calls in the same order. The comparison is exact, without
// tolerance, because even a last-bit difference would grow with further contacts.
TEST(PhysicsTest, SameInputsGiveTheSameResultBitForBit)
{
    auto first = shakeABowl();
    auto second = shakeABowl();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].first.x, second[i].first.x) << i;
        EXPECT_EQ(first[i].first.y, second[i].first.y) << i;
        EXPECT_EQ(first[i].second, second[i].second) << i;
    }
    // They did move (and settled low in the bowl, under gravity).
    EXPECT_LT(first[0].first.y, 400.0f);
}

TEST(PhysicsTest, EdgePolygonsHoldThingsIn)
{
    Stage stage;
    stage.world->setGravity({0, 0});
    Node* bowl = stage.add(PhysicsBody::createEdgePolygon(ring(160, 25), {0, 0, 0}, 3), {320, 480});
    std::vector<Node*> pieces;
    for (int i = 0; i < 6; ++i) {
        PhysicsBody* body = piece(40);
        float a = static_cast<float>(i);
        // 1500 points a second is 25 points a frame, in a different direction for each piece.
        body->setVelocity({1500 * std::cos(a), 1500 * std::sin(a)});
        // Neighbours start about 29 points apart although their radii add up to 80, so they
        // overlap and are pushed apart while they fly at the wall.
        pieces.push_back(stage.add(body, Vec2(320, 480) + 30.0f * Vec2(std::cos(a), std::sin(a))));
    }
    for (int frame = 0; frame < 300; ++frame) {
        stage.run(1);
        for (Node* p : pieces) {
            // Checked after every frame, not just at the end, so a piece that slips out and comes
            // back is caught too. The distance is that of the centre from the middle of the bowl.
            ASSERT_LT(glm::length(p->position() - bowl->position()), 160.0f) << "frame " << frame;
        }
    }
}

TEST(PhysicsTest, AMovedBodyPushesOthersWhoeverMovesIt)
{
    // The spoon is moved by code, or by its parent being moved; either way the piece in its way is pushed.
    for (bool byParent : {false, true}) {
        Stage stage;
        Node* holder = Node::create();
        stage.root->addChild(holder);
        PhysicsBody* spoonBody = PhysicsBody::createBox({20, 200});
        // Not dynamic: the spoon goes where its node goes, and the piece cannot push it back.
        spoonBody->setDynamic(false);
        Node* spoon = stage.add(spoonBody, {100, 300}, holder);
        Node* p = stage.add(piece(40, 5), {200, 300});
        for (int frame = 0; frame < 60; ++frame) {
            Node* moved = byParent ? holder : spoon;
            // 60 frames of 5 points make 300, which takes the spoon from x 100 to 400 whichever of
            // the two nodes is moved.
            moved->setPosition(moved->position() + Vec2(5, 0));
            stage.run(1);
        }
        // Read through the parent, because when the holder moves the spoon's own position stays at
        // 100.
        float spoonX = spoon->parent()->convertToWorldSpace(spoon->position()).x;
        EXPECT_FLOAT_EQ(spoonX, 400.0f) << byParent;
        // Half the spoon's width is 10 and the piece's radius 40, so touching means a centre 50 to
        // the right. The 2 allows for a slight overlap in the contact.
        EXPECT_GT(p->position().x, spoonX + 10 + 40 - 2) << byParent;
        // A moved body that is not dynamic lands exactly on its node.
        EXPECT_NEAR(spoonBody->position().x, spoonX, 1e-3) << byParent;
    }
}

TEST(PhysicsTest, OutsideAPhysicsTreeABodyIsInert)
{
    Stage stage;
    Ref<Node> loose(Node::create());
    loose->setPosition({50, 500});
    // The body is attached while the node is in no tree, so it has no world yet and gravity must
    // not reach it.
    loose->setPhysicsBody(PhysicsBody::createCircle(10));
    stage.run(30);
    EXPECT_EQ(loose->physicsBody()->world(), nullptr);
    EXPECT_EQ(loose->position(), Vec2(50, 500));

    stage.root->addChild(loose);
    // Half a second of falling from height 500 is enough to get below 480.
    stage.run(30);
    EXPECT_EQ(loose->physicsBody()->world(), stage.world.get());
    EXPECT_LT(loose->position().y, 480.0f);

    loose->removeFromParent();
    stage.run(1);
    // Taken one step after the removal, then compared with the place 30 steps later: the node must
    // not move at all, though the body was falling when it left.
    Vec2 left = loose->position();
    stage.run(30);
    EXPECT_EQ(loose->physicsBody()->world(), nullptr);
    EXPECT_EQ(loose->position(), left);
}

TEST(PhysicsTest, CategoriesDecideWhoMeetsWhomAndContactsAreReported)
{
    struct Case
    {
        unsigned catA, colA, catB, colB;
        bool collide;
    };
    // Both sides must agree. In the third case B's mask 3 accepts A's category 2, but A's mask 2
    // does not accept B's category 1, so they pass through each other. In the fourth A's mask is 3
    // and both agree.
    for (const Case& c : std::vector<Case>{{1, 1, 1, 1, true},
                                           {1, 1, 2, 2, false},
                                           {2, 2, 1, 3, false},
                                           {2, 3, 1, 3, true},
                                           {PhysicsBody::kAllBits, PhysicsBody::kAllBits, 2, 2, true}}) {
        Stage stage;
        stage.world->setGravity({0, 0});
        PhysicsBody* a = piece(20);
        PhysicsBody* b = piece(20);
        a->setCategoryBitmask(c.catA);
        a->setCollisionBitmask(c.colA);
        // Only A asks for contact reports, and that is enough for the listener to be called. Pairs
        // that do not collide must not be reported either.
        a->setContactTestBitmask(PhysicsBody::kAllBits);
        b->setCategoryBitmask(c.catB);
        b->setCollisionBitmask(c.colB);
        a->setVelocity({300, 0});
        Node* na = stage.add(a, {100, 100});
        Node* nb = stage.add(b, {200, 100});
        int contacts = 0;
        stage.world->setContactListener([&](PhysicsBody*, PhysicsBody*) { ++contacts; });
        stage.run(60);
        EXPECT_EQ(contacts > 0, c.collide) << c.catA << "/" << c.colA << " " << c.catB << "/" << c.colB;
        // At 300 points a second for one second A would travel from x 100 to 400, past B at 200.
        // If they collide A stays on the left, otherwise it ends on the right.
        EXPECT_EQ(na->position().x < nb->position().x, c.collide) << c.catA << " " << c.catB;
    }
}

TEST(PhysicsTest, DisabledBodiesStandStillAndRotationFollowsTheBody)
{
    Stage stage;
    stage.world->setGravity({0, 0});
    PhysicsBody* body = piece(20);
    body->setVelocity({60, 0});
    body->setAngularVelocity(90);
    Node* node = stage.add(body, {100, 100});
    body->setEnabled(false);
    stage.run(30);
    EXPECT_EQ(node->position(), Vec2(100, 100));

    // The speeds set before disabling are still there: 60 points and 90 degrees in the next
    // second, so x goes from 100 to 160.
    body->setEnabled(true);
    stage.run(60);
    EXPECT_NEAR(node->position().x, 160, 1);
    // Clockwise, as nodes turn.
    EXPECT_NEAR(node->rotation(), 90, 1);

    // With rotation off, the body's earlier turning must stop and the angle given to the node must
    // hold.
    body->setRotationEnable(false);
    node->setRotation(10);
    stage.run(30);
    EXPECT_FLOAT_EQ(node->rotation(), 10);
}

TEST(PhysicsTest, ABodyUnderATurnedParentKeepsItsWorldPlace)
{
    Stage stage;
    stage.world->setGravity({0, -300});
    Node* parent = Node::create();
    parent->setPosition({300, 300});
    parent->setRotation(90);
    stage.root->addChild(parent);
    Node* node = stage.add(PhysicsBody::createCircle(10), {50, 0}, parent);
    // The parent is turned 90 degrees clockwise, so its +x points down in the world and the child
    // at (50, 0) stands at (300, 300 - 50) = (300, 250).
    Vec2 before = parent->convertToWorldSpace(node->position());
    EXPECT_NEAR(before.x, 300, 1e-3);
    EXPECT_NEAR(before.y, 250, 1e-3);
    stage.run(30);
    Vec2 after = parent->convertToWorldSpace(node->position());
    // Falling is down in the world, which is the parent's +x.
    EXPECT_NEAR(after.x, 300, 1e-2);
    // Falling freely at 300 for 0.5 s covers about 37 points, so the world height drops from 250
    // to around 212 and the local x grows by as much.
    EXPECT_LT(after.y, 240);
    EXPECT_GT(node->position().x, 55);
}

TEST(PhysicsTest, DebugOutlinesAreInWorldPoints)
{
    Stage stage;
    stage.world->setDebugDraw(true);
    stage.add(PhysicsBody::createEdgeBox({100, 50}), {200, 100});
    stage.run(1);
    auto outlines = stage.world->debugOutlines();
    // An edge box gives four outlines, one for each side, and each is a line of two points.
    ASSERT_EQ(outlines.size(), 4u);
    // Starts with the bounds inside out, so the first point replaces both. A box of 100 by 50
    // centred on (200, 100) must then span 150 to 250 and 75 to 125.
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (const auto& outline : outlines) {
        ASSERT_EQ(outline.size(), 2u);
        for (Vec2 p : outline) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    EXPECT_NEAR(low.x, 150, 1e-3);
    EXPECT_NEAR(low.y, 75, 1e-3);
    EXPECT_NEAR(high.x, 250, 1e-3);
    EXPECT_NEAR(high.y, 125, 1e-3);
}

TEST(PhysicsTest, ThingsInABowlStayInWhenTheBowlIsCarriedAway)
{
    Stage stage;
    stage.world->setGravity({0, 0});
    Node* bowl = stage.add(PhysicsBody::createEdgePolygon(ring(140, 24), {0.1f, 0.5f, 0.5f}), {100, 400});
    std::vector<Node*> chunks;
    for (int i = 0; i < 12; ++i) {
        // Steps of 0.52 radians, about 30 degrees, spread the 12 chunks once around the bowl,
        // close to its wall: 120 + 16 = 136 of a radius of 140.
        float a = static_cast<float>(i) * 0.52f;
        PhysicsBody* body = PhysicsBody::createCircle(16);
        chunks.push_back(stage.add(body, Vec2(120 * std::cos(a), 120 * std::sin(a)), bowl));
    }
    // Carried away fast, to the right and up, turning, then stopped.
    for (int frame = 0; frame < 90; ++frame) {
        // About 25 points a frame with 2 degrees of turn. The last 30 frames stand still, so
        // chunks that kept their speed would run into the wall then.
        if (frame < 60) {
            bowl->setPosition(bowl->position() + Vec2(24, 6));
            bowl->setRotation(bowl->rotation() + 2);
        }
        stage.run(1);
        for (Node* chunk : chunks) {
            // The chunks are children of the bowl, so their position is already measured from its
            // middle, wherever the bowl has been carried and however it is turned.
            ASSERT_LT(glm::length(chunk->position()), 140.0f) << "frame " << frame;
        }
    }
}

TEST(PhysicsTest, ADynamicBodyMovedByCodeStaysWhereItWasPut)
{
    // A step's carry, and a jump too far for one step.
    for (Vec2 move : {Vec2(20, -10), Vec2(500, 300)}) {
        Stage stage;
        stage.world->setGravity({0, 0});
        Node* node = stage.add(piece(20, 5), {100, 100});
        // One step at rest first, so that the move below is made to a body already being
        // simulated.
        stage.run(1);
        node->setPosition(node->position() + move);
        stage.run(1);
        EXPECT_NEAR(node->position().x, 100 + move.x, 0.01) << move.x;
        EXPECT_NEAR(node->position().y, 100 + move.y, 0.01) << move.x;
        // Being put elsewhere must not count as speed: 20 points in one frame would otherwise be
        // 1200 a second, and the 30 frames below would show the drift.
        EXPECT_NEAR(glm::length(node->physicsBody()->velocity()), 0, 0.01) << move.x;
        stage.run(30);
        EXPECT_NEAR(node->position().x, 100 + move.x, 0.01) << move.x;
    }
}
