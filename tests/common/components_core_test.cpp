/*
 * Checks the base component on its own and on a node in a running scene: typed payloads, creation
 * by class name, event subscriptions, scheduled steps and nesting. Most tests subscribe callbacks
 * that write into the fixture's `heard`, dispatch an event by name and compare the order. A
 * component's owner is the node it hangs on, and scheduled work and nested components depend on
 * it. Several tests change the component during its own dispatch, which has to leave the running
 * dispatch intact.
 */
#include "components_fixture.h"

#include "components/ZRComponent.h"

#include "core/Log.h"

#include <gtest/gtest.h>

namespace {

// A component whose scheduled step counts.
class Ticker : public DynClass<Ticker, ZRComponent>
{
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// The copy keeps its vector when the original is overwritten with 7. A read of the wrong type
// gives null from `get` and the given fallback from `value`.
TEST(DynAnyTest, CopiesItsValueAndReadsOnlyTheTypeItHolds)
{
    std::vector<std::string> logged;
    qe::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    DynAny point = qe::Vec2(3, 4);
    DynAny copy = point;
    point = 7;
    EXPECT_EQ(*copy.get<qe::Vec2>(), qe::Vec2(3, 4));
    EXPECT_EQ(point.value<int>(), 7);
    EXPECT_EQ(point.get<float>(), nullptr);
    EXPECT_EQ(point.value<qe::Vec2>(qe::Vec2(-1, -1)), qe::Vec2(-1, -1));
    EXPECT_EQ(DynAny().value<float>(2.5f), 2.5f);
    EXPECT_TRUE(DynAny().empty());
    // Three reads above ask for a type that is not held, one of them on an empty value, but only
    // two lines are logged.
    EXPECT_EQ(logged.size(), 2u);
    // The sink captures the local `logged` by reference and must be gone before that list is.
    qe::setLogSink(nullptr);
}

TEST_F(ComponentTest, ComponentsAreNamedAfterTheirClassAndBuiltByName)
{
    auto* component = dynamic_cast<ZRComponent*>(DynObject::createDynObject("ZRComponent"));
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->name(), "ZRComponent");
    qe::Node* node = box({0, 0}, {10, 10});
    node->addComponent(component);
    EXPECT_EQ(node->getComponent("ZRComponent"), component);
}

// A dispatch runs the subscriptions that existed when it began. "second" removes itself and adds
// "late" while running: the first round still goes on to the last "a" and leaves "late" out, and
// the second round has "late" at the end. The disabled subscription is never heard.
TEST_F(ComponentTest, SubscriptionsRunInOrderOverASnapshot)
{
    qe::Ref<ZRComponent> c = ZRComponent::create();
    // An event without subscribers is allowed and does nothing.
    c->dispatcherEvent("nobody");
    record(c, "a");
    auto* second = OperateListner::create();
    second->setKey("a");
    second->setCallBack([this](ZRComponent* from, OperateListner* self) {
        heard.push_back("second");
        from->removeListner(self, false);
        from->addListners("a", [this](ZRComponent*, OperateListner*) { heard.push_back("late"); });
    });
    c->addListners(second);
    auto* off = OperateListner::create();
    off->setKey("a");
    off->setCallBack([this](ZRComponent*, OperateListner*) { heard.push_back("off"); });
    off->setEnable(false);
    c->addListners(off);
    record(c, "a");
    c->dispatcherEvent("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "second", "a"}));
    heard.clear();
    c->dispatcherEvent("a");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "a", "late"}));
}

// The first callback disables the component, yet the recorder after it still hears that round;
// only the second dispatch is silent.
TEST_F(ComponentTest, DisablingInsideACallbackStopsOnlyTheNextDispatch)
{
    qe::Ref<ZRComponent> c = ZRComponent::create();
    c->addListners("e", [](ZRComponent* from, OperateListner*) { from->setEnabled(false); });
    record(c, "e");
    c->dispatcherEvent("e");
    c->dispatcherEvent("e");
    EXPECT_EQ(heard, std::vector<std::string>{"e"});
}

// A plain dispatch leaves the old payload in place, so 5 is read twice. The vector then replaces
// it, and reading that as an int gives the fallback -1.
TEST_F(ComponentTest, PayloadStaysInTheSubscriptionUntilTheNext)
{
    qe::Ref<ZRComponent> c = ZRComponent::create();
    std::vector<int> seen;
    c->addListners("e", [&](ZRComponent*, OperateListner* l) { seen.push_back(l->data.value<int>(-1)); });
    c->dispatcherEventWithData("e", DynAny(5));
    c->dispatcherEvent("e");
    c->dispatcherEventWithData("e", DynAny(qe::Vec2(1, 1)));
    EXPECT_EQ(seen, (std::vector<int>{5, 5, -1}));
}

TEST_F(ComponentTest, ScheduledWorkRunsOnlyWhileTheOwnerIsInTheRunningScene)
{
    qe::Ref<Ticker> t = Ticker::create();
    // Scheduling before there is an owner is remembered, though no step runs until the component's
    // node is in the scene.
    t->schedule(&Ticker::tick, 0);
    frames(3);
    EXPECT_EQ(t->ticks, 0);
    EXPECT_TRUE(t->isSchedule(&Ticker::tick));
    qe::Node* node = box({0, 0}, {10, 10});
    node->addComponent(t);
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    // The scene's hold ends with the removal, so this reference keeps the node and its component
    // alive to be added again.
    qe::Ref<qe::Node> keep = node;
    node->removeFromParent();
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    scene->addChild(node);
    frames(1);
    EXPECT_EQ(t->ticks, 4);
    t->unSchedule(&Ticker::tick);
    frames(1);
    EXPECT_EQ(t->ticks, 4);
}

// The reference in `c` carries the component over the removal, so the silence after adding it
// again comes from dropped subscriptions and not from a new object.
TEST_F(ComponentTest, RemovalDropsEverySubscriptionForGood)
{
    qe::Ref<ZRComponent> c = ZRComponent::create();
    qe::Node* node = box({0, 0}, {10, 10});
    node->addComponent(c);
    record(c, "e");
    node->removeComponent(c);
    node->addComponent(c);
    c->dispatcherEvent("e");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ComponentTest, AComponentMayDestroyItsNodeFromItsOwnDispatch)
{
    qe::Node* node = box({0, 0}, {10, 10});
    // A plain pointer on purpose: with no reference here, the node is the component's only holder,
    // and removing the node in the callback could destroy the component in mid-dispatch. The
    // second subscription must still run.
    ZRComponent* c = ZRComponent::create();
    node->addComponent(c);
    qe::Ref<ZRComponent> child = ZRComponent::create();
    child->setName("child");
    c->addComponent(child);
    // Searching the node also finds a component that was added to another component.
    EXPECT_EQ(node->getComponent("child"), child);
    c->addListners("e", [](ZRComponent* from, OperateListner*) { from->owner()->removeFromParent(); });
    record(c, "e");
    frames(1); // nothing but the scene holds the node now
    c->dispatcherEvent("e");
    EXPECT_EQ(heard, std::vector<std::string>{"e"});
    EXPECT_EQ(child->owner(), nullptr);
}

// The child is attached before the parent has an owner, and still gets the node when the parent is
// added and loses it when the parent is removed.
TEST_F(ComponentTest, ChildrenFollowTheirParentOntoTheOwnerAndItsEnabledState)
{
    qe::Ref<ZRComponent> parent = ZRComponent::create();
    qe::Ref<ZRComponent> child = ZRComponent::create();
    child->setName("child");
    parent->addComponent(child);
    EXPECT_EQ(parent->getComponent("child"), child);
    qe::Node* node = box({0, 0}, {10, 10});
    node->addComponent(parent);
    EXPECT_EQ(child->owner(), node);
    parent->setEnabled(false);
    EXPECT_FALSE(child->isEnabled());
    node->removeComponent(parent);
    EXPECT_EQ(child->owner(), nullptr);
}

} // namespace
