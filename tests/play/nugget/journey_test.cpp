// The whole nugget dish by touch alone: from the dish choice through seasoning, cutting, coating, egg wash,
// batter and frying to Next on the sauce screen, where the packing screen begins.
#include "play/nugget/NuggetPlay.h"

namespace {

using NuggetJourneyTest = NuggetPlay;

TEST_F(NuggetJourneyTest, FromTheDishChoiceToNextOnTheSauceScreenByTouchAlone)
{
    send("open ChooseLayer");
    ASSERT_TRUE(reach("ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playChickenToTheBox());
    // The cut pieces and the battered ones wait for the interlude; step 5 comes at once, in a physics scene.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"ChooseLayer none 0.0 physics", "MakeNugStep1Layer fade 0.8 255,255,255",
                                        "MakeNugStep2Layer fade 0.8 255,255,255",
                                        "interlude, MakeNugStep3Layer fade 0.8 255,255,255",
                                        "MakeNugStep4Layer fade 0.8 255,255,255", "MakeNugStep5Layer none 0.0 physics",
                                        "interlude, MakeNugStep6Layer fade 0.8 255,255,255",
                                        "DecNugLayer fade 0.8 255,255,255", "AddFoodToBox fade 0.8 47,150,180"}));
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
