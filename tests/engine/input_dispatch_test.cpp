#include "input_fixture.h"

#include "input/Event.h"
#include "input/EventListenerAcceleration.h"
#include "input/EventListenerCustom.h"
#include "input/EventListenerKeyboard.h"
#include "input/Touch.h"

using namespace qe;
using Heard = std::vector<std::string>;

namespace {

class Dispatch : public InputFixture
{
};

TEST_F(Dispatch, AsksFrontToBackInDrawingOrder)
{
    Node* behind = addNode(root, -1, "behind");
    Node* inner = addNode(behind, 0, "inner");
    Node* middle = addNode(root, 0, "middle");
    Node* front = addNode(root, 1, "front");
    for (Node* node : {root.get(), behind, inner, middle, front}) {
        dispatcher.addEventListenerWithSceneGraphPriority(recorder(node->name(), false), node);
    }
    tap(1, {10, 10});
    EXPECT_EQ(heard, (Heard{"front:began", "middle:began", "root:began", "inner:began", "behind:began"}));

    // Reordering counts as a new arrival: behind comes to the very front.
    behind->setLocalZOrder(2);
    heard.clear();
    tap(1, {10, 10});
    EXPECT_EQ(heard, (Heard{"inner:began", "behind:began", "front:began", "middle:began", "root:began"}));
}

TEST_F(Dispatch, SwallowingClaimKeepsTheTouchFromThoseBehind)
{
    Node* back = addNode(root, 0, "back");
    Node* front = addNode(root, 1, "front");
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("back"), back);
    auto* swallower = recorder("front", true, true);
    dispatcher.addEventListenerWithSceneGraphPriority(swallower, front);

    queue.touchDown(1, {5, 5});
    queue.touchMove(1, {6, 6});
    queue.touchUp(1, {6, 6});
    frame();
    EXPECT_EQ(heard, (Heard{"front:began", "front:moved", "front:ended"}));

    // Without swallowing both claim and both hear the whole touch.
    swallower->setSwallowTouches(false);
    heard.clear();
    queue.touchDown(1, {5, 5});
    queue.touchUp(1, {5, 5});
    frame();
    EXPECT_EQ(heard, (Heard{"front:began", "back:began", "front:ended", "back:ended"}));
}

TEST_F(Dispatch, FixedPrioritiesSurroundTheSceneGraph)
{
    dispatcher.addEventListenerWithFixedPriority(recorder("plus3", false), 3);
    dispatcher.addEventListenerWithFixedPriority(recorder("minus1", false), -1);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("node", false), addNode(root, 0, "n"));
    dispatcher.addEventListenerWithFixedPriority(recorder("minus5", false), -5);
    dispatcher.addEventListenerWithFixedPriority(recorder("zero", false), 0); // refused: 0 is the scene graph's
    tap(1, {1, 1});
    EXPECT_EQ(heard, (Heard{"minus5:began", "minus1:began", "node:began", "plus3:began"}));
}

TEST_F(Dispatch, PlainListenerIgnoresVisibilityButNeedsARunningNode)
{
    Node* hidden = addNode(root, 0, "hidden");
    hidden->setVisible(false);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("hidden"), hidden);
    Ref<Node> offstage = Node::create();
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("offstage"), offstage);
    tap(1, {1, 1});
    EXPECT_EQ(heard, (Heard{"hidden:began", "hidden:ended"}));
}

TEST_F(Dispatch, PausedTargetsAreSilentUntilResumed)
{
    Node* parent = addNode(root, 0, "parent");
    Node* child = addNode(parent, 0, "child");
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("child", false), child);
    dispatcher.pauseEventListenersForTarget(parent, true);
    tap(1, {1, 1});
    EXPECT_TRUE(heard.empty());
    dispatcher.resumeEventListenersForTarget(parent, true);
    tap(1, {1, 1});
    EXPECT_EQ(heard, (Heard{"child:began"}));
    dispatcher.removeEventListenersForTarget(parent, true);
    tap(1, {1, 1});
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Dispatch, DisabledListenerHearsNothingAndResumesWithTheNextMoves)
{
    auto* listener = recorder("spoon");
    dispatcher.addEventListenerWithSceneGraphPriority(listener, root);
    queue.touchDown(1, {10, 10});
    frame();
    listener->setEnabled(false);
    queue.touchMove(1, {20, 20});
    frame();
    EXPECT_EQ(heard, (Heard{"spoon:began"}));

    listener->setEnabled(true);
    queue.touchMove(1, {30, 30});
    frame();
    EXPECT_EQ(heard, (Heard{"spoon:began", "spoon:moved"}));

    // Disabled at the end: no end and no cancel, and the claim is over.
    listener->setEnabled(false);
    queue.touchUp(1, {30, 30});
    frame();
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_TRUE(listener->claimedTouches().empty());
}

TEST_F(Dispatch, RemovingListenerAndNodeInsideTheirOwnCallback)
{
    Node* doomed = addNode(root, 1, "doomed"); // only the tree holds it
    auto* self = EventListenerTouchOneByOne::create();
    Weak<Node> doomedGone = doomed;
    Weak<EventListener> selfGone = self;
    self->onTouchBegan = [&, doomed](Touch*, Event*) {
        heard.push_back("doomed:began");
        dispatcher.removeEventListener(self);
        doomed->removeFromParent();
        // A listener added now hears the next touch, not this one.
        dispatcher.addEventListenerWithSceneGraphPriority(recorder("late", false), root);
        return true;
    };
    dispatcher.addEventListenerWithSceneGraphPriority(self, doomed);
    dispatcher.addEventListenerWithSceneGraphPriority(recorder("behind", false), addNode(root, 0, "behind"));
    queue.touchDown(1, {1, 1});
    queue.touchUp(1, {1, 1});
    frame();
    AutoreleasePool::drain();
    EXPECT_EQ(heard, (Heard{"doomed:began", "behind:began"}));
    EXPECT_FALSE(doomedGone);
    EXPECT_FALSE(selfGone);
    tap(2, {1, 1});
    EXPECT_EQ(heard, (Heard{"doomed:began", "behind:began", "behind:began", "late:began"}));
}

TEST_F(Dispatch, SwallowingListenerGoneInsideItsOwnBeginStillSwallowsThatTouch)
{
    // A close button that takes its overlay away on the touch's beginning: the tap must not reach the screen below.
    for (bool removeNodeOnly : {false, true}) {
        SCOPED_TRACE(removeNodeOnly ? "node removed" : "listener removed");
        heard.clear();
        Ref<Node> closer = addNode(root, 1, "closer");
        auto* self = EventListenerTouchOneByOne::create();
        self->setSwallowTouches(true);
        self->onTouchBegan = [&, closer = closer.get(), self](Touch*, Event*) {
            heard.push_back("closer:began");
            if (removeNodeOnly) {
                closer->removeFromParent();
            } else {
                dispatcher.removeEventListener(self);
            }
            return true;
        };
        dispatcher.addEventListenerWithSceneGraphPriority(self, closer);
        Node* below = addNode(root, 0, "below");
        dispatcher.addEventListenerWithSceneGraphPriority(recorder("below"), below);
        tap(1, {1, 1});
        EXPECT_EQ(heard, (Heard{"closer:began"}));

        // The next touch is the screen's again.
        tap(2, {1, 1});
        EXPECT_EQ(heard, (Heard{"closer:began", "below:began", "below:ended"}));
        dispatcher.removeEventListener(self);
        closer->removeFromParent();
        below->removeFromParent();
    }
}

TEST_F(Dispatch, CustomEventsByNameCarryTheirPointer)
{
    int payload = 7;
    std::vector<void*> got;
    dispatcher.addCustomEventListener("ComponentTouchEnd", [&](EventCustom* e) { got.push_back(e->userData()); });
    dispatcher.addCustomEventListener("other", [&](EventCustom*) { got.push_back(nullptr); });
    dispatcher.dispatchCustomEvent("ComponentTouchEnd", &payload);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], &payload);
    dispatcher.removeCustomEventListeners("ComponentTouchEnd");
    dispatcher.dispatchCustomEvent("ComponentTouchEnd", &payload);
    EXPECT_EQ(got.size(), 1u);
}

} // namespace
