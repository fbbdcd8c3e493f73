/*
 * Checks which touches a widget accepts and which events it reports, and how a linear layout
 * places its children. The touch tests send a finger through the input queue and compare the
 * recorded events, while hiding, disabling, clipping or removing the widget. The layout test runs
 * once per direction and compares positions without any input.
 */
#include "input_fixture.h"

#include "ui/Layout.h"
#include "ui/Widget.h"

using namespace qe;
using Type = Widget::TouchEventType;
using Types = std::vector<Type>;

namespace {

class WidgetTouch : public InputFixture
{
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        widget = Widget::create();
        widget->setContentSize({100, 50});
        // The position is the lower left corner, so the widget covers x 100..200 and y 100..150.
        widget->setPosition(100, 100);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this](Widget*, Type type) { got.push_back(type); });
        root->addChild(widget);
    }
    void press(Vec2 down, Vec2 up)
    {
        queue.touchDown(1, down);
        frame();
        queue.touchMove(1, up);
        frame();
        queue.touchUp(1, up);
        frame();
    }
    Widget* widget = nullptr;
    Types got;
};

TEST_F(WidgetTouch, EndedOnlyWhenReleasedInside)
{
    // The finger moves to (190, 140), still inside, so the press ends normally; (300, 300) below
    // is outside and cancels it.
    press({110, 110}, {190, 140});
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::MOVED, Type::ENDED}));
    got.clear();
    press({110, 110}, {300, 300});
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::MOVED, Type::CANCELED}));
    EXPECT_FALSE(widget->isHighlighted());
}

TEST_F(WidgetTouch, NeverHitWhenHiddenDisabledOrFlat)
{
    auto* behind = recorder("behind", false);
    // This listener ranks after the widget, so it hears a touch when the widget does not take it.
    dispatcher.addEventListenerWithFixedPriority(behind, 1);
    // Each case makes the widget unhittable with true and undoes that with false, so the cases do
    // not add up.
    struct Case
    {
        const char* what;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"hidden parent", [&](bool on) { root->setVisible(!on); }},
        {"disabled", [&](bool on) { widget->setEnabled(!on); }},
        {"scale 0", [&](bool on) { widget->setScale(on ? 0.0f : 1.0f); }},
    };
    for (const Case& c : cases) {
        c.set(true);
        heard.clear();
        tap(1, {110, 110});
        EXPECT_TRUE(got.empty()) << c.what;
        EXPECT_EQ(heard, (std::vector<std::string>{"behind:began"})) << c.what << ": the touch goes on behind";
        c.set(false);
    }
    tap(1, {110, 110});
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::ENDED}));
    // The one entry is left from the last case, as heard was not cleared since. A count still at 1
    // means the listener behind did not hear this tap.
    EXPECT_EQ(heard.size(), 1u) << "a widget swallows what it takes";
}

TEST_F(WidgetTouch, HiddenBeforeTheReleaseCancels)
{
    queue.touchDown(1, {110, 110});
    frame();
    widget->setVisible(false);
    // The finger lifts where it went down, so hiding alone turns the end into a cancel.
    queue.touchUp(1, {110, 110});
    frame();
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::CANCELED}));
}

TEST_F(WidgetTouch, ClippingLayoutHidesWhatLiesOutsideIt)
{
    // The parent may be the last owner, so this reference keeps the widget alive between leaving
    // root and joining the layout.
    Ref<Widget> keep = widget;
    widget->removeFromParent();
    Layout* clip = Layout::create();
    clip->setContentSize({150, 150}); // covers the widget's left part only: x 100..150 of 100..200
    clip->setClippingEnabled(true);
    root->addChild(clip);
    clip->addChild(widget);
    // (180, 110) is inside the widget but beyond the layout's edge at 150; (120, 110) is inside
    // both.
    tap(1, {180, 110});
    EXPECT_TRUE(got.empty());
    tap(1, {120, 110});
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::ENDED}));
}

TEST_F(WidgetTouch, RemovingTheWidgetInsideItsCallback)
{
    // A weak reference does not keep the widget alive, so it can show below whether anything else
    // still does.
    Weak<Widget> gone = widget;
    widget->addTouchEventListener([](Widget* sender, Type type) {
        if (type == Type::BEGAN) {
            sender->removeFromParent();
        }
    });
    // The move and the release arrive after the widget has left the tree, and they must not reach
    // a freed object.
    press({110, 110}, {120, 120});
    AutoreleasePool::drain();
    EXPECT_FALSE(gone);
}

} // namespace

namespace {

// Three widgets of 40 x 20 in a layout of 100 x 100, each with margins 5 all round and its own gravity.
class LinearLayout : public ::testing::TestWithParam<qe::Layout::Type>
{
protected:
    // Releases what the test left in the autorelease pool, so that it does not carry over to the
    // next.
    void TearDown() override { qe::AutoreleasePool::drain(); }
};

TEST_P(LinearLayout, StacksWidgetsWithMarginsAndGravity)
{
    using Gravity = qe::LinearLayoutParameter::Gravity;
    const bool vertical = GetParam() == qe::Layout::Type::VERTICAL;
    qe::Ref<qe::Layout> layout = qe::Layout::create();
    layout->setContentSize({100, 100});
    const Gravity across[3] = {vertical ? Gravity::LEFT : Gravity::TOP,
                               vertical ? Gravity::CENTER_HORIZONTAL : Gravity::CENTER_VERTICAL,
                               vertical ? Gravity::RIGHT : Gravity::BOTTOM};
    std::vector<qe::Widget*> widgets;
    for (Gravity g : across) {
        qe::Widget* w = qe::Widget::create();
        w->setContentSize({40, 20});
        // With equal margins a widget takes 5 + 20 + 5 = 30 points of height or 5 + 40 + 5 = 50 of
        // width.
        w->setLayoutParameter({g, {5, 5, 5, 5}});
        layout->addChild(w);
        widgets.push_back(w);
    }
    // The children are already in place, so choosing the type has to arrange them too; no frame
    // runs before the positions are read.
    layout->setLayoutType(GetParam());
    if (vertical) { // from the top down, 30 points apart
        EXPECT_EQ(widgets[0]->position(), qe::Vec2(5, 75));
        // Centred across: (100 - 40) / 2 = 30. The right one below stands at 100 - 40 - 5 = 55.
        // Downwards, 100 - 5 - 20 = 75 is followed by 45 and 15.
        EXPECT_EQ(widgets[1]->position(), qe::Vec2(30, 45));
        EXPECT_EQ(widgets[2]->position(), qe::Vec2(55, 15));
    } else { // from the left, 50 points apart
        EXPECT_EQ(widgets[0]->position(), qe::Vec2(5, 75));
        EXPECT_EQ(widgets[1]->position(), qe::Vec2(55, 40));
        // The third starts at 105, past the layout's width of 100: a row neither wraps nor shrinks
        // its widgets.
        EXPECT_EQ(widgets[2]->position(), qe::Vec2(105, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(Both, LinearLayout,
                         ::testing::Values(qe::Layout::Type::VERTICAL, qe::Layout::Type::HORIZONTAL));

} // namespace
