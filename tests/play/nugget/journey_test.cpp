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
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
