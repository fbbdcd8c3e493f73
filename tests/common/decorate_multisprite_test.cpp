// A decoration under one and two fingers: a drag from near its centre, a turn by a circling finger, a pinch
// within its scale limits, and no NaN from fingers on one spot or on the very centre.
#include "decorate_fixture.h"

#include "decorate/MultiSprite.h"
#include "shapes/ZRRect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Holds one 100 x 100 sprite in the middle of the screen, with its scale kept between 0.8 and 1.2.
class MultiSpriteTest : public DecorateTest
{
protected:
    void SetUp() override
    {
        DecorateTest::SetUp();
        sprite = PVN::MultiSprite::create(picture("dec.png", 100));
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(centre);
        sprite->setMaxScale(1.2f);
        sprite->setMinScale(0.8f);
        sprite->setMoveRect(qe::Rect(0, 0, 640, 960));
        scene->addChild(sprite.get());
        frames(2);
    }
    // False if a position part, the rotation or the horizontal scale is NaN or infinite.
    bool finite() const
    {
        qe::Vec2 p = sprite->position();
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(sprite->rotation()) &&
               std::isfinite(sprite->scaleX());
    }

    const qe::Vec2 centre{320, 480};
    qe::Ref<PVN::MultiSprite> sprite;
};

TEST_F(MultiSpriteTest, AFingerNearTheCentreDragsFromItsSecondMoveOn)
{
    down(1, centre + qe::Vec2(5, 0));
    // The first move only sets the starting point. The next goes from (10, 0) to (30, 10), so the
    // sprite moves by (20, 10) and not by the (25, 10) measured from the press.
    move(1, centre + qe::Vec2(10, 0));
    EXPECT_EQ(sprite->position(), centre);
    move(1, centre + qe::Vec2(30, 10));
    EXPECT_EQ(sprite->position(), centre + qe::Vec2(20, 10));
    up(1, centre + qe::Vec2(30, 10));
}

TEST_F(MultiSpriteTest, ACirclingFingerTurnsItAfterSixMoves)
{
    down(1, centre + qe::Vec2(45, 0));
    // Twelve steps of 0.15 make 1.8 radians. Even if only the last six turn the sprite, that is
    // 0.9 radians or about 52 degrees, well past the 10 asked for.
    for (int i = 1; i <= 12; ++i) {
        float a = float(i) * 0.15f;
        move(1, centre + qe::Vec2(45 * std::cos(a), 45 * std::sin(a)));
    }
    up(1, centre);
    EXPECT_EQ(sprite->position(), centre);
    // Counter-clockwise on screen is a negative, anticlockwise rotation.
    EXPECT_LT(sprite->rotation(), -10);
}

TEST_F(MultiSpriteTest, APinchScalesWithinItsLimitsAndALimitHoldsItsOutline)
{
    down(1, centre - qe::Vec2(20, 0));
    down(2, centre + qe::Vec2(20, 0));
    move(2, centre + qe::Vec2(40, 0));
    // The fingers go from 40 to 60 apart. The growth of 20 is divided by the picture's diagonal,
    // about 141.4, which gives 1.141; the ratio of the distances would give 1.5.
    EXPECT_NEAR(sprite->scaleX(), 1 + 20 / std::sqrt(2.0f * 100 * 100), 1e-3);
    for (int i = 0; i < 20; ++i) {
        move(2, centre + qe::Vec2(60 + 10 * i, 0));
    }
    EXPECT_LE(sprite->scaleX(), 1.2f);
    EXPECT_GT(sprite->scaleX(), 1.1f);
    up(2, centre + qe::Vec2(250, 0));
    up(1, centre - qe::Vec2(20, 0));

    sprite->setScale(1);
    // The outline leaves 2 points on each side, room for a scale of 1.04. The pinch from 40 to 80
    // apart asks for 1 + 40 / 141.4 = 1.28 and is refused whole, so the scale stays 1.
    sprite->setLimit(ZRRect::create(qe::Rect(centre.x - 52, centre.y - 52, 104, 104)));
    down(1, centre - qe::Vec2(20, 0));
    down(2, centre + qe::Vec2(20, 0));
    move(2, centre + qe::Vec2(60, 0));
    EXPECT_FLOAT_EQ(sprite->scaleX(), 1);
    up(2, centre + qe::Vec2(60, 0));
    up(1, centre);
}

TEST_F(MultiSpriteTest, FingersOnOneSpotOrOnTheCentreGiveNoNaN)
{
    // Fingers on one spot are 0 apart, and a finger on the centre has no direction, so neither a
    // distance nor an angle may be divided by unchecked.
    down(1, centre);
    down(2, centre);
    move(2, centre);
    move(1, centre);
    move(2, centre + qe::Vec2(10, 0));
    EXPECT_TRUE(finite());
    up(2, centre);
    up(1, centre);
    down(1, centre);
    // More moves than the six a turn waits for.
    for (int i = 0; i < 8; ++i) {
        move(1, centre);
    }
    move(1, centre + qe::Vec2(5, 5));
    EXPECT_TRUE(finite());
    up(1, centre);
    EXPECT_FLOAT_EQ(PVN::signedAngle(qe::Vec2(0, 0), qe::Vec2(1, 0)), 0);
}

} // namespace
