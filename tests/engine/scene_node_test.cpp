/*
 * Checks how nodes keep their children in order, turn local points into world points, mix opacity
 * and colour down the tree, and pass life events on. Most tests build loose nodes and read the
 * results at once, since these values need no frame. The tests of entering and of components put
 * their nodes in a scene and step the director, because those events come only with a running
 * scene. Witness nodes write to the fixture's events vector, so the order between parent and child
 * can be compared.
 */
#include "scene/Layer.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "scene_fixture.h"

namespace qe::test {
namespace {

// Reads the child list as it stands, without a frame or a sort call, so the tests also show that
// the order is right as soon as addChild or setLocalZOrder returns.
std::vector<std::string> names(const Node* parent)
{
    std::vector<std::string> out;
    for (const auto& child : parent->children()) {
        out.push_back(child->name());
    }
    return out;
}

Node* named(const std::string& name)
{
    Node* node = Node::create();
    node->setName(name);
    return node;
}

using NodeTest = SceneTest;

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndReorderingIsANewArrival)
{
    Ref<Node> parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    // By z this is b (-1), d (0), then a and c (both 1) in the order they were added.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "a", "c"}));
    // Same z again: "a" now arrived last among the z 1 children.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("b")->setLocalZOrder(5);
    // "b" moves from the front to the very end, as 5 is now the highest z; the others keep their
    // order.
    EXPECT_EQ(names(parent), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(NodeTest, TransformsTurnClockwiseAroundTheAnchor)
{
    Ref<Node> parent = Node::create();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 0);
    parent->addChild(child);
    // The anchor sits on the position.
    Vec2 at = child->convertToWorldSpaceAR({0, 0});
    // The parent at (100, 200) plus the child's position (10, 0) gives (110, 200). The size does
    // not matter, as the point is measured from the anchor.
    EXPECT_NEAR(at.x, 110, 1e-4);
    EXPECT_NEAR(at.y, 200, 1e-4);
    // Clockwise: the right-hand edge's midpoint goes down.
    child->setRotation(90);
    // (40, 10) lies 20 to the right of the anchor at (20, 10). A clockwise quarter turn makes that
    // 20 down, so the world point is (110, 200 - 20).
    Vec2 right = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 110, 1e-4);
    EXPECT_NEAR(right.y, 180, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);
    // Scale 2 doubles distances from the anchor.
    child->setRotation(0);
    child->setScale(2);
    // The corner is 20 left of the anchor; at scale 2 that becomes 40, so x is 70.
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).x, 110 - 40, 1e-4);
    // Ignoring the anchor for positioning puts the box's corner on the position.
    child->setScale(1);
    child->setIgnoreAnchorPointForPosition(true);
    EXPECT_NEAR(child->convertToWorldSpace({0, 0}).x, 110, 1e-4);
    // The box is in the parent's space, so its x is 10 and not the world's 110.
    EXPECT_EQ(child->boundingBox(), Rect(10, 0, 40, 20));
}

TEST_F(NodeTest, LayersAndScenesFillTheVisibleAreaAndIgnoreTheirAnchor)
{
    Ref<Layer> layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(640, 960));
    EXPECT_EQ(layer->anchorPoint(), Vec2(0.5f, 0.5f));
    // The anchor reads as the middle, yet the layer's corner sits at the origin: the anchor is
    // ignored when the layer is placed.
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(0, 0));
    Ref<Node> plain = Node::create();
    EXPECT_EQ(plain->anchorPoint(), Vec2(0, 0));
    // The four-part colour is split: the first three values become the node's colour and the last
    // its opacity.
    Ref<LayerColor> veil = LayerColor::create(Color4B(47, 150, 180, 128), 100, 50);
    EXPECT_EQ(veil->contentSize(), Size(100, 50));
    EXPECT_EQ(veil->color(), (Color3B{47, 150, 180}));
    EXPECT_EQ(veil->opacity(), 128);
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyWhereTheParentCascades)
{
    Ref<Node> parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128) << "code-made nodes do not cascade";
    parent->setCascadeOpacityEnabled(true);
    // The two opacities are multiplied: 128 * 128 / 255 is about 64. Switching the cascade on
    // updates children that are already there.
    EXPECT_EQ(child->displayedOpacity(), 64);
    Node* late = Node::create();
    parent->addChild(late);
    // "late" has full opacity of its own, so it shows the parent's 128, and does so as soon as it
    // is added.
    EXPECT_EQ(late->displayedOpacity(), 128);
    parent->setCascadeColorEnabled(true);
    parent->setColor({255, 0, 128});
    EXPECT_EQ(child->displayedColor(), (Color3B{255, 0, 128}));
}

// Records each life event of a node as "<name> <event>".
class Witness : public Node
{
public:
    bool init(std::vector<std::string>* log, const std::string& name)
    {
        log_ = log;
        setName(name);
        return true;
    }
    void onEnter() override
    {
        // The base call passes the event on to the children before this node adds its mark, which
        // is why "menu enter" precedes "screen enter".
        Node::onEnter();
        log_->push_back(name() + " enter");
    }
    void onEnterTransitionDidFinish() override
    {
        Node::onEnterTransitionDidFinish();
        log_->push_back(name() + " entered");
    }
    void onExitTransitionDidStart() override
    {
        Node::onExitTransitionDidStart();
        log_->push_back(name() + " exit starts");
    }
    void onExit() override
    {
        Node::onExit();
        log_->push_back(name() + " exit");
    }
    ~Witness() override { log_->push_back(name() + " destroyed"); }

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(NodeTest, EnteringFinishedReachesChildrenBeforeTheirParent)
{
    Scene* scene = Scene::create();
    Node* screen = qe::create<Witness>(&events, "screen");
    screen->addChild(qe::create<Witness>(&events, "menu"));
    scene->addChild(screen);
    director->runWithScene(scene);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"menu enter", "screen enter", "menu entered", "screen entered"}));

    events.clear();
    // The Ref keeps the node alive after its removal, so the last list ends with "late exit" and
    // has no "late destroyed". Joining a running parent brings both entering events at once,
    // without a frame.
    Ref<Node> late = qe::create<Witness>(&events, "late");
    screen->addChild(late);
    EXPECT_EQ(events, (std::vector<std::string>{"late enter", "late entered"}));
    events.clear();
    late->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"late exit starts", "late exit"}));
}

TEST_F(NodeTest, ComponentsBelongToOneNodeAndFollowItsLife)
{
    struct Probe : Component
    {
        int enters = 0, exits = 0, removed = 0;
        void onEnter() override { ++enters; }
        void onExit() override { ++exits; }
        void onRemove() override { ++removed; }
    };
    // Held here as well as by the node, so the counters can still be read once the component has
    // been removed.
    Ref<Probe> probe = qe::create<Probe>();
    probe->setName("probe");
    Ref<Node> node = Node::create();
    EXPECT_TRUE(node->addComponent(probe));
    Ref<Node> other = Node::create();
    // A component has one owner at a time; a second node turns it down by returning false.
    EXPECT_FALSE(other->addComponent(probe)) << "already owned";
    Scene* scene = Scene::create();
    scene->addChild(node);
    director->runWithScene(scene);
    frames(1);
    EXPECT_EQ(probe->enters, 1);
    EXPECT_EQ(node->getComponent("probe"), probe.get());
    // Taking a component off a running node gives it both onExit and onRemove, and clears its
    // owner.
    EXPECT_TRUE(node->removeComponent("probe"));
    EXPECT_EQ(probe->exits, 1);
    EXPECT_EQ(probe->removed, 1);
    EXPECT_EQ(probe->owner(), nullptr);
}

} // namespace
} // namespace qe::test
