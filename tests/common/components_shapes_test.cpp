/*
 * Checks the geometry behind drag targets: which points a rectangle or polygon holds, when one
 * polygon counts as inside another, and how distance is measured.
 */
#include "shapes/PolygonHelp.h"
#include "shapes/ZRRect.h"

#include "core/Ref.h"

#include <gtest/gtest.h>

namespace {

// Targets are handed out with a pending release, which no frame drains here.
class ShapesTest : public ::testing::Test
{
protected:
    void TearDown() override { qe::AutoreleasePool::drain(); }
};

// The rectangle spans x 10 to 110 and y 20 to 70. Its left and lower edges are inside, its right
// and upper edges outside.
TEST_F(ShapesTest, RectangleEdgesAreHalfOpenLikeTheRayTest)
{
    qe::Ref<ZRRect> rect = ZRRect::create({10, 20, 100, 50});
    struct Case
    {
        qe::Vec2 p;
        bool inside;
    };
    for (const Case& c : {Case{{10, 40}, true}, Case{{110, 40}, false}, Case{{50, 20}, true}, Case{{50, 70}, false},
                          Case{{60, 45}, true}, Case{{5, 45}, false}}) {
        EXPECT_EQ(rect->containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(rect->getMidPos(), qe::Vec2(60, 45));
    // With no area, even its own corner is outside; `ZERO` is the opposite and holds everything.
    EXPECT_FALSE(qe::Ref<ZRRect>(ZRRect::create({5, 5, 0, 0}))->containsPoint({5, 5}));
    EXPECT_TRUE(ZRPolygon::ZERO->containsPoint({-1000, 1000}));
}

TEST_F(ShapesTest, APolygonInsideAConcaveOneIsJudgedByItsCornersOnly)
{
    // A U shape: the gap between the arms is outside.
    const std::vector<qe::Vec2> u = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    // The upper edge crosses the gap, but all four corners lie in the U. Below, (15, 25) falls
    // into the gap and fails.
    EXPECT_TRUE(PolygonHelp::isPolygonInPolygon({{5, 25}, {25, 25}, {25, 5}, {5, 5}}, u));
    EXPECT_FALSE(PolygonHelp::isPolygonInPolygon({{5, 25}, {15, 25}}, u));
    // An empty inner polygon has no corner that could fail, while an empty outer one holds
    // nothing.
    EXPECT_TRUE(PolygonHelp::isPolygonInPolygon({}, u));
    EXPECT_FALSE(PolygonHelp::isPointInPolygon({1, 1}, {}));
}

TEST_F(ShapesTest, DistanceToARectangleRunsAlongTheLineToTheMiddleOfItsLeftEdge)
{
    qe::Ref<ZRRect> rect = ZRRect::create({0, 0, 100, 50});
    EXPECT_FLOAT_EQ(rect->distanceToPoint({-30, 25}), 30);
    // Being inside does not make it 0: the middle of the left edge is (0, 25), which is 40 away. A
    // plain polygon answers 0.
    EXPECT_FLOAT_EQ(rect->distanceToPoint({40, 25}), 40);
    EXPECT_FLOAT_EQ(qe::Ref<ZRPolygon>(ZRPolygon::create({{0, 0}, {1, 0}, {0, 1}}))->distanceToPoint({9, 9}), 0);
}

} // namespace
