// The whole corn dish by touch alone: from the dish choice through stripping, boiling and draining to Next on the
// decorated plate, with a missed drop and a paused hold on the way, and the picture the lunch box will show.
#include "play/corn/CornPlay.h"

#include "FoodData.h"

#include "render/Image.h"
#include "storage/FileUtils.h"

#include <filesystem>

namespace {

class CornJourneyTest : public CornPlay
{
protected:
    void chooseCorn()
    {
        send("open ChooseLayer");
        ASSERT_TRUE(reach("ChooseLayer"));
        seconds(2.0f);
        tap("box");
        seconds(3.0f);
        look("journey-0-choice");
        tap("corn");
        ASSERT_TRUE(reach("MakeCornStep1Layer"));
    }

    void stripTheCobs()
    {
        seconds(3.0f);
        look("journey-1-bowl-and-plate");
        // Dropped beside the bowl, the cob goes back to the plate.
        qe::Vec2 cob = at("plate_cron_1");
        drag(cob, qe::Vec2(600, 420));
        seconds(0.6f);
        EXPECT_NEAR(at("plate_cron_1").x, cob.x, 1);
        for (int i = 1; i <= 3; ++i) {
            drag(at(fmt::format("plate_cron_{}", i)), at("bowl"));
            seconds(2.0f);
            for (int row = 1; row <= 4; ++row) {
                qe::Vec2 kernels = at(fmt::format("cron_do_up{}", row));
                drag(kernels, kernels + qe::Vec2(60, 0), 3);
                seconds(1.2f);
                if (i == 1 && row == 2) {
                    look("journey-1-kernels-falling");
                }
                seconds(1.6f);
            }
            seconds(1.2f);
        }
        look("journey-1-heap-full");
        ASSERT_TRUE(reach("MakeCornStep2Layer"));
    }

    void boilTheCorn()
    {
        seconds(1.6f);
        look("journey-2-stove");
        tapAt(at("stove_btn"));
        seconds(3.0f);
        drag(at("glass"), at("pot"));
        seconds(7.2f);
        seconds(1.2f);
        drag(middle("bowl"), at("pot"));
        seconds(2.0f);
        look("journey-2-kernels-pouring");
        seconds(14.3f);
        look("journey-2-boiling");
        qe::Vec2 pot = at("pot");
        drag(pot, pot + qe::Vec2(0, 130), 16);
        look("journey-2-lifted");
        ASSERT_TRUE(reach("MakeCornStep3Layer", 1200));
        EXPECT_TRUE(saw("screen MakeCornStep3Layer fade 0.8 255,255,255"));
    }

    void drainTheCorn()
    {
        seconds(4.0f);
        look("journey-3-ready");
        qe::Vec2 pot = at("pot");
        send(fmt::format("down 1 {} {}", pot.x, pot.y));
        seconds(1.0f);
        look("journey-3-pouring");
        seconds(1.0f);
        send(fmt::format("up 1 {} {}", pot.x, pot.y));
        // The paused hold: nothing runs out.
        seconds(1.0f);
        look("journey-3-paused");
        EXPECT_FALSE(shown("pot_corn"));
        send(fmt::format("down 1 {} {}", pot.x, pot.y));
        seconds(4.5f);
        send(fmt::format("up 1 {} {}", pot.x, pot.y));
        look("journey-3-drained");
        ASSERT_TRUE(reach("DecCronLayer"));
    }

    void decorate()
    {
        seconds(2.5f);
        look("journey-4-colander");
        tap("colander");
        seconds(2.0f);
        look("journey-4-corn-pouring");
        seconds(6.0f);
        look("journey-4-board");
        tap("candy");
        seconds(1.0f);
        look("journey-4-candies");
        tap("candy3");
        for (qe::Vec2 p : {qe::Vec2(250, 650), qe::Vec2(380, 560), qe::Vec2(300, 520)}) {
            tapAt(p);
        }
        seconds(0.5f);
        tap("sprinkle");
        seconds(1.0f);
        tap("sprinkle0");
        for (qe::Vec2 p : {qe::Vec2(260, 720), qe::Vec2(330, 700), qe::Vec2(400, 690)}) {
            tapAt(p);
        }
        seconds(1.0f);
        look("journey-4-decorated");
    }
};

TEST_F(CornJourneyTest, FromTheDishChoiceToNextOnTheDecoratedPlate)
{
    std::string picture = qe::FileUtils::getInstance()->getWritablePath() + "cron.png";
    std::filesystem::remove(picture);
    chooseCorn();
    stripTheCobs();
    boilTheCorn();
    drainTheCorn();
    decorate();
    tap("btn_next");
    seconds(0.5f);
    look("journey-5-next");
    EXPECT_EQ(FoodData::getCurrentName(), "corn");

    qe::Ref<qe::Image> plate = qe::create<qe::Image>();
    ASSERT_TRUE(plate->initWithFile(picture)) << picture;
    EXPECT_EQ(plate->width(), 500);
    EXPECT_EQ(plate->height(), 500);
    // The plate alone, upright on a clear background: clear corners, the corn solid in the middle.
    EXPECT_EQ(plate->alphaAt(2, 2), 0);
    EXPECT_EQ(plate->alphaAt(497, 497), 0);
    EXPECT_EQ(plate->alphaAt(250, 250), 255);
    EXPECT_TRUE(seen("missing").empty()) << seen("missing").front();
}

} // namespace
