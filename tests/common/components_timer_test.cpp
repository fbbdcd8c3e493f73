// The timed change through a list of pictures, on real frames with real pictures.
#include "components_fixture.h"
#include "eating_fixture.h"
#include "temp_folder.h"

#include "components/TimerChangeComponent.h"

#include "render/Image.h"
#include "render/Sprite.h"

#include <gtest/gtest.h>

namespace {

// Pictures need GL: the hidden window of the eating tests is the director's view.
class TimerChangeTest : public ComponentTest
{
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        auto* view = qe::create<OffscreenGLView>();
        ASSERT_NE(view, nullptr) << "no GL ES 2 context: " << SDL_GetError();
        director->setOpenGLView(view);
    }
    // A plain 8 x 8 picture of one grey.
    std::string picture(const std::string& name, uint8_t grey)
    {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 64; ++i) {
            pixels.insert(pixels.end(), {grey, grey, grey, 255});
        }
        const std::string path = (folder / name).string();
        EXPECT_TRUE(qe::create<qe::Image>(8, 8, std::move(pixels))->saveToFile(path));
        return path;
    }
    TempFolder folder{"quillaby-timer-change"};
};

// Each change fades the next picture in over 0.2 s; changes faster than that must still stop at the last picture,
// and end as soon as a fade-in finishes while the last one shows.
TEST_F(TimerChangeTest, OnePictureAnIntervalThenTheOwnerBecomesTheLast)
{
    for (float delay : {2.3f, 0.05f}) {
        qe::Sprite* owner = qe::Sprite::create(picture("start.png", 10));
        ASSERT_NE(owner, nullptr);
        scene->addChild(owner);
        auto* change = TimerChangeComponent::create();
        change->setDelayPerUnit(delay);
        change->setFrameFile({picture("a.png", 50), picture("b.png", 100), picture("c.png", 150)});
        owner->addComponent(change);
        std::vector<std::pair<int, int>> changes; // (index, frame)
        int ended = -1, frame = 0;
        change->addListners(
            FrameChange, [&](ZRComponent*, OperateListner* l) { changes.emplace_back(l->data.value<int>(), frame); });
        change->addListners(FrameChangeeEnd, [&](ZRComponent*, OperateListner*) { ended = frame; });
        change->start();
        for (; frame < int((3 * delay + 1) * 60); ++frame) {
            frames(1);
        }
        ASSERT_EQ(changes.size(), 3u) << delay;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(changes[size_t(i)].first, i);
            EXPECT_NEAR(changes[size_t(i)].second, (i + 1) * delay * 60, 2) << delay;
        }
        if (delay > 0.2f) {
            EXPECT_NEAR(ended, (3 * delay + 0.2f) * 60, 2) << "the last fade-in ends it";
        } else {
            EXPECT_GE(ended, changes.back().second);
            EXPECT_LE(ended, changes.back().second + 0.2f * 60 + 2);
        }
        EXPECT_NE(owner->picturePath().find("c.png"), std::string::npos);
        EXPECT_EQ(owner->opacity(), 255);
        EXPECT_EQ(owner->getChildByName("changing"), nullptr);
        change->start();
        frames(int(delay * 60) + 2);
        EXPECT_EQ(changes.size(), 3u) << "a finished change does not start again";
        owner->removeFromParent();
    }
}

TEST_F(TimerChangeTest, StoppedItHoldsThePictureAndStartedItGoesOn)
{
    qe::Node* node = box({0, 0}, {100, 100});
    auto* change = TimerChangeComponent::create();
    change->setDelayPerUnit(0.5f);
    change->setFrameFile({picture("a.png", 50), picture("b.png", 100)});
    node->addComponent(change);
    record(change, FrameChange);
    change->start();
    seconds(0.6f);
    EXPECT_EQ(heard.size(), 1u);
    change->stop();
    seconds(2);
    EXPECT_EQ(heard.size(), 1u);
    change->start();
    seconds(0.5f);
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
