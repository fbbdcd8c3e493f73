#include "common/components_fixture.h"

#include "window/KeyMotion.h"

#include "ShakeComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class KeyMotionTest : public ComponentTest
{
protected:
    // Runs `frames` frames with the keys held, one sample a frame as the window gives them.
    void hold(int count, bool shaking, bool left, bool right)
    {
        for (int i = 0; i < count; ++i) {
            // The sample goes in before the frame runs, so that frame already sees it.
            input().acceleration(keys.sample(shaking, left, right));
            frames(1);
        }
    }

    KeyMotion keys;
};

TEST_F(KeyMotionTest, HoldingSpaceShakesTheBagFullyInAboutEightSeconds)
{
    qe::Node* node = box({100, 100}, {100, 100});
    ShakeComponent* shake = ShakeComponent::create();
    node->addComponent(shake);
    int shakes = 0;
    shake->addListners(ShakeComponent::shakeStart, [&](ZRComponent*, OperateListner*) { ++shakes; });
    frames(1);
    // Mixing the bag wins at 150 shakes.
    hold(7 * 60, true, false, false);
    // At 60 frames a second the 150th shake must fall after 420 frames and no later than 540,
    // between 7 and 9 seconds.
    EXPECT_LT(shakes, 150) << "faster than a child's hand";
    hold(2 * 60, true, false, false);
    EXPECT_GE(shakes, 150) << "slower than about 8 s";
}

TEST_F(KeyMotionTest, ArrowsTipTheDeviceAndEverySampleTrembles)
{
    struct Case
    {
        bool left, right;
        double x;
    };
    for (const Case& c : {Case{false, true, 0.5}, Case{true, false, -0.5}, Case{false, false, 0.0}}) {
        qe::Acceleration first = keys.sample(false, c.left, c.right);
        qe::Acceleration second = keys.sample(false, c.left, c.right);
        EXPECT_DOUBLE_EQ(first.x, c.x);
        // The pull keeps a length of about 1: tipped to x = 0.5, z is near -0.866, and level it is
        // near -1. The 0.01 leaves room for the tremble.
        EXPECT_NEAR(first.z, -std::sqrt(1 - c.x * c.x), 0.01);
        EXPECT_NE(first.z, second.z) << "a steady sample would be dropped";
    }
}

} // namespace
