#pragma once
// The corn screens played as a child plays them: by touching and dragging what is on screen. Every beat can be
// pictured (`look`) to be looked at.

#include "play/shell_fixture.h"

#include <string>

class CornPlay : public virtual ShellTest
{
protected:
    // From the dish choice to Next on the decorated plate and the packing screen, with a missed drop and a paused
    // hold on the way.
    void playCornToTheBox()
    {
        chooseDish("corn");
        ASSERT_TRUE(reach("MakeCornStep1Layer"));
        ASSERT_NO_FATAL_FAILURE(stripTheCobs());
        ASSERT_NO_FATAL_FAILURE(boilTheCorn());
        ASSERT_NO_FATAL_FAILURE(drainTheCorn());
        decorate();
        tap("btn_next");
        seconds(0.5f);
        look("journey-5-next");
        ASSERT_TRUE(reach("AddFoodToBox"));
    }

    void stripTheCobs()
    {
        seconds(3.0f);
        look("journey-1-bowl-and-plate");
        // Dropped beside the bowl, the cob goes back to the plate.
        qe::Vec2 cob = at("plate_cron_1");
        drag(cob, design(600, 420));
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
        down(pot);
        seconds(1.0f);
        look("journey-3-pouring");
        seconds(1.0f);
        up(pot);
        // The paused hold: nothing runs out.
        seconds(1.0f);
        look("journey-3-paused");
        EXPECT_FALSE(shown("pot_corn"));
        down(pot);
        seconds(4.5f);
        up(pot);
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
        for (qe::Vec2 p : {design(250, 650), design(380, 560), design(300, 520)}) {
            tapAt(p);
        }
        seconds(0.5f);
        tap("sprinkle");
        seconds(1.0f);
        tap("sprinkle0");
        for (qe::Vec2 p : {design(260, 720), design(330, 700), design(400, 690)}) {
            tapAt(p);
        }
        seconds(1.0f);
        look("journey-4-decorated");
    }
};
