// The corn decoration screen's picker by touch: categories open and close, "none" and reset hide what was put
// on the plate, and the top bar answers only while its buttons are active.
#include "play/corn/CornPlay.h"

#include "DecCronLayer.h"

namespace {

class CornDecorationTest : public CornPlay
{
protected:
    void SetUp() override
    {
        CornPlay::SetUp();
        send("open DecCronLayer");
        seconds(2.5f);
    }
    DecCronLayer* screen() const { return running<DecCronLayer>(); }
    void pourAndWaitForTheBoard()
    {
        tap("colander");
        seconds(8.0f);
        // Placed candies share the button's name, so it is found before any is placed.
        candyButton = middle("candy");
    }
    // The shown pieces of that name in the plate area.
    int shownPieces(const std::string& name)
    {
        int count = 0;
        for (const auto& child : screen()->plateArea()->children()) {
            count += child->name() == name && child->isVisible();
        }
        return count;
    }
    void placeCandies()
    {
        tapAt(candyButton);
        seconds(1.0f);
        tap("candy1");
        tapAt(qe::Vec2(300, 600));
        tapAt(qe::Vec2(350, 650));
        seconds(0.5f);
    }
    bool dialogUp() { return node("btn_yes").IsObject() && shown("btn_yes"); }

    qe::Vec2 candyButton;
};

TEST_F(CornDecorationTest, TheTopBarWaitsForTheBoardAndACancelledResetFreesIt)
{
    tapAt(at("btn_reset"));
    seconds(1.0f);
    EXPECT_FALSE(dialogUp());
    pourAndWaitForTheBoard();
    EXPECT_TRUE(screen()->buttonsActive());
    tap("btn_reset");
    seconds(1.0f);
    ASSERT_TRUE(dialogUp());
    tap("btn_no");
    seconds(1.0f);
    EXPECT_TRUE(screen()->buttonsActive());
}

TEST_F(CornDecorationTest, NoneAndResetHidePiecesAndACategoryClosesOnASecondTap)
{
    pourAndWaitForTheBoard();
    placeCandies();
    EXPECT_EQ(shownPieces(DecCronLayer::kCandyName), 2);
    tap("no");
    EXPECT_EQ(shownPieces(DecCronLayer::kCandyName), 0);
    tap("candy1");
    tapAt(qe::Vec2(320, 620));
    EXPECT_EQ(shownPieces(DecCronLayer::kCandyName), 1);
    tapAt(candyButton);
    seconds(0.6f);
    EXPECT_EQ(screen()->currentCategory(), "");
    EXPECT_FALSE(shown("icon_board"));

    tap("sprinkle");
    seconds(1.0f);
    tap("sprinkle2");
    tapAt(qe::Vec2(320, 650));
    seconds(1.0f);
    EXPECT_EQ(shownPieces(DecCronLayer::kSprinkleName), 1);
    tap("btn_reset");
    seconds(1.0f);
    tap("btn_yes");
    seconds(1.0f);
    EXPECT_EQ(shownPieces(DecCronLayer::kSprinkleName) + shownPieces(DecCronLayer::kCandyName), 0);
    // The category stays chosen with its board closed: a first tap only clears it, a second opens the list.
    EXPECT_EQ(screen()->currentCategory(), "sprinkle");
    tap("sprinkle");
    seconds(0.6f);
    EXPECT_FALSE(shown("icon_board"));
    tap("sprinkle");
    seconds(0.6f);
    EXPECT_TRUE(shown("icon_board"));
}

} // namespace
