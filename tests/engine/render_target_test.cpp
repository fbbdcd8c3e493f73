// Render targets, clips and saved pictures, read back from real GL.

#include "render_gl_context.h"

#include "render/ClippingNode.h"
#include "render/Image.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "render/Texture2D.h"
#include "render/TextureCache.h"

namespace qe::test {
namespace {

class TargetTest : public GLFileTest
{
protected:
    // A solid square sprite, anchored at its lower-left corner.
    Sprite* square(const std::string& name, int side, Color4B color, Vec2 at)
    {
        writeSolidPng(file(name), side, side, color);
        Sprite* sprite = Sprite::create(file(name));
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(at);
        return sprite;
    }

    // A 40x40 picture: opaque disc of radius 16 in the middle, transparent around it.
    std::string disc()
    {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const float dx = x + 0.5f - 20, dy = y + 0.5f - 20;
                const uint8_t a = dx * dx + dy * dy < 16 * 16 ? 255 : 0;
                pixels.insert(pixels.end(), {255, 255, 255, a});
            }
        }
        Ref<Image> image = create<Image>(40, 40, std::move(pixels));
        image->saveToFile(file("disc.png"));
        return file("disc.png");
    }
};

TEST_F(TargetTest, ImageAndSavedFileAreUprightWhileTheTextureIsNot)
{
    Ref<RenderTexture> target = RenderTexture::create(32, 32);
    ASSERT_TRUE(target);
    // Red in the top half (y up), drawn inside a parent that is moved away: the target ignores the parent.
    Ref<Node> parent = Node::create();
    parent->setPosition(500, 500);
    Sprite* top = square("red.png", 32, Color4B(255, 0, 0, 255), Vec2(0, 16));
    parent->addChild(top);
    target->beginWithClear(renderer(), 0, 0, 1, 1);
    target->visitNode(renderer(), top);
    target->end();

    Ref<Image> image = target->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(at(*image, 5, 3).r, 255) << "top rows red";
    EXPECT_EQ(at(*image, 5, 28).b, 255) << "bottom rows blue";

    ASSERT_TRUE(target->saveToFile(file("shot.png")));
    Ref<Image> saved = create<Image>();
    ASSERT_TRUE(saved->initWithFile(file("shot.png")));
    EXPECT_EQ(at(*saved, 5, 3).r, 255);
    ASSERT_TRUE(target->saveToFile(file("shot.jpg")));
    Ref<Image> jpeg = create<Image>();
    ASSERT_TRUE(jpeg->initWithFile(file("shot.jpg")));
    EXPECT_GT(at(*jpeg, 5, 3).r, 230) << "JPEG upright too";
    EXPECT_GT(at(*jpeg, 5, 28).b, 230);

    // Drawn as a plain texture the picture is upside down; the target's own sprite shows it upright.
    Ref<Sprite> plain = Sprite::createWithTexture(target->texture());
    plain->setAnchorPoint(Vec2(0, 0));
    plain->visit(renderer(), Mat4(1.0f), true);
    target->setAnchorPoint(Vec2(0, 0));
    target->setPosition(64, 0);
    target->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    EXPECT_EQ(atWorld(*shot, 5, 28).b, 255) << "plain texture: blue on top";
    EXPECT_EQ(atWorld(*shot, 69, 28).r, 255) << "target sprite: red on top";
}

TEST_F(TargetTest, SavedPicturesKeepStraightAlphaWithoutDarkFringe)
{
    // A half-transparent light picture drawn into a transparent target, saved and loaded again.
    Ref<RenderTexture> target = RenderTexture::create(16, 16);
    Sprite* soft = square("soft.png", 16, Color4B(200, 220, 240, 128), Vec2(0, 0));
    target->beginWithClear(renderer(), 0, 0, 0, 0);
    target->visitNode(renderer(), soft);
    target->end();
    ASSERT_TRUE(target->saveToFile(file("soft_saved.png")));
    Ref<Image> saved = create<Image>();
    ASSERT_TRUE(saved->initWithFile(file("soft_saved.png")));
    Rgba p = at(*saved, 8, 8);
    EXPECT_NEAR(p.a, 128, 1);
    EXPECT_NEAR(p.r, 200, 2) << "colour stays straight, not darkened by alpha";
    EXPECT_NEAR(p.b, 240, 2);

    // Loaded again and drawn over white, the edge shows no darker ring than the original.
    Texture2D* again = TextureCache::getInstance()->addImage(file("soft_saved.png"));
    ASSERT_TRUE(again);
    renderer().beginFrame(Color4F(1, 1, 1, 1));
    Ref<Sprite> sprite = Sprite::createWithTexture(again);
    sprite->setPosition(20, 20);
    sprite->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> shot = frame();
    Rgba over = atWorld(*shot, 20, 20);
    EXPECT_NEAR(over.r, (200 + 255) / 2, 3);
    EXPECT_NEAR(over.g, (220 + 255) / 2, 3);
}

TEST_F(TargetTest, ClipsByAlphaThresholdInvertedNestedAndInsideATarget)
{
    struct Case
    {
        const char* name;
        bool inverted;
        float threshold;
        bool centreShown, cornerShown;
    };
    const Case cases[] = {
        {"shape", false, 0.05f, true, false},
        {"inverted shape", true, 0.05f, false, true},
        {"whole quad without threshold", false, 1.0f, true, true},
    };
    const std::string discPath = disc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer().beginFrame(Color4F(0, 0, 0, 1));
        Ref<ClippingNode> clip = ClippingNode::create(Sprite::create(discPath));
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->setPosition(40, 40);
        clip->addChild(square("green.png", 40, Color4B(0, 255, 0, 255), Vec2(-20, -20)));
        clip->visit(renderer(), Mat4(1.0f), true);
        Ref<Image> shot = frame();
        EXPECT_EQ(atWorld(*shot, 40, 40).g == 255, c.centreShown);
        EXPECT_EQ(atWorld(*shot, 22, 22).g == 255, c.cornerShown);
    }

    // Nested: an inner clip keeps only its left half inside the outer disc.
    renderer().beginFrame(Color4F(0, 0, 0, 1));
    Ref<ClippingNode> outer = ClippingNode::create(Sprite::create(discPath));
    outer->setAlphaThreshold(0.05f);
    outer->setPosition(40, 40);
    Sprite* half = square("half.png", 20, Color4B(255, 255, 255, 255), Vec2(-20, -20));
    Ref<ClippingNode> inner = ClippingNode::create(half);
    inner->addChild(square("blue.png", 40, Color4B(0, 0, 255, 255), Vec2(-20, -20)));
    outer->addChild(inner);
    outer->visit(renderer(), Mat4(1.0f), true);
    Ref<Image> nested = frame();
    EXPECT_EQ(atWorld(*nested, 35, 35).b, 255) << "inside both";
    EXPECT_EQ(atWorld(*nested, 45, 45).b, 0) << "outside the inner clip";
    EXPECT_EQ(atWorld(*nested, 22, 22).b, 0) << "outside the outer disc";

    // Inside a render target, inverted (the way bites are cut out of food).
    Ref<RenderTexture> target = RenderTexture::create(80, 80);
    Ref<ClippingNode> bite = ClippingNode::create(Sprite::create(discPath));
    bite->setInverted(true);
    bite->setAlphaThreshold(0.05f);
    bite->setPosition(40, 40);
    bite->addChild(square("food.png", 40, Color4B(255, 0, 0, 255), Vec2(-20, -20)));
    target->beginWithClear(renderer(), 0, 0, 0, 0);
    target->visitNode(renderer(), bite);
    target->end();
    Ref<Image> image = target->newImage();
    EXPECT_EQ(at(*image, 40, 40).a, 0) << "bitten out";
    EXPECT_EQ(at(*image, 22, 22).r, 255) << "food left at the corner";
}

// Clips clear and fill only where their shapes reach: the frames below must come out as a full stencil clear per
// clip would draw them, in windows of any scale and with bars, and inside targets.
class ClipPixelsTest : public TargetTest
{
protected:
    struct Window
    {
        const char* name;
        int pixels, x, y;
    };
    static constexpr Window kWindows[] = {
        {"scaled up", 128, 0, 0}, {"between bars", 100, 14, 10}, {"small", 64, 30, 40}};
    static constexpr float kPoints = 64;

    // A square sprite of `side`, centred at `at`.
    Sprite* centred(const std::string& name, int side, Color4B color, Vec2 at, float rotation = 0)
    {
        Sprite* sprite = square(name, side, color, at);
        sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        sprite->setRotation(rotation);
        return sprite;
    }
    ClippingNode* clip(Node* shape, bool inverted, Node* content)
    {
        ClippingNode* node = ClippingNode::create(shape);
        node->setInverted(inverted);
        node->setAlphaThreshold(0.05f);
        node->addChild(content);
        return node;
    }
    Sprite* discAt(Vec2 at, float scale)
    {
        Sprite* shape = Sprite::create(discPath_);
        shape->setPosition(at);
        shape->setScale(scale);
        return shape;
    }
    Ref<Image> drawn(const std::vector<Ref<Node>>& nodes)
    {
        renderer().beginFrame(Color4F(0, 0, 0, 1));
        for (const Ref<Node>& node : nodes) {
            node->visit(renderer(), Mat4(1.0f), true);
        }
        return frame();
    }
    static int differing(const Image& a, const Image& b)
    {
        int count = 0;
        for (size_t i = 0; i < a.pixels().size(); i += 4) {
            count += !std::equal(a.pixels().begin() + i, a.pixels().begin() + i + 4, b.pixels().begin() + i);
        }
        return count;
    }
    static bool blank(const Image& image, size_t at)
    {
        return image.pixels()[at] + image.pixels()[at + 1] + image.pixels()[at + 2] == 0;
    }

    std::string discPath_ = disc();
};

TEST_F(ClipPixelsTest, ClipsOneAfterAnotherShowWhatEachShowsAlone)
{
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        renderer().setViewport(Size(kPoints, kPoints), window.pixels, window.pixels, window.x, window.y);
        const Color4B green(0, 255, 0, 255), blue(0, 0, 255, 255), red(255, 0, 0, 255), yellow(255, 255, 0, 255);
        // Each piece shows in a corner of its own, but the shapes overlap: a stencil bit left set by one would
        // let the next show where it must not.
        std::vector<Ref<Node>> pieces;
        pieces.emplace_back(clip(square("all.png", 64, Color4B(255, 255, 255, 255), Vec2(0, 0)), false,
                                 square("green.png", 8, green, Vec2(2, 2))));
        pieces.emplace_back(clip(discAt(Vec2(20, 5), 0.25f), false, square("blue.png", 64, blue, Vec2(0, 0))));
        pieces.emplace_back(clip(discAt(Vec2(32, 40), 1.2f), true, square("red.png", 12, red, Vec2(10, 28))));
        Node* bitten = clip(discAt(Vec2(48, 14), 0.3f), true, square("yellow.png", 64, yellow, Vec2(0, 0)));
        pieces.emplace_back(
            clip(centred("turned.png", 20, Color4B(255, 255, 255, 255), Vec2(48, 14), 30), false, bitten));

        Ref<Image> together = drawn(pieces);
        Ref<Image> expected = drawn({});
        for (const Ref<Node>& piece : pieces) {
            Ref<Image> alone = drawn({piece});
            EXPECT_GT(differing(*alone, *expected), 10) << "every piece shows";
            for (size_t i = 0; i < alone->pixels().size(); i += 4) {
                if (!blank(*alone, i)) {
                    std::copy_n(alone->pixels().begin() + i, 4, expected->pixels().begin() + i);
                }
            }
        }
        EXPECT_EQ(differing(*together, *expected), 0);
    }
}

TEST_F(ClipPixelsTest, APlainClipShowsExactlyTheFragmentsOfItsShape)
{
    // The shape drawn itself and a full cover seen through it as a clip: the same pixels, to the edge.
    const auto shape = [&] { return centred("shape.png", 30, Color4B(255, 255, 255, 255), Vec2(33.3f, 30.6f), 17); };
    const auto throughClip = [&] {
        ClippingNode* node = ClippingNode::create(shape());
        node->addChild(square("cover.png", 64, Color4B(255, 255, 255, 255), Vec2(0, 0)));
        return Ref<Node>(node);
    };
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        renderer().setViewport(Size(kPoints, kPoints), window.pixels, window.pixels, window.x, window.y);
        Ref<Image> plain = drawn({Ref<Node>(shape())});
        EXPECT_EQ(differing(*plain, *drawn({throughClip()})), 0);
    }

    // Inside a target that keeps what it had, whose stencil is not known to be clean.
    Ref<RenderTexture> target = RenderTexture::create(50, 40);
    const auto intoTarget = [&](Ref<Node> node, bool clear) {
        if (clear) {
            target->beginWithClear(renderer(), 0, 0, 0, 1);
        } else {
            target->begin(renderer());
        }
        target->visitNode(renderer(), node);
        target->end();
        return Ref<Image>(target->newImage());
    };
    Ref<Image> plain = intoTarget(Ref<Node>(shape()), true);
    intoTarget(clip(square("wide.png", 64, Color4B(0, 0, 0, 255), Vec2(0, 0)), false,
                    square("dark.png", 64, Color4B(0, 0, 0, 255), Vec2(0, 0))),
               true);
    EXPECT_EQ(differing(*plain, *intoTarget(throughClip(), false)), 0);
}

} // namespace

TEST_F(TargetTest, DrawnInTargetIsWhatItsGeometryCoversOrAllOfItOnceACommandRan)
{
    Renderer& r = renderer();
    r.beginFrame(Color4F(0, 0, 0, 1));
    r.pushTarget(0, 64, 64, Size(64, 64), Mat4(1.0f), Color4F(0, 0, 0, 0));
    EXPECT_EQ(r.drawnInTarget().size, Size(0, 0)) << "nothing queued";
    const Vertex quad[4] = {
        {{10, 20}, {0, 0}, {}}, {{30, 20}, {1, 0}, {}}, {{30, 25}, {1, 1}, {}}, {{10, 25}, {0, 1}, {}}};
    r.addQuad(nullptr, BlendFunc::alphaPremultiplied(), quad);
    EXPECT_EQ(r.drawnInTarget(), Rect(10, 20, 20, 5));
    r.pushTarget(0, 8, 8, Size(8, 8), Mat4(1.0f), Color4F(0, 0, 0, 0));
    r.addCommand([] {});
    EXPECT_EQ(r.drawnInTarget(), Rect(0, 0, 8, 8)) << "a command may draw anywhere";
    r.popTarget();
    EXPECT_EQ(r.drawnInTarget(), Rect(10, 20, 20, 5)) << "the inner target's drawing is not the outer's";
    r.popTarget();
    r.flush();
}

} // namespace qe::test
