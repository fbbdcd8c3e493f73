// Nugget step 5 by touch, in its physics scene: the pieces tipped into the batter and stirred about by the spoon,
// scooped, tipped onto the crumb tray, each rubbed in the crumbs, and collected, on through the interlude to
// frying. However wildly the spoon or a piece is swept, every piece stays in the bowl or on the tray.
#include "play/nugget/FryPlay.h"

#include "KeepInside.h"
#include "MakeNugStep5Layer.h"

#include "helpers/PlinthHelper.h"

#include <fmt/format.h>

namespace {

using fry::kStirring;

class FryStep5Test : public FryPlay
{
protected:
    void SetUp() override
    {
        FryPlay::SetUp();
        send("open MakeNugStep5Layer");
        seconds(2.4f);
    }
    MakeNugStep5Layer* step() const { return running<MakeNugStep5Layer>(); }

    void tipIntoBowl()
    {
        tapAt(at("sifter"));
        seconds(2.2f + 1.4f);
    }
    // Every piece's middle inside the wall of `wall`, whose outline is `outline`.
    void expectInside(const std::string& format, const std::string& wall, const std::vector<qe::Vec2>& outline)
    {
        qe::Vec2 origin = at(wall);
        for (int i = 0; i < MakeNugStep5Layer::kPieces; ++i) {
            std::string name = fmt::format(fmt::runtime(format), i);
            EXPECT_TRUE(KeepInside::contains(outline, at(name) - origin))
                << name << " at " << at(name).x << ", " << at(name).y;
        }
    }
    void stirUntilBattered()
    {
        for (int stroke = 0; stroke < 8 && step()->batter() != -1; ++stroke) {
            stir(middle("spoon"), kStirring, 80, 2.0f, stroke == 1 ? "step5-stirring" : "");
        }
    }
    // Battered, scooped and tipped onto the tray, with the pictures of those beats.
    void toTheTray()
    {
        tipIntoBowl();
        look("step5-in-the-batter");
        stirUntilBattered();
        EXPECT_EQ(step()->batter(), -1);
        expectInside("bowl_c_{}", "bowl", MakeNugStep5Layer::bowlWall);
        seconds(2.2f);
        look("step5-basket-back");
        drag(at("sifter"), at("bowl"), 20);
        seconds(1.2f);
        look("step5-scooped");
        seconds(1.6f);
        drag(at("sifter"), at("salve"), 20);
        seconds(0.7f);
        look("step5-tipping-onto-the-tray");
        seconds(1.8f);
        look("step5-on-the-tray");
    }
    void rubPiece(int i)
    {
        std::string name = fmt::format("chicken_{}_0", i);
        qe::Vec2 p = at(name);
        down(p);
        steps(1);
        circle(p, 25, 2.3f, i == 2 ? "step5-rubbing" : "");
        up(p);
        steps(1);
    }
};

TEST_F(FryStep5Test, BatteredCrumbedAndCollectedGoesOnToFrying)
{
    look("step5-entered");
    toTheTray();
    for (int i = 0; i < MakeNugStep5Layer::kPieces; ++i) {
        rubPiece(i);
    }
    EXPECT_EQ(step()->crumbed(), MakeNugStep5Layer::kPieces);
    expectInside("chicken_{}_0", "salve", MakeNugStep5Layer::trayWall);
    look("step5-crumbed");
    seconds(1.2f);
    drag(at("sifter"), at("salve"), 20);
    seconds(1.0f);
    look("step5-collecting");
    EXPECT_TRUE(reach("MakeNugStep6Layer", 900));
    EXPECT_TRUE(saw("screen MakeNugStep6Layer fade 0.8 255,255,255"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

// The spoon swept past every edge many times a second pushes the pieces hard, yet none leaves the bowl for good.
TEST_F(FryStep5Test, NoPieceLeavesTheBowlHoweverWildlyTheSpoonMoves)
{
    tipIntoBowl();
    down(middle("spoon"));
    steps(1);
    flail(240);
    look("step5-spoon-flailed");
    up(kStirring);
    seconds(0.5f);
    expectInside("bowl_c_{}", "bowl", MakeNugStep5Layer::bowlWall);
    for (int i = 0; i < MakeNugStep5Layer::kPieces; ++i) {
        EXPECT_TRUE(shown(fmt::format("bowl_c_{}", i)));
    }
}

// The hint points the basket at the bowl while its drop counts on the hidden tray's box, where the middle of the
// basket's picture lies: the box covers the bowl, and the scoop over the bowl, so a drop on the bowl's rim scoops
// the pieces and only one beside the bowl springs back.
TEST_F(FryStep5Test, TheBasketScoopsWhereverItIsDroppedOnTheBowl)
{
    struct Drop
    {
        const char* where;
        qe::Vec2 fromBowl;
        bool byMiddle;
        bool scoops;
    };
    const Drop drops[] = {
        {"its middle over the bowl's top rim", {0, 185}, true, true},
        {"its middle over the bowl's right rim", {185, 0}, true, true},
        {"its scoop over the bowl's top rim", {0, 185}, false, true},
        {"its scoop over the bowl's right rim", {185, 0}, false, true},
        {"its middle above and right of the bowl", {230, 230}, true, false},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(d.where);
        send("open MakeNugStep5Layer");
        seconds(2.4f);
        tipIntoBowl();
        stirUntilBattered();
        seconds(2.2f);
        qe::Vec2 bowl = at("bowl");
        qe::Vec2 grip = d.byMiddle ? middle("sifter") : at("sifter");
        drag(grip, bowl + d.fromBowl, 20);
        seconds(2.0f);
        EXPECT_EQ(at("bowl").x > bowl.x + 500, d.scoops);
        EXPECT_EQ(shown("chicken_0"), d.scoops);
    }
}

// A piece swept wildly past every edge pushes the others about, yet none leaves the tray.
TEST_F(FryStep5Test, NoPieceLeavesTheTrayHoweverWildlyAPieceIsSwept)
{
    toTheTray();
    down(at("chicken_4_0"));
    steps(1);
    flail(180);
    look("step5-piece-flailed");
    up(at("chicken_4_0"));
    seconds(0.5f);
    expectInside("chicken_{}_0", "salve", MakeNugStep5Layer::trayWall);
}

// A piece that got through the wall all the same is set back inside it, at rest, and moves with the others again.
TEST_F(FryStep5Test, APieceThroughTheWallIsSetBackInside)
{
    tipIntoBowl();
    qe::Node* piece = PlinthHelper::findNode_if(step(), [](qe::Node* n) { return n->name() == "bowl_c_2"; });
    ASSERT_NE(piece, nullptr);
    piece->setPosition(piece->position() + qe::Vec2(0, 400));
    steps(3);
    EXPECT_EQ(step()->bowlKeeper().returns(), 1);
    expectInside("bowl_c_{}", "bowl", MakeNugStep5Layer::bowlWall);
    stir(middle("spoon"), kStirring, 80, 1.0f);
    expectInside("bowl_c_{}", "bowl", MakeNugStep5Layer::bowlWall);
    EXPECT_EQ(step()->bowlKeeper().returns(), 1);
}

// Holding the spoon still, or lifting it, keeps the coat where it is; the next stroke goes on from there.
TEST_F(FryStep5Test, TheCoatGrowsOnlyWhileTheSpoonMoves)
{
    tipIntoBowl();
    down(middle("spoon"));
    steps(1);
    circle(kStirring, 80, 1.0f);
    int coat = step()->batter();
    EXPECT_GT(coat, 30);
    rest();
    seconds(1.0f);
    int held = step()->batter();
    EXPECT_LT(held - coat, 25);
    seconds(1.0f);
    EXPECT_EQ(step()->batter(), held);
    up(kStirring);
    steps(1);
    stir(middle("spoon"), kStirring, 80, 1.0f);
    EXPECT_GT(step()->batter(), held + 30);
}

// The basket slid sideways at its own height crumbs the pieces it holds, a little each tick while it moves.
TEST_F(FryStep5Test, TheSlidingBasketCrumbsWhatItHolds)
{
    step()->moveCompoent();
    qe::Node* piece = PlinthHelper::findNode_if(step(), [](qe::Node* n) { return n->name() == "chicken_3"; });
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->getChildByTag(100), nullptr);
    EXPECT_EQ(piece->getChildByTag(100)->opacity(), 0);
    qe::Vec2 basket = at("sifter");
    down(basket);
    steps(1);
    for (int i = 0; i < 60; ++i) {
        move(basket + qe::Vec2(float(i % 20) * 8 - 80, float(i % 7) * 10));
        steps(1);
        EXPECT_NEAR(at("sifter").y, basket.y, 0.01f);
    }
    int coat = piece->getChildByTag(100)->opacity();
    EXPECT_GE(coat, 40);
    rest();
    seconds(1.0f);
    EXPECT_LE(piece->getChildByTag(100)->opacity(), coat + 25);
    up(basket);
    steps(1);
}

} // namespace
