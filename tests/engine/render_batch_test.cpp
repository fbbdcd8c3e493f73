// Batching through shared pages, read back from real GL.

#include "render_gl_context.h"

#include "render/Label.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "storage/FileUtils.h"

#include <cstdlib>

#include <array>

namespace qe::test {
namespace {

// Pictures made by these tests go into the shared texture cache under fixed keys, so the cache is
// emptied after each test and a key cannot bring back a picture from an earlier one.
class BatchTest : public GLTest
{
protected:
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        GLTest::TearDown();
    }

    // A picture made in memory: a solid square of the colour with a transparent margin of 2 texels.
    static Texture2D* picture(const std::string& key, int side, Color4B color)
    {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // With side 12 this holds for 2 to 9 in both directions, a solid square of 8 by 8
                // in the middle.
                const bool inside = x >= 2 && y >= 2 && x < side - 2 && y < side - 2;
                pixels.insert(pixels.end(), {color.r, color.g, color.b, uint8_t(inside ? color.a : 0)});
            }
        }
        // The pixels are moved into the image, so the vector must not be used after this.
        Ref<Image> image = create<Image>(side, side, std::move(pixels));
        return TextureCache::getInstance()->addImage(image, key);
    }
};

TEST_F(BatchTest, FiveHundredSpritesOfFivePackedPicturesTakeOneDrawCall)
{
    const std::array<Color4B, 5> colours = {Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                                            Color4B(255, 255, 0, 255), Color4B(0, 255, 255, 255)};
    std::array<Texture2D*, 5> pictures{};
    for (size_t i = 0; i < colours.size(); ++i) {
        pictures[i] = picture("piece" + std::to_string(i), 12, colours[i]);
        ASSERT_TRUE(pictures[i]);
        EXPECT_TRUE(pictures[i]->isPacked());
        EXPECT_EQ(pictures[i]->contentSize(), Size(12, 12)) << "a packed picture keeps its own size";
    }
    Ref<Node> root = Node::create();
    for (int i = 0; i < 500; ++i) {
        // The picture changes with every sprite, so a renderer that drew one texture at a time
        // would need a new call for nearly every one. A single call shows that the five share a
        // page.
        Sprite* sprite = Sprite::createWithTexture(pictures[i % 5]);
        // Both coordinates lie between 6 and 121, which keeps a picture of 12 points centred there
        // inside the window of 128.
        sprite->setPosition(float(6 + (i * 7) % 116), float(6 + (i * 13) % 116));
        root->addChild(sprite);
    }
    // One more, last and so on top, at a known place: the third picture.
    Sprite* marker = Sprite::createWithTexture(pictures[2]);
    marker->setPosition(64, 64);
    root->addChild(marker);

    root->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    EXPECT_EQ(renderer().drawCalls(), 1);
    const Rgba centre = atWorld(*shot, 64, 64);
    // Full blue with no red also shows that the marker was drawn last and with its own part of the
    // page, since red and yellow pictures share it.
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(centre.r, 0);
}

TEST_F(BatchTest, BigPicturesAndChangesOfBlendBreakTheBatch)
{
    Texture2D* big = picture("big", 300, Color4B(255, 0, 0, 255));
    Texture2D* small = picture("small", 12, Color4B(0, 255, 0, 255));
    // The test rests on this: at 300 texels the picture keeps a texture of its own, while the
    // small one goes onto a page.
    ASSERT_FALSE(big->isPacked());
    Ref<Node> root = Node::create();
    for (int i = 0; i < 4; ++i) {
        // Big and small alternate, and as they overlap in one place the order has to be kept,
        // which makes four calls. The additive sprite uses the same page as the small one but
        // needs a fifth for its blend.
        Sprite* sprite = Sprite::createWithTexture(i % 2 ? small : big);
        sprite->setPosition(64, 64);
        root->addChild(sprite);
    }
    Sprite* added = Sprite::createWithTexture(small);
    added->setBlendFunc(BlendFunc::additive());
    root->addChild(added);
    root->visit(renderer(), Mat4(1.0f), true);
    frame();
    EXPECT_EQ(renderer().drawCalls(), 5);
}

TEST_F(BatchTest, LabelTextureFollowsItsText)
{
    // The game's font comes with the baked resources.
    const std::string oldRoot = FileUtils::getInstance()->resourceRoot();
    // Without the variable the root stays as it is, and the label may then find no font.
    if (const char* root = std::getenv("QUILLABY_RESOURCES")) {
        FileUtils::getInstance()->setResourceRoot(root);
    }
    Ref<Label> label = Label::create("Hi", Label::kDefaultFont, 20);
    // Put back before the check that may skip the test, because a skip leaves the function at
    // once.
    FileUtils::getInstance()->setResourceRoot(oldRoot);
    if (!label->texture()) {
        GTEST_SKIP() << "no baked resources to take the font from";
    }
    const Size shortSize = label->contentSize();
    label->setString("Hello there");
    EXPECT_GT(label->contentSize().width, shortSize.width);
    label->setDimensions(60, 0);
    EXPECT_GE(label->lineCount(), 2) << "wrapped within the width";
    EXPECT_EQ(label->contentSize().width, 60);

    label->setTextColor(Color4B(255, 0, 0, 255));
    // With the anchor at its lower left corner and the position left alone, the label starts at
    // the corner of the window and lies inside it.
    label->setAnchorPoint(Vec2(0, 0));
    label->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    int red = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba p = at(*shot, x, y);
            // The condition counts as 1 or 0. Mostly red pixels with little green are glyphs,
            // since the window was cleared to black.
            red += p.r > 128 && p.g < 64;
        }
    }
    EXPECT_GT(red, 20) << "glyphs drawn in the text colour";
}

} // namespace
} // namespace qe::test
