/*
 * Feeds accelerometer samples and taps through the input queue to a ShakeComponent and compares
 * the events it sends with expected text. The fixture's listeners append to the inherited list
 * heard, start events with their vector and stop events by name. Tests depend on sample order,
 * because a sample is judged against earlier ones.
 */
#include "components_fixture.h"

#include "ShakeComponent.h"

#include <gtest/gtest.h>

namespace {

class ShakeTest : public ComponentTest
{
protected:
    void SetUp() override
    {
        ComponentTest::SetUp();
        node = box({100, 100}, {100, 100});
        shake = ShakeComponent::create();
        node->addComponent(shake);
        shake->addListners(ShakeComponent::shakeStart, [this](ZRComponent*, OperateListner* l) {
            const qe::Vec3 s = l->data.value<qe::Vec3>();
            heard.push_back(fmt::format("start {:.2f} {:.2f} {:.2f}", s.x, s.y, s.z));
        });
        record(shake, ShakeComponent::shakeStop);
        frames(1);
    }
    // Runs a frame for each sample, so one is handled before the next is queued.
    void sample(double x, double y, double z)
    {
        input().acceleration({x, y, z, 0});
        frames(1);
    }

    qe::Node* node = nullptr;
    ShakeComponent* shake = nullptr;
};

TEST_F(ShakeTest, SamplesFarFromTheLastShakeAreShakesTheRestStops)
{
    // heard holds the events of this step alone, since the loop clears the list after each
    // comparison.
    struct Step
    {
        double x, z;
        std::vector<std::string> heard;
    };
    // The tilt filter lets a sample through when x moved by 0.025 or more and z moved at all.
    const Step steps[] = {
        {0.05, -1.00, {}},                        // the first is only kept
        {0.15, -0.99, {"shakeStop"}},             // 0.01 from it
        {1.00, -0.98, {"start 1.00 0.00 -0.98"}}, // 0.73 from it
        {0.50, -0.97, {"shakeStop"}},             // 0.25 from the last shake
        {0.20, -0.96, {"start 0.20 0.00 -0.96"}}, // 0.64 from the last shake, though near the sample before
        {0.20, -0.96, {}},                        // a steady device: the filter drops it
        {0.21, -0.95, {}},
    };
    // The distances noted in the table are squared: from x 1.00 to 0.50 gives 0.5 * 0.5 = 0.25, a
    // stop, while 1.00 to 0.20 gives 0.64, a start.
    for (const Step& step : steps) {
        sample(step.x, 0, step.z);
        EXPECT_EQ(heard, step.heard) << step.x;
        heard.clear();
    }
}

TEST_F(ShakeTest, ATapIsOneShakeWithTheLastShakeSampleAndEndsTheReporting)
{
    input().touchDown(1, {150, 150});
    input().touchUp(1, {150, 150});
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"start 0.00 0.00 0.00"});
    // Neither a second tap nor samples 0.95 apart in x add an event, so the count stays at one.
    input().touchDown(1, {150, 150});
    input().touchUp(1, {150, 150});
    frames(1);
    sample(0.05, 0, -1);
    sample(1, 0, -0.9);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ShakeTest, ATapCarriesTheSampleLastReportedAsAShake)
{
    sample(0.05, 0, -1);
    // Squared distance from the first sample is 0.0025 + 1 + 0.01 = 1.0125, a shake; the next is
    // only 0.0225 from this one, a stop.
    sample(0.10, 1, -0.9);
    sample(0.15, 1.1, -0.8);
    EXPECT_EQ(heard, (std::vector<std::string>{"start 0.10 1.00 -0.90", "shakeStop"}));
    heard.clear();
    input().touchDown(1, {150, 150});
    input().touchUp(1, {120, 180});
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"start 0.10 1.00 -0.90"});
}

TEST_F(ShakeTest, TheNodeGoingAwayInMidTapLeavesNothingBehind)
{
    input().touchDown(1, {150, 150});
    frames(1);
    // Removed between press and release, so the release and the later samples must find no
    // listener.
    node->removeFromParent();
    input().touchUp(1, {150, 150});
    frames(1);
    sample(0.05, 0, -1);
    sample(1, 0, -0.9);
    EXPECT_TRUE(heard.empty());
}

} // namespace
