// Sprites drawn through real GL and read back.

#include "render_gl_context.h"

#include "core/Log.h"
#include "render/PixelOps.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"
#include "storage/FileUtils.h"

#include <string>
#include <vector>

namespace qe::test {
namespace {

// Writes small PNGs, loads them through the texture and frame caches, and checks the sprites made
// from them by pixels read back, reported sizes, pointer identity and texture byte totals. The
// caches, the log sink and the missing-file listener are shared beyond a single test. Tests that
// install a sink or listener therefore set it back to null before their captured locals go away.
// The last test needs no GL fixture, because it checks the pixel reduction on plain byte arrays.
class SpriteTest : public GLFileTest
{
protected:
    // A picture whose left half is red and right half green, top row blue.
    std::string twoColourPicture()
    {
        const int w = 20, h = 10;
        std::vector<uint8_t> pixels;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The row is tested before the column, so blue replaces both colours along the
                // whole of row 0.
                Color4B c = y == 0      ? Color4B(0, 0, 255, 255)
                            : x < w / 2 ? Color4B(255, 0, 0, 255)
                                        : Color4B(0, 255, 0, 255);
                pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
            }
        }
        Ref<Image> image = create<Image>(w, h, std::move(pixels));
        std::string path = file("two.png");
        // An ASSERT macro returns without a value on failure and so cannot be used in a function
        // that returns a string.
        EXPECT_TRUE(image->saveToFile(path));
        return path;
    }
};

TEST_F(SpriteTest, DrawsItsPictureAroundItsAnchorWithYUp)
{
    Ref<Sprite> sprite = Sprite::create(twoColourPicture());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0.5f));
    sprite->setPosition(40, 30);
    sprite->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    // The box spans x 30..50 and y 25..35 in world points, y up: the picture's top row (blue) is at the top.
    EXPECT_EQ(atWorld(*shot, 34, 34).b, 255);
    EXPECT_EQ(atWorld(*shot, 34, 28).r, 255);
    EXPECT_EQ(atWorld(*shot, 46, 28).g, 255);
    EXPECT_EQ(atWorld(*shot, 28, 28).r, 0) << "nothing left of the box";
    EXPECT_EQ(atWorld(*shot, 40, 37).b, 0) << "nothing above the box";
}

TEST_F(SpriteTest, FlipsTintsAndFadesPerVertex)
{
    Ref<Sprite> sprite = Sprite::create(twoColourPicture());
    sprite->setPosition(40, 30);
    sprite->setFlippedX(true);
    sprite->setOpacity(128);
    // The sprite has no parent, so the test hands down the opacity itself. At 255 the sprite's own
    // 128 is what remains.
    sprite->updateDisplayedOpacity(255);
    sprite->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    // This point is 4 points in from the left edge at x 30. Mirrored, it shows a column near 15 of
    // 20, which is in the green half.
    Rgba left = atWorld(*shot, 34, 28);
    EXPECT_EQ(left.r, 0);
    EXPECT_NEAR(left.g, 128, 2) << "green comes to the left, at half strength over black";
}

TEST_F(SpriteTest, ARectangleBeyondThePictureShowsNoNeighbour)
{
    // Two small pictures land side by side in one shared page.
    writeSolidPng(file("a.png"), 8, 8, Color4B(255, 0, 0, 255));
    writeSolidPng(file("b.png"), 8, 8, Color4B(0, 255, 0, 255));
    Texture2D* a = TextureCache::getInstance()->addImage(file("a.png"));
    Texture2D* b = TextureCache::getInstance()->addImage(file("b.png"));
    ASSERT_TRUE(a && b);
    // Sharing one GL texture is the precondition: with separate textures, reading past the edge of
    // the first picture could never reach the second one's green.
    ASSERT_EQ(a->glName(), b->glName());
    // The rectangle is 16 wide over a picture 8 wide, so everything from x 18 in the world on lies
    // beyond the picture.
    Ref<Sprite> sprite = Sprite::createWithTexture(a, Rect(0, 0, 16, 8));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 10);
    sprite->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    EXPECT_EQ(atWorld(*shot, 13, 13).r, 255);
    // Sampling starts one point past the picture's edge at x 18 and runs to x 25, the last point
    // before a 16-wide box would end.
    for (int x = 19; x < 26; ++x) {
        EXPECT_EQ(atWorld(*shot, x, 13).g, 0) << "x " << x;
    }
}

TEST_F(SpriteTest, AMissingPictureLogsOnceAndGivesNoSprite)
{
    std::vector<std::string> lines, missing;
    // The string_view does not own its text, so each line is copied into a string before it is
    // kept.
    setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    FileUtils::getInstance()->setMissingListener([&](const std::string& name) { missing.push_back(name); });
    Ref<Sprite> none = Sprite::create("no/such/picture.png");
    EXPECT_FALSE(none);
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(missing, std::vector<std::string>{"no/such/picture.png"});

    Ref<Sprite> sprite = Sprite::create(twoColourPicture());
    // Emptying the list makes the next count cover the failed setTexture alone.
    lines.clear();
    // A failed change returns false and leaves the sprite as it was: the checks below still find
    // the old path and the old 20x10 size.
    EXPECT_FALSE(sprite->setTexture(std::string("no/such/picture.png")));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(sprite->picturePath(), file("two.png"));
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    // Both lambdas capture locals by reference, so they must be uninstalled before this function
    // returns.
    setLogSink(nullptr);
    FileUtils::getInstance()->setMissingListener(nullptr);
}

TEST_F(SpriteTest, TakesTheSizeOfANewPictureAndFramesByPath)
{
    writeSolidPng(file("big.png"), 30, 12, Color4B(0, 0, 255, 255));
    Ref<Sprite> sprite = Sprite::create(twoColourPicture());
    // The frame has to be in the cache before it is asked for by name, and its name is the
    // picture's path.
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addPicture(file("big.png")));
    sprite->setSpriteFrame(file("big.png"));
    EXPECT_EQ(sprite->contentSize(), Size(30, 12));
    Ref<Sprite> fromFrame = Sprite::createWithSpriteFrameName(file("big.png"));
    ASSERT_TRUE(fromFrame);
    EXPECT_EQ(fromFrame->picturePath(), file("big.png"));
    // The frame cache is shared, so the entry is taken out rather than left for later tests.
    SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(SpriteTest, PicturesDecodedAheadAreTheSameWhenAskedFor)
{
    writeSolidPng(file("ahead.png"), 40, 300, Color4B(0, 0, 255, 255));
    std::vector<std::string> missing;
    FileUtils::getInstance()->setMissingListener([&](const std::string& name) { missing.push_back(name); });
    // One path exists and one does not; the listener must stay silent even for the absent one.
    TextureCache::getInstance()->preload({file("ahead.png"), "not/there.png"});
    EXPECT_TRUE(missing.empty()) << "decoding ahead reports nothing";
    // The preloaded picture must match an ordinary load: full size, its own path, and opaque
    // because every pixel has alpha 255.
    Texture2D* texture = TextureCache::getInstance()->addImage(file("ahead.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->contentSize(), Size(40, 300));
    EXPECT_TRUE(texture->isOpaque());
    EXPECT_EQ(texture->path(), file("ahead.png"));
    EXPECT_EQ(TextureCache::getInstance()->addImage(file("ahead.png")), texture);
    FileUtils::getInstance()->setMissingListener(nullptr);
}

TEST_F(SpriteTest, RemovingAKeyLetsARewrittenFileLoadAnew)
{
    writeSolidPng(file("kept.png"), 8, 8, Color4B(255, 0, 0, 255));
    // The Ref keeps the old 8x8 texture alive after its key is removed, so the later load must
    // give the new picture while the old one still exists.
    Ref<Texture2D> first = TextureCache::getInstance()->addImage(file("kept.png"));
    writeSolidPng(file("kept.png"), 10, 10, Color4B(0, 255, 0, 255));
    EXPECT_EQ(TextureCache::getInstance()->addImage(file("kept.png")), first.get()) << "cached until removed";
    TextureCache::getInstance()->removeTextureForKey(file("kept.png"));
    Texture2D* second = TextureCache::getInstance()->addImage(file("kept.png"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->contentSize(), Size(10, 10));

    const int64_t before = Texture2D::totalBytes();
    writeSolidPng(file("big.png"), 300, 300, Color4B(0, 0, 255, 255));
    TextureCache::getInstance()->addImage(file("big.png"));
    // Four bytes per texel make 300 * 300 * 4 = 360000 bytes, with no padding counted.
    EXPECT_EQ(Texture2D::totalBytes(), before + 300 * 300 * 4);
    // References waiting in the autorelease pool still count as use, so they are released before
    // the cache looks for unused textures. The plain pointer `second` must not be used after this.
    AutoreleasePool::drain();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(Texture2D::totalBytes(), before);
}

TEST_F(SpriteTest, AReducedTwinHoldsFewerTexelsAndShowsThePictureAsItWas)
{
    // Left half red, right half green.
    const int w = 400, h = 200;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = x < w / 2 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
            pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    ASSERT_TRUE(create<Image>(w, h, std::move(pixels))->saveToFile(file("wide.png")));
    TextureCache* cache = TextureCache::getInstance();
    // The scale here has to equal the one passed to addImage below, since twins of different
    // scales are separate textures.
    cache->preload({file("wide.png")}, 0.25f);
    Texture2D* twin = cache->addImage(file("wide.png"), 0.25f);
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->contentSize(), Size(400, 200)) << "measured as the picture";
    EXPECT_EQ(twin->path(), file("wide.png"));
    EXPECT_EQ(cache->addImage(file("wide.png"), 0.25f), twin) << "the twin decoded ahead is the one kept";
    Texture2D* full = cache->addImage(file("wide.png"));
    EXPECT_NE(full, twin);
    EXPECT_EQ(full->contentSize(), Size(400, 200));

    Ref<Sprite> sprite = Sprite::createWithTexture(twin);
    // The twin still measures 400x200, so this scale draws it 100x50 points around (64, 64). The
    // side samples lie 34 points from the colour seam, clear of any blending there.
    sprite->setScale(0.25f);
    sprite->setPosition(64, 64);
    sprite->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    // The sprite spans x 14..114 and y 39..89.
    const Rgba left = atWorld(*shot, 30, 64), right = atWorld(*shot, 98, 64), above = atWorld(*shot, 64, 95);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(right.g, 255);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(above.r + above.g, 0) << "nothing above the picture";

    // Removing the path once drops both the full picture and its reduced twin.
    cache->removeTextureForKey(file("wide.png"));
    EXPECT_EQ(cache->textureForKey(file("wide.png")), nullptr);
    // While the old twin is held its address cannot be reused, so a different pointer proves that
    // a new texture was made.
    Ref<Texture2D> kept = twin;
    EXPECT_NE(cache->addImage(file("wide.png"), 0.25f), twin) << "the twin goes with its file's key";
}

TEST(PixelReduction, AveragesTheAreaEachPixelCoversWeightedByAlpha)
{
    // Opaque red beside transparent black: half as opaque, no darker; three columns into two share the middle.
    const std::vector<uint8_t> redAndClear{255, 0, 0, 255, 0, 0, 0, 0};
    // Alpha is (255 + 0) / 2, rounded up to 128. Red is weighted by alpha, (255 * 255 + 0 * 0) /
    // 255 = 255, so the clear pixel does not darken it.
    EXPECT_EQ(reduce(redAndClear, 2, 1, 1, 1), (std::vector<uint8_t>{255, 0, 0, 128}));
    const std::vector<uint8_t> three{0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255};
    // Each output pixel covers 1.5 inputs: (0 + 90 * 0.5) / 1.5 = 30 on the left and (90 * 0.5 +
    // 180) / 1.5 = 150 on the right.
    EXPECT_EQ(reduce(three, 3, 1, 2, 1), (std::vector<uint8_t>{30, 30, 30, 255, 150, 150, 150, 255}));
}

} // namespace
} // namespace qe::test
