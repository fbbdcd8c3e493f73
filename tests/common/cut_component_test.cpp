/*
 * Drags a knife onto a food, pulls it down the cut lines and checks the events, the knife's place
 * and the cut sound. Reaching the target sends move_to_target; the knife then slides to the first
 * cut point and its blade shows. Each line pulled to its bottom sends cut_count, and cut_end
 * follows the last one. `heard` keeps the events in order and `sounds` the files started, so most
 * tests begin with dragOntoFood and compare these lists.
 */
#include "components_fixture.h"
#include "temp_folder.h"

#include "CutComponent.h"
#include "shapes/ZRRect.h"

#include "action/Actions.h"
#include "audio/AudioEngine.h"
#include "storage/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A knife of 40 x 100 beside a food at (200, 200)-(400, 400), cut along three lines from top to bottom.
class CutTest : public ComponentTest
{
protected:
    // A line is 160 points long, so four moves of 40 cover it exactly.
    static constexpr float kTop = 380, kBottom = 220;

    void SetUp() override
    {
        ComponentTest::SetUp();
        // A silent stand-in for the cut sound, so its starts can be heard.
        std::filesystem::create_directories(dir / "sound");
        std::ofstream(dir / "sound/cut.mp3") << "x";
        qe::FileUtils::getInstance()->setResourceRoot(dir.path().string());
        qe::AudioEngine::getInstance()->start(true);
        qe::AudioEngine::getInstance()->setStartListener([this](const qe::SoundStart& s) { sounds.push_back(s.file); });
        knife = box({50, 50}, {40, 100});
        blade = box({0, 0}, {40, 100}, knife);
        blade->setName("inner");
        // Starts hidden, so that a test can tell when the component shows it.
        blade->setVisible(false);
        cut = CutComponent::create();
        cut->setTarget(ZRRect::create(qe::Rect(200, 200, 200, 200)));
        // The points go in pairs, top then bottom: six of them make three lines, at x = 250, 300
        // and 350.
        cut->setCutPoints({{250, kTop}, {250, kBottom}, {300, kTop}, {300, kBottom}, {350, kTop}, {350, kBottom}});
        knife->addComponent(cut);
        record(cut, CutComponent::move_to_target);
        cut->addListners(CutComponent::cut_count, [this](ZRComponent*, OperateListner* l) {
            heard.push_back("cut_count " + std::to_string(l->data.value<int>()));
        });
        record(cut, CutComponent::cut_end);
        frames(1);
    }
    void TearDown() override
    {
        // The listener captures this fixture, while the engine is a shared instance that outlives
        // it, so it has to be taken off here.
        qe::AudioEngine::getInstance()->setStartListener(nullptr);
        ComponentTest::TearDown();
    }

    // Drags the knife by its middle onto the food and lets go; it then slides to the first cut point.
    void dragOntoFood()
    {
        down({70, 100});
        move({150, 200});
        move({300, 300});
        up({300, 300});
        seconds(0.1f);
    }
    // Grips the knife and pulls it down by `steps` moves of `by`.
    void pull(float by, int steps)
    {
        // Half of the knife's 40 x 100 added to its corner, so the grip is right wherever the
        // knife stands now.
        qe::Vec2 at = knife->position() + qe::Vec2(20, 50);
        down(at);
        for (int i = 0; i < steps; ++i) {
            at.y -= by;
            move(at);
        }
        up(at);
    }

    const TempFolder dir{"quillaby-cut"};
    qe::Node* knife = nullptr;
    qe::Node* blade = nullptr;
    CutComponent* cut = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(CutTest, DraggedOntoTheFoodTheKnifeGoesToTheFirstCutAndShowsItsBlade)
{
    down({70, 100});
    move({150, 200});
    // The finger is still left of the food, whose edge is x = 200. The event comes with the move
    // into it, before the release.
    EXPECT_TRUE(heard.empty());
    move({300, 300});
    EXPECT_EQ(heard, std::vector<std::string>{"move_to_target"});
    up({300, 300});
    seconds(0.1f);
    EXPECT_EQ(knife->position(), qe::Vec2(250, kTop));
    // The knife itself turns invisible while its child blade is shown in its place.
    EXPECT_EQ(knife->opacity(), 0);
    EXPECT_TRUE(blade->isVisible());
    down({270, 420});
    move({400, 600}); // the first drag is over: the knife no longer follows the finger
    EXPECT_EQ(knife->position(), qe::Vec2(250, kTop));
}

TEST_F(CutTest, ThreeCutsAreCountedAndTheLastEndsTheCutting)
{
    dragOntoFood();
    for (int c = 1; c <= 3; ++c) {
        // Three moves of 40 bring the knife to 260, short of the bottom at 220, so nothing is
        // counted yet. Letting go keeps the progress, and the single move below finishes the line.
        pull(40, 3);
        EXPECT_EQ(knife->position(), qe::Vec2(200 + 50 * c, kTop - 120)) << c;
        pull(40, 1);
        EXPECT_EQ(heard.back(), (c < 3 ? "cut_count " : "cut_end") + (c < 3 ? std::to_string(c) : ""));
        seconds(0.3f); // on to the next line
        // After the third line there is no next one, so the knife stays at the bottom.
        EXPECT_EQ(knife->position(), c < 3 ? qe::Vec2(250 + 50 * c, kTop) : qe::Vec2(350, kBottom));
    }
    EXPECT_EQ(heard,
              (std::vector<std::string>{"move_to_target", "cut_count 1", "cut_count 2", "cut_count 3", "cut_end"}));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/cut.mp3"), 3);
    EXPECT_EQ(cut->getCutCount(), 3);
    // A pull after the end adds no event.
    pull(40, 4);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(CutTest, PullingBackGoesTowardsTheStartButNeverBeyondIt)
{
    dragOntoFood();
    // An endless turn makes it visible in the rotation whether the blade is working or paused.
    blade->runAction(qe::RepeatForever::create(qe::RotateBy::create(1, 360)));
    qe::Vec2 at = knife->position() + qe::Vec2(20, 50);
    down(at);
    // From 380 the knife goes to 340 and 300, then back up to 320 and 360. The last 40 would take
    // it to 400, above the start, so that move is dropped whole: the knife stays at 360 and is not
    // set to 380.
    const float moves[] = {-40, -40, 20, 40, 40};
    const float knifeY[] = {kTop - 40, kTop - 80, kTop - 60, kTop - 20, kTop - 20};
    for (size_t i = 0; i < std::size(moves); ++i) {
        at.y += moves[i];
        move(at + qe::Vec2(15, 0)); // sideways movement is not followed
        EXPECT_EQ(knife->position(), qe::Vec2(250, knifeY[i])) << i;
    }
    // The blade works only while the knife advances.
    const float still = blade->rotation();
    frames(3);
    EXPECT_EQ(blade->rotation(), still);
    // 60 down from 360 gives 300. The refused upward move is not owed back, because each step
    // counts from the finger's last place.
    at.y -= 60;
    move(at);
    EXPECT_EQ(knife->position(), qe::Vec2(250, kTop - 80));
    frames(3);
    EXPECT_NE(blade->rotation(), still);
    up(at);
    EXPECT_EQ(heard, std::vector<std::string>{"move_to_target"});
}

TEST_F(CutTest, WithoutCutPointsTheKnifeReachesTheFoodAndStays)
{
    // A single point has no partner and makes no line, so the knife keeps its full opacity and
    // pulls send nothing.
    cut->setCutPoints({{250, kTop}});
    dragOntoFood();
    EXPECT_EQ(heard, std::vector<std::string>{"move_to_target"});
    EXPECT_EQ(knife->opacity(), 255);
    pull(40, 4);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CutTest, TheKnifeGoingAwayInMidCutOrInItsOwnEventLeavesNothingBehind)
{
    dragOntoFood();
    cut->addListners(CutComponent::cut_count,
                     [](ZRComponent* from, OperateListner*) { from->owner()->removeFromParent(); });
    pull(40, 4);
    EXPECT_EQ(heard.back(), "cut_count 1");
    // Long enough for the slide to the next line, so work that outlived the removed knife would
    // show up here.
    seconds(0.5f);

    // The first knife has left the scene, so both pointers are filled anew. This knife has no
    // blade child, and its events are not recorded.
    knife = box({50, 50}, {40, 100});
    cut = CutComponent::create();
    cut->setTarget(ZRRect::create(qe::Rect(200, 200, 200, 200)));
    cut->setCutPoints({{250, kTop}, {250, kBottom}});
    knife->addComponent(cut);
    frames(1);
    dragOntoFood();
    down({270, 420});
    move({270, 380});
    // The knife is 40 points down its line with the finger still on it. The move and release that
    // follow must find nothing to act on.
    knife->removeFromParent();
    move({270, 340});
    up({270, 300});
    seconds(0.5f);
}

} // namespace
