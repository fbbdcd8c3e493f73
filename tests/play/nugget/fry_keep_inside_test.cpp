// Setting a piece back inside its wall: which middles count as out, and where an escaped one lands.
#include "KeepInside.h"
#include "MakeNugStep5Layer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case
{
    qe::Vec2 p;
    bool inside;
};

TEST(FryKeepInside, TheBowlAndTrayWallsTellInFromOut)
{
    const Case bowl[] = {
        {{0, 0}, true}, {{150, 0}, true}, {{0, 170}, false}, {{-165, -15}, false}, {{120, 120}, false}};
    for (const Case& c : bowl) {
        EXPECT_EQ(KeepInside::contains(MakeNugStep5Layer::bowlWall, c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
    const Case tray[] = {{{0, 0}, true}, {{-215, 100}, true}, {{230, 0}, false}, {{0, -160}, false}};
    for (const Case& c : tray) {
        EXPECT_EQ(KeepInside::contains(MakeNugStep5Layer::trayWall, c.p), c.inside) << c.p.x << ", " << c.p.y;
    }
}

// However far out it got, a piece comes back inside with its radius clear of the wall it left by.
TEST(FryKeepInside, AnEscapedPieceLandsItsMarginInside)
{
    const float margin = MakeNugStep5Layer::kPieceRadius + 2;
    for (qe::Vec2 out : {qe::Vec2(400, 0), qe::Vec2(-2000, -1500), qe::Vec2(0, 165), qe::Vec2(130, -130)}) {
        qe::Vec2 back = KeepInside::backInside(MakeNugStep5Layer::bowlWall, out, margin);
        EXPECT_TRUE(KeepInside::contains(MakeNugStep5Layer::bowlWall, back)) << out.x << ", " << out.y;
        qe::Vec2 edge = KeepInside::backInside(MakeNugStep5Layer::bowlWall, out, 0);
        EXPECT_NEAR(glm::length(edge - back), margin, 0.01f);
        EXPECT_LT(glm::length(back), glm::length(out));
    }
}

} // namespace
