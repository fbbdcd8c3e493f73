// Buttons and check boxes pressed through real input and drawn through real GL.

#include "input_fixture.h"
#include "render_gl_context.h"

#include "render/Scale9Sprite.h"
#include "render/TextureCache.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

#include <filesystem>
#include <unistd.h>

namespace qe::test {
namespace {

using Type = Widget::TouchEventType;
using Types = std::vector<Type>;

// Both bases have a frame(): the one of GLTest returns the drawn image, the one of TouchRig passes
// the queued touches on. Calls therefore name the base they mean.
class ButtonTest : public GLTest, protected TouchRig
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        setUp();
        // The name holds the process id but not the test, so tests in one process use the same
        // picture paths one after the other.
        folder_ = std::filesystem::temp_directory_path() / ("ui_button_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // Each picture has one full colour channel, so a test can tell which one was drawn from a
        // single pixel. Blue also differs in size, which shows when a widget takes over the size
        // of its picture.
        writeSolidPng(file("red.png"), 40, 20, Color4B(255, 0, 0, 255));
        writeSolidPng(file("green.png"), 40, 20, Color4B(0, 255, 0, 255));
        writeSolidPng(file("blue.png"), 10, 10, Color4B(0, 0, 255, 255));
    }
    void TearDown() override
    {
        tearDown();
        // The cache is emptied while GLTest is still set up, and so that the next test does not
        // get a picture cached under the same path.
        TextureCache::getInstance()->removeAllTextures();
        std::filesystem::remove_all(folder_);
        GLTest::TearDown();
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    Rgba drawnAt(Node* node, int x, int y)
    {
        // The node is drawn on its own with an identity parent transform, so it need not be in the
        // scene. Its own position then places it directly in world points.
        node->visit(renderer(), Mat4(1.0f), true);
        Ref<Image> shot = GLTest::frame();
        return atWorld(*shot, x, y);
    }
    // Presses finger 1 at `down`, moves it to `up` and lifts it there, a frame for each.
    void press(Vec2 down, Vec2 up)
    {
        queue.touchDown(1, down);
        TouchRig::frame();
        queue.touchMove(1, up);
        TouchRig::frame();
        queue.touchUp(1, up);
        TouchRig::frame();
    }

    std::filesystem::path folder_;
};

TEST_F(ButtonTest, ShowsItsPressedPictureWhileHeldAndEndsOnlyInside)
{
    Button* button = Button::create(file("red.png"), file("green.png"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->contentSize(), Size(40, 20));
    button->setPosition(64, 64); // anchor in the middle: x 44..84, y 54..74
    root->addChild(button);
    Types got;
    button->addTouchEventListener([&](Widget*, Type t) { got.push_back(t); });

    EXPECT_EQ(drawnAt(button, 50, 60).r, 255);
    queue.touchDown(1, {50, 60});
    TouchRig::frame();
    EXPECT_EQ(drawnAt(button, 50, 60).g, 255) << "pressed";
    EXPECT_EQ(button->shownPicture(), file("green.png"));
    // The finger lifts where it went down, without a move, so no MOVED is expected between BEGAN
    // and ENDED.
    queue.touchUp(1, {50, 60});
    TouchRig::frame();
    EXPECT_EQ(drawnAt(button, 50, 60).r, 255) << "released";
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::ENDED}));

    got.clear();
    // (100, 100) lies outside 44..84 by 54..74, so the release cancels the press.
    press({50, 60}, {100, 100});
    EXPECT_EQ(got, (Types{Type::BEGAN, Type::MOVED, Type::CANCELED}));

    got.clear();
    button->setVisible(false);
    press({50, 60}, {50, 60});
    EXPECT_TRUE(got.empty()) << "a hidden button is not hit";
}

TEST_F(ButtonTest, NineSliceButtonTakesTheSizeItIsGiven)
{
    Button* button = Button::create(file("red.png"));
    button->setScale9Enabled(true);
    button->setContentSize({100, 60});
    button->setPosition(64, 64);
    EXPECT_EQ(button->normalRenderer()->contentSize(), Size(100, 60));
    // At 100 x 60 the button covers x 14..114 and y 34..94. The point (20, 40) is inside that but
    // outside the 40 x 20 the picture would cover, so red here proves the stretching.
    EXPECT_EQ(drawnAt(button, 20, 40).r, 255);
    button->loadTextureNormal(file("missing.png"));
    EXPECT_EQ(button->normalFile(), file("red.png")) << "a missing picture keeps the present one";
}

TEST_F(ButtonTest, CheckBoxTogglesBeforeItsListenersHear)
{
    CheckBox* box = CheckBox::create(file("red.png"), "", file("blue.png"), "", "");
    box->setPosition(64, 64);
    root->addChild(box);
    std::vector<std::pair<CheckBox::EventType, bool>> heardBox;
    // The listener stores isSelected() as it is during the call, which is how the test sees that
    // the state changed before the event was sent.
    box->addEventListener([&](CheckBox* b, CheckBox::EventType e) { heardBox.emplace_back(e, b->isSelected()); });
    EXPECT_EQ(drawnAt(box, 64, 64).r, 255) << "no cross yet";
    tap(1, {64, 64});
    // An ASSERT, because the next line would index an empty vector if no event had come.
    ASSERT_EQ(heardBox.size(), 1u);
    EXPECT_EQ(heardBox[0], std::make_pair(CheckBox::EventType::SELECTED, true));
    // The blue cross is 10 x 10 in the middle, 59..69 both ways, so it covers the point that was
    // red before.
    EXPECT_EQ(drawnAt(box, 64, 64).b, 255) << "the cross shows";
    press({64, 64}, {120, 120});
    // The count stays at 1 because a cancelled press sends no event and leaves the box selected;
    // the next tap therefore unselects it.
    EXPECT_EQ(heardBox.size(), 1u) << "released outside: no toggle";
    tap(1, {64, 64});
    EXPECT_EQ(heardBox.back(), std::make_pair(CheckBox::EventType::UNSELECTED, false));
}

TEST_F(ButtonTest, ImageViewTakesEachPictureAndKeepsItWhenOneIsMissing)
{
    ImageView* image = ImageView::create(file("red.png"));
    image->setPosition(64, 64);
    EXPECT_EQ(image->contentSize(), Size(40, 20));
    image->loadTexture(file("blue.png"));
    // The widget takes the size of its new picture, from 40 x 20 to 10 x 10.
    EXPECT_EQ(image->contentSize(), Size(10, 10));
    EXPECT_EQ(drawnAt(image, 64, 64).b, 255);
    image->loadTexture(file("nothing.png"));
    EXPECT_EQ(image->textureFile(), file("blue.png"));
    EXPECT_EQ(image->getVirtualRenderer()->contentSize(), Size(10, 10));
}

TEST_F(ButtonTest, LayoutDrawsColourThenPictureUnderItsChildren)
{
    Ref<Layout> layout = Layout::create();
    layout->setContentSize({60, 60});
    layout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    layout->setBackGroundColor(Color3B{0, 255, 0});
    layout->setBackGroundImage(file("blue.png")); // stretched over the whole layout
    ImageView* child = ImageView::create(file("red.png"));
    child->setPosition(30, 50);
    layout->addChild(child);
    // The child covers x 10..50 and y 40..60, so (30, 20) shows the background. The picture at its
    // own 10 x 10 in the middle, 25..35, would miss this point.
    EXPECT_EQ(drawnAt(layout, 30, 20).b, 255);
    EXPECT_EQ(drawnAt(layout, 30, 50).r, 255);
    layout->removeBackGroundImage();
    // Green appears once the picture is gone, so the colour was drawn beneath it.
    EXPECT_EQ(drawnAt(layout, 30, 20).g, 255);
}

TEST_F(ButtonTest, AClippingLayoutDrawsNothingOutsideItself)
{
    Ref<Layout> clip = Layout::create();
    clip->setContentSize({30, 30});
    clip->setPosition(10, 10); // world 10..40
    clip->setClippingEnabled(true);
    ImageView* big = ImageView::create(file("blue.png"));
    big->setScale(6); // layout space -15..45
    big->setPosition(15, 15);
    clip->addChild(big);
    EXPECT_EQ(drawnAt(clip, 30, 30).b, 255);
    // In world points the scaled picture reaches from -5 to 55, so (50, 50) and (5, 5) would both
    // be blue without the clipping to 10..40.
    EXPECT_EQ(drawnAt(clip, 50, 50).b, 0);
    EXPECT_EQ(drawnAt(clip, 5, 5).b, 0);
}

} // namespace
} // namespace qe::test
