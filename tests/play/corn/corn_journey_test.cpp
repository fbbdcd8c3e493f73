// The whole corn dish by touch alone: from the dish choice through stripping, boiling and draining to Next on the
// decorated plate, with a missed drop and a paused hold on the way, and the picture the lunch box will show.
#include "play/corn/CornPlay.h"

#include "FoodData.h"

#include "render/Image.h"
#include "storage/FileUtils.h"

#include <filesystem>

namespace {

using CornJourneyTest = CornPlay;

TEST_F(CornJourneyTest, FromTheDishChoiceToNextOnTheDecoratedPlate)
{
    std::string plateFile = qe::FileUtils::getInstance()->getWritablePath() + "cron.png";
    std::filesystem::remove(plateFile);
    send("open ChooseLayer");
    ASSERT_TRUE(reach("ChooseLayer"));
    ASSERT_NO_FATAL_FAILURE(playCornToTheBox());
    EXPECT_EQ(changes,
              (std::vector<std::string>{"ChooseLayer none 0.0 physics", "MakeCornStep1Layer fade 0.8 255,255,255",
                                        "MakeCornStep2Layer fade 0.8 255,255,255",
                                        "interlude, MakeCornStep3Layer fade 0.8 255,255,255",
                                        "DecCronLayer fade 0.8 255,255,255", "AddFoodToBox fade 0.8 47,150,180"}));
    EXPECT_EQ(FoodData::getCurrentName(), "corn");

    qe::Ref<qe::Image> plate = qe::create<qe::Image>();
    ASSERT_TRUE(plate->initWithFile(plateFile)) << plateFile;
    EXPECT_EQ(plate->width(), 500);
    EXPECT_EQ(plate->height(), 500);
    // The plate alone, upright on a clear background: clear corners, the corn solid in the middle.
    EXPECT_EQ(plate->alphaAt(2, 2), 0);
    EXPECT_EQ(plate->alphaAt(497, 497), 0);
    EXPECT_EQ(plate->alphaAt(250, 250), 255);
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
