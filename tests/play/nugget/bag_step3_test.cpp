// Nugget step 3: a tap tips the bowl and the pieces jump into the bag, the zip is pulled, and the pieces rattle
// about inside their boxes, by dragging or by shaking, until they are floured in two stages.
#include "play/nugget/BagPlay.h"

#include "MakeNugStep3Layer.h"

#include <fmt/format.h>

namespace {

class BagStep3Test : public BagPlay
{
protected:
    void SetUp() override
    {
        BagPlay::SetUp();
        send("open MakeNugStep3Layer");
        seconds(3.0f);
    }
    MakeNugStep3Layer* step() const { return running<MakeNugStep3Layer>(); }
    static std::string piece(int i) { return fmt::format("chicken{}", i); }

    // The pieces jump in; the zip is pulled as soon as the eighth has landed, with the ninth still in the air.
    void fillAndZip()
    {
        ASSERT_TRUE(shown("bowl"));
        look("bag3-bowl-in");
        tap("bowl");
        EXPECT_FALSE(node("bowl")["components"][0]["enabled"].GetBool()) << "the first tap tips the bowl";
        tap("bowl");
        seconds(1.0f);
        look("bag3-pieces-jumping");
        seconds(1.15f);
        ASSERT_TRUE(shown("arrows"));
        zip();
        seconds(0.2f);
        EXPECT_EQ(opacity(piece(8)), 255) << "the ninth piece landed once";
        look("bag3-zipped");
        seconds(1.6f);
    }

    // Every piece keeps to its own box, the boxes shrinking by 20 a side from piece to piece.
    bool piecesInTheirBoxes()
    {
        for (int i = 0; i < MakeNugStep3Layer::kPieces; ++i) {
            qe::Vec2 p = position(piece(i));
            float k = MakeNugStep3Layer::kBoxInset + MakeNugStep3Layer::kBoxStep * float(i);
            float right = std::max(MakeNugStep3Layer::kBoxRight - k, k + MakeNugStep3Layer::kBoxLeft);
            if (p.x < k + MakeNugStep3Layer::kBoxLeft - 0.01f || p.x > right + 0.01f || p.y < k - 0.01f ||
                p.y > MakeNugStep3Layer::kBoxTop - k + 0.01f) {
                ADD_FAILURE() << "piece " << i << " at " << p.x << ", " << p.y;
                return false;
            }
        }
        return true;
    }
    void expectCoating(const std::string& suffix)
    {
        for (int i = 0; i < MakeNugStep3Layer::kPieces; ++i) {
            std::string path = picture(piece(i));
            EXPECT_TRUE(path.ends_with(fmt::format("PNG/Chicken_Nuggets/9-10/chicken{}{}.png", i, suffix))) << path;
        }
    }
};

TEST_F(BagStep3Test, DraggingCoatsThePiecesInTwoStagesAndLeadsToTheEggWash)
{
    fillAndZip();
    bool inBoxes = true;
    bool ninthStill = true;
    sway(100, [&](int moves) {
        inBoxes = inBoxes && piecesInTheirBoxes();
        ninthStill = ninthStill && position(piece(8)).x == 261;
        if (moves == 50) {
            EXPECT_TRUE(shown("baggas"));
            look("bag3-dragging");
        }
    });
    EXPECT_FALSE(shown("baggas"));
    seconds(0.6f);
    for (int i = 0; i < MakeNugStep3Layer::kPieces; ++i) {
        EXPECT_EQ(position(piece(i)), step()->restingPlaces()[size_t(i)]) << "piece " << i << " is back in its place";
    }
    look("bag3-pieces-back");
    sway(100, [&](int) { inBoxes = inBoxes && piecesInTheirBoxes(); });
    expectCoating("_1");
    look("bag3-stage1");
    // A drag that starts while the pieces glide home lets the glide carry them on past the box for a moment.
    seconds(0.6f);
    sway(99, [&](int) { inBoxes = inBoxes && piecesInTheirBoxes(); });
    EXPECT_TRUE(inBoxes);
    EXPECT_TRUE(ninthStill);
    expectCoating("_1");
    sway(1, {}, false);
    expectCoating("_ok");
    seconds(0.6f);
    look("bag3-coated");
    ASSERT_TRUE(reach("MakeNugStep4Layer", 400));
    EXPECT_TRUE(saw("screen MakeNugStep4Layer fade 0.8 255,255,255"));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

TEST_F(BagStep3Test, TheSliderPulledBackStopsAtTheStartWithTheZipOpenAgain)
{
    tap("bowl");
    seconds(2.4f);
    ASSERT_TRUE(shown("arrows"));
    qe::Vec2 from = at("bag_btn");
    drag(from, from + qe::Vec2(150, 0), 15);
    EXPECT_GT(position("bag_btn").x, ZipBagLayer::kZipStart + 150);
    drag(at("bag_btn"), from - qe::Vec2(100, 0), 25, "bag3-zip-pulled-back");
    EXPECT_FLOAT_EQ(position("bag_btn").x, ZipBagLayer::kZipStart);
    // Where the scene file puts them, but for the two parts that stand 50 further from the first move on.
    EXPECT_FLOAT_EQ(position("bag_down").x, -472);
    EXPECT_FLOAT_EQ(position("bag_close").x, -472);
    EXPECT_FLOAT_EQ(position("bag_up").x, -522 + ZipBagLayer::kZipOffset);
    EXPECT_FLOAT_EQ(position("bag_open1").x, 790);
    EXPECT_FLOAT_EQ(position("bag_open2").x, 796 - ZipBagLayer::kZipOffset);
    EXPECT_FLOAT_EQ(rotation("bag_open2"), 0);
    seconds(1.5f);
    EXPECT_FALSE(shown("shake")) << "the mixing waits for the zip to close";
}

TEST_F(BagStep3Test, ShakingCoatsAtSeventyAndWinsAtAHundredAndFifty)
{
    fillAndZip();
    shake(1);
    bool inBoxes = true;
    bool bagInBox = true;
    shake(ZipBagLayer::kShakesToWin - 1, [&](int shakes) {
        inBoxes = inBoxes && piecesInTheirBoxes();
        qe::Vec2 p = position("bag_bg");
        bagInBox = bagInBox && p.x >= ZipBagLayer::kBagMinX && p.x <= ZipBagLayer::kBagMaxX &&
                   p.y >= ZipBagLayer::kBagMinY && p.y <= ZipBagLayer::kBagMaxY;
        if (shakes == 30) {
            EXPECT_TRUE(shown("baggas"));
            look("bag3-shaking");
        }
        if (shakes == MakeNugStep3Layer::kShakesToStage1 - 1) {
            expectCoating("");
        }
        if (shakes == MakeNugStep3Layer::kShakesToStage1) {
            expectCoating("_1");
        }
    });
    EXPECT_TRUE(inBoxes);
    EXPECT_TRUE(bagInBox);
    shake(1);
    expectCoating("_ok");
    EXPECT_FALSE(shown("baggas"));
    seconds(0.6f);
    look("bag3-shaken-home");
    ASSERT_TRUE(reach("MakeNugStep4Layer", 400));
}

} // namespace
