// Nine-slice sprites and draw nodes, read back from real GL.

#include "render_gl_context.h"

#include "render/DrawNode.h"
#include "render/Scale9Sprite.h"
#include "render/SpriteFrame.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"

namespace qe::test {
namespace {

// Draws a stretched nine-slice panel and a draw node's shapes through the GL renderer, then checks
// single pixels of the frame read back. Each test places its nodes in points with y up, visits
// them with an identity matrix and samples the result through atWorld. Teardown empties the shared
// TextureCache before the base fixture's own teardown, so a key such as "frame" cannot carry a
// texture from one test into the next.
class ShapesTest : public GLTest
{
protected:
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }
};

TEST_F(ShapesTest, NineSliceKeepsItsCornersWhileTheMiddleStretches)
{
    // 12x12: a red 4-texel frame around a green centre.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Texels 4 to 7 on both axes stay green, which is exactly the centre Rect(4, 4, 4, 4)
            // given to the sprite below.
            const bool rim = x < 4 || y < 4 || x >= 8 || y >= 8;
            pixels.insert(pixels.end(), {uint8_t(rim ? 255 : 0), uint8_t(rim ? 0 : 255), 0, 255});
        }
    }
    Ref<Image> image = create<Image>(12, 12, std::move(pixels));
    Texture2D* texture = TextureCache::getInstance()->addImage(image, "frame");
    Ref<Scale9Sprite> panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(texture), Rect(4, 4, 4, 4));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->contentSize(), Size(12, 12));
    // From (10, 10) the panel now covers x 10..70 and y 10..50. With 4-point borders the centre is
    // x 14..66, y 14..46, so a sample at 12, 48 or 68 falls in the frame.
    panel->setPreferredSize(Size(60, 40));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(10, 10);
    panel->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    EXPECT_EQ(atWorld(*shot, 12, 12).r, 255) << "corner";
    EXPECT_EQ(atWorld(*shot, 40, 12).r, 255) << "bottom edge keeps its 4 points";
    EXPECT_EQ(atWorld(*shot, 12, 30).r, 255) << "left edge keeps its 4 points";
    EXPECT_EQ(atWorld(*shot, 40, 30).g, 255) << "centre stretched between the edges";
    EXPECT_EQ(atWorld(*shot, 40, 48).r, 255) << "top edge";
    EXPECT_EQ(atWorld(*shot, 68, 48).r, 255) << "top-right corner";
}

TEST_F(ShapesTest, DrawNodeFillsPolygonsDotsAndSegmentsInItsSpace)
{
    Ref<DrawNode> shapes = DrawNode::create();
    shapes->setPosition(10, 0);
    shapes->drawSolidRect(Vec2(0, 0), Vec2(20, 20), Color4F(1, 0, 0, 1));
    shapes->drawDot(Vec2(60, 60), 8, Color4F(0, 1, 0, 1));
    shapes->drawSegment(Vec2(0, 100), Vec2(100, 100), 3, Color4F(0, 0, 1, 0.5f));
    shapes->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    EXPECT_EQ(atWorld(*shot, 15, 10).r, 255);
    EXPECT_EQ(atWorld(*shot, 5, 10).r, 0) << "moved with the node";
    EXPECT_EQ(atWorld(*shot, 70, 60).g, 255);
    EXPECT_EQ(atWorld(*shot, 70, 75).g, 0);
    // The node's offset puts the segment at x 10..110, so x 60 is well inside it.
    EXPECT_NEAR(atWorld(*shot, 60, 101).b, 128, 2) << "half alpha over black";
    EXPECT_EQ(atWorld(*shot, 60, 106).b, 0);

    shapes->clear();
    // The new frame starts black, so red at (15, 10) could only come from geometry that clear()
    // left behind.
    renderer().beginFrame(Color4F(0, 0, 0, 1));
    shapes->visit(renderer(), Mat4(1.0f), true);
    EXPECT_EQ(atWorld(*frame(), 15, 10).r, 0);
}

} // namespace
} // namespace qe::test
