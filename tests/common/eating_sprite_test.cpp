#include "eating_fixture.h"

#include "eating/CheckEatPercent.h"
#include "eating/EatSprite.h"

#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "scene/Layer.h"

#include <numbers>

namespace {

class EatSpriteTest : public EatingTest
{
protected:
    void SetUp() override
    {
        EatingTest::SetUp();
        food = EatSprite::create();
        food->setCheckEnable(false);
        food->setBitePicture(bitePicture);
        food->setBiteSound("");
        qe::Sprite* picture = qe::Sprite::create(foodPicture);
        picture->setPosition(kFoodCentre);
        food->addSprite(picture);
        food->CloneSprite();
        scene->addChild(food);
        frames(1);
    }

    // A checker over the food, measuring every `interval` seconds at 600 x 600.
    CheckEatPercent* checker(float interval)
    {
        CheckEatPercent* check = CheckEatPercent::create();
        check->setCheckPercent(interval);
        check->setRenderSize({600, 600});
        check->addCheckNode(food);
        check->percentCallback = [this](float share) { reports.push_back(share); };
        scene->addComponent(check);
        return check;
    }

    // The share one bite takes away: the hole of the smaller bite (its ring shows the darker copy).
    static double oneBite()
    {
        const double r = kBiteRadius * 0.85;
        return std::numbers::pi * r * r / (kFoodSide * kFoodSide);
    }

    qe::Ref<EatSprite> food;
    std::vector<float> reports;
};

TEST_F(EatSpriteTest, ABiteBegunOnTheFoodCutsItWhereTheTouchEnds)
{
    bite({50, 50}, kFoodCentre); // begun beside the food
    EXPECT_EQ(food->getMaksLayer()->childCount(), 0);

    const qe::Vec2 end = kFoodCentre + qe::Vec2(40, 40);
    bite(kFoodCentre, end);
    ASSERT_EQ(food->getMaksLayer()->childCount(), 1);
    ASSERT_EQ(food->getDownMaskLayer()->childCount(), 1);
    qe::Ref<qe::Image> shot = screen();
    EXPECT_EQ(at(*shot, end), (qe::Color3B{0, 0, 0}));                       // eaten through
    EXPECT_EQ(at(*shot, end + qe::Vec2(28, 0)), (qe::Color3B{160, 80, 40})); // the darker rim
    EXPECT_EQ(at(*shot, end + qe::Vec2(-35, 0)), kFood);                     // untouched
    EXPECT_EQ(at(*shot, kFoodCentre), kFood);                                // where it began
}

TEST_F(EatSpriteTest, TheShareIsZeroUntilMeasuredTwiceThenGrowsWithEachNewBite)
{
    CheckEatPercent* check = checker(0.5f);
    EXPECT_EQ(food->getEatPercentage(), 0);
    seconds(0.5f); // the baseline
    EXPECT_TRUE(reports.empty());
    seconds(0.5f);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], 0);

    bite(kFoodCentre, kFoodCentre);
    seconds(0.5f);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[1], oneBite(), 0.005);
    bite(kFoodCentre, kFoodCentre); // the same place again takes nothing more
    seconds(0.5f);
    EXPECT_FLOAT_EQ(reports[2], reports[1]);
    bite(kFoodCentre, kFoodCentre + qe::Vec2(-60, 60));
    seconds(0.5f);
    EXPECT_NEAR(reports[3], 2 * oneBite(), 0.01);

    // Off stops the reports; on again keeps the baseline; a reset takes a new one.
    check->setEnabled(false);
    seconds(1.0f);
    EXPECT_EQ(reports.size(), 4u);
    check->setEnabled(true);
    seconds(0.5f);
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_FLOAT_EQ(reports[4], reports[3]);
    check->reset();
    seconds(1.0f);
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_EQ(reports[5], 0);
}

TEST_F(EatSpriteTest, TheSpriteMeasuresItselfEveryTwoSecondsWhenAsked)
{
    food->removeFromParent();
    food->setCheckEnable(true);
    std::vector<float> own;
    food->eatCallback = [&](float share) { own.push_back(share); };
    scene->addChild(food);
    frames(1);
    bite(kFoodCentre, kFoodCentre);
    seconds(2.0f); // the baseline, with the bite
    EXPECT_EQ(food->getEatPercentage(), 0);
    bite(kFoodCentre, kFoodCentre + qe::Vec2(50, -50));
    seconds(2.0f);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_NEAR(own[0], food->getEatPercentage(), 1e-6);
    EXPECT_GT(own[0], 0.5 * oneBite());

    food->reset();
    EXPECT_EQ(food->getMaksLayer()->childCount(), 0);
    EXPECT_EQ(food->getEatPercentage(), 0);
}

TEST_F(EatSpriteTest, AReportMayDropItsOwnCallback)
{
    CheckEatPercent* check = checker(0.5f);
    std::vector<float> heard;
    check->percentCallback = [check, &heard, keep = std::vector<float>(64, 1.0f)](float share) {
        check->percentCallback = nullptr; // as the eating screen does once the meal is over
        heard.push_back(share + keep.back() - 1.0f);
    };
    seconds(1.5f);
    EXPECT_EQ(heard, std::vector<float>{0});
}

TEST_F(EatSpriteTest, EatingByItselfTakesSixBitesHalfASecondApart)
{
    food->autoEatSelf();
    seconds(1.1f);
    EXPECT_EQ(food->getMaksLayer()->childCount(), 3);
    seconds(1.5f);
    EXPECT_EQ(food->getMaksLayer()->childCount(), 6);
    EXPECT_EQ(food->getDownMaskLayer()->childCount(), 6);
}

TEST_F(EatSpriteTest, TheCheckedListIgnoresIndexesOutsideIt)
{
    CheckEatPercent* check = checker(0.5f);
    check->addCheckNode(nullptr);
    check->deletNode(-1);
    check->deletNode(1);
    seconds(1.0f);
    EXPECT_EQ(reports.size(), 1u);
    check->deletNode(0);
    seconds(1.0f);
    EXPECT_EQ(reports.size(), 1u); // nothing left to measure
}

TEST_F(EatSpriteTest, FoodThatGoesAwayInMidBiteOrMidMeasureLeavesNothingBehind)
{
    checker(0.5f);
    input().touchDown(1, kFoodCentre);
    frames(1);
    food->removeFromParent();
    food = nullptr;
    input().touchUp(1, kFoodCentre);
    seconds(1.0f);
    director->replaceScene(qe::Scene::create()); // the checker's owner goes too
    scene = nullptr;
    seconds(1.0f);
    SUCCEED();
}

// The count reads back only what the nodes drew, as GL holds it; it must match counting the whole upright,
// straight-alpha picture of the same drawing, also where alpha fades through the threshold and spills off the target.
TEST_F(EatSpriteTest, TheCountOfWhatWasDrawnMatchesTheCountOfTheWholePicture)
{
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 256; ++x) {
            const uint8_t dark = uint8_t(y % 4); // pure black every fourth row
            pixels.insert(pixels.end(), {dark, uint8_t(y < 32 ? 0 : 200), 0, uint8_t(x)});
        }
    }
    const std::string stripFile = (folder / "strip.png").string();
    ASSERT_TRUE(qe::create<qe::Image>(256, 64, std::move(pixels))->saveToFile(stripFile));
    qe::Ref<qe::Sprite> strip = qe::Sprite::create(stripFile);
    ASSERT_NE(strip, nullptr);
    strip->setPosition({560, 120}); // half off the right edge
    strip->setRotation(10);
    bite(kFoodCentre, kFoodCentre + qe::Vec2(30, -20));
    bite(kFoodCentre, kFoodCentre + qe::Vec2(-70, 90)); // over the food's corner

    const std::vector<qe::Node*> nodes{food.get(), strip.get()};
    PixelCounter counter;
    const std::optional<uint64_t> counted = counter.renderAndCount(nodes, {600, 600});
    qe::Ref<qe::RenderTexture> whole = qe::RenderTexture::create(600, 600);
    whole->beginWithClear(*director->renderer(), 0, 0, 0, 0);
    for (qe::Node* node : nodes) {
        whole->visitNode(*director->renderer(), node);
    }
    whole->end();
    qe::Ref<qe::Image> picture(whole->newImage());
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(*counted, countVisiblePixels(*picture));
    EXPECT_GT(*counted, 30000u);
    EXPECT_EQ(counter.renderAndCount({}, {600, 600}), 0u); // nothing drawn, nothing counted
}

TEST(VisiblePixelsTest, OnlyPixelsAboveAlphaTenThatAreNotBlackCount)
{
    struct Case
    {
        uint8_t r, g, b, a;
        uint64_t counted;
    };
    const Case cases[] = {
        {255, 255, 255, 255, 1}, {1, 0, 0, 11, 1}, {255, 0, 0, 10, 0}, {0, 0, 0, 255, 0}, {0, 0, 9, 255, 1}};
    for (const Case& c : cases) {
        qe::Ref<qe::Image> image = qe::create<qe::Image>(1, 1, std::vector<uint8_t>{c.r, c.g, c.b, c.a});
        EXPECT_EQ(EatSprite::calcute(*image), c.counted) << int(c.r) << "," << int(c.a);
        EXPECT_EQ(CheckEatPercent::calcute(*image), c.counted);
    }
    EXPECT_EQ(EatSprite::calcute(*qe::create<qe::Image>()), 0u);
    qe::AutoreleasePool::drain();
}

} // namespace
