// The sprinkle brush on real frames: a tap on its parent drops sprinkles onto the parent's opaque part.
#include "play/corn/CornPlay.h"

#include "AddSprinkle.h"

#include "render/Sprite.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace {

const std::string kFood = "stagedeck/PNG/cron/04/plate_cron.png";
const std::string kSprinkle = "stagedeck/PNG/dec/sprinkle/sprinkle0_1.png";
const qe::Vec2 kFoodAt{150, 300};

class SprinkleBrushTest : public CornPlay
{
protected:
    void SetUp() override
    {
        CornPlay::SetUp();
        steps(1);
    }
    // The food's lower left at kFoodAt, the brush on it with the tables filled unless `measure` is false.
    AddSprinkle* brushOn(const std::string& food, bool measure = true)
    {
        qe::Sprite* picture = qe::Sprite::create(food);
        picture->setAnchorPoint(qe::Vec2(0, 0));
        picture->setPosition(kFoodAt);
        qe::Director::getInstance()->runningScene()->addChild(picture, 100);
        AddSprinkle* brush = AddSprinkle::create();
        picture->addChild(brush);
        if (measure) {
            brush->caculatePos();
        }
        brush->setSprinklePath({kSprinkle});
        steps(1);
        return brush;
    }
    void tapFood(qe::Vec2 local)
    {
        tapAt(kFoodAt + local);
        seconds(1.5f);
    }
};

TEST_F(SprinkleBrushTest, ATapDropsAtMostNumSprinklesOntoTheFoodBelowTheFinger)
{
    AddSprinkle* brush = brushOn(kFood);
    ASSERT_EQ(brush->topTable().size(), 340u);
    tapFood(qe::Vec2(170, 250));
    ASSERT_GE(brush->childCount(), 1);
    EXPECT_LE(brush->childCount(), AddSprinkle::kDefaultNum);
    for (const auto& sprinkle : brush->children()) {
        float scale = sprinkle->scale();
        float step = (scale - brush->getMinScale()) / 0.1f;
        EXPECT_NEAR(step, std::round(step), 1e-3);
        EXPECT_GE(scale, brush->getMinScale() - 1e-4f);
        EXPECT_LE(scale, brush->getMaxScale() + 1e-4f);
        int x = int(sprinkle->positionX());
        EXPECT_LE(sprinkle->positionY(), 250);
        EXPECT_GE(sprinkle->positionY(), float(brush->bottomTable()[size_t(x)]));
        EXPECT_TRUE(sprinkle->isVisible());
    }
}

TEST_F(SprinkleBrushTest, AMaxScaleBelowTheMinGivesTheMin)
{
    AddSprinkle* brush = brushOn(kFood);
    brush->setMinScale(0.5f);
    brush->setMaxScale(0.3f);
    tapFood(qe::Vec2(170, 300));
    ASSERT_GE(brush->childCount(), 1);
    for (const auto& sprinkle : brush->children()) {
        EXPECT_FLOAT_EQ(sprinkle->scale(), 0.5f);
    }
}

// Without tables, or on food too narrow for the margins, a tap drops nothing, and reads no column outside them.
TEST_F(SprinkleBrushTest, NoTablesOrNarrowFoodDropNothing)
{
    AddSprinkle* unmeasured = brushOn(kFood, false);
    tapFood(qe::Vec2(10, 10));
    EXPECT_EQ(unmeasured->childCount(), 0);
    unmeasured->parent()->removeFromParent();
    // A kernel 20 points wide: fewer than 23 columns of food.
    AddSprinkle* narrow = brushOn("stagedeck/PNG/cron/02/pot_cron_boiling_02.png");
    ASSERT_EQ(narrow->topTable().size(), 30u);
    tapFood(qe::Vec2(15, 10));
    EXPECT_EQ(narrow->childCount(), 0);
}

TEST_F(SprinkleBrushTest, WithoutPathsOrBesideTheFoodATapIsNotTaken)
{
    AddSprinkle* brush = brushOn(kFood);
    tapFood(qe::Vec2(-40, 100));
    EXPECT_EQ(brush->childCount(), 0);
    brush->setSprinklePath({});
    tapFood(qe::Vec2(170, 250));
    EXPECT_EQ(brush->childCount(), 0);
}

} // namespace
