"""The corn dish played from the dish choice to the packing screen: the cobs stripped row by row, the kernels
boiled and lifted out, the pot drained by holding it, and the plate decorated with candies and sprinkles."""

from touches import from_the_choice, tap_in_turn
from zip_bag import middle


def strip(drive):
    drive.seconds(3)
    for cob in range(1, 4):
        drive.drag(drive.at(f"plate_cron_{cob}"), drive.at("bowl"), 12)
        drive.seconds(2)
        for row in range(1, 5):
            kernels = drive.at(f"cron_do_up{row}")
            drive.drag(kernels, (kernels[0] + 60, kernels[1]), 3)
            drive.seconds(2.8)
        drive.seconds(1.2)
    drive.wait_for("MakeCornStep2Layer", 15)


def boil(drive):
    drive.seconds(1.6)
    drive.tap(drive.at("stove_btn"))
    drive.seconds(3)
    drive.drag(drive.at("glass"), drive.at("pot"), 12)
    drive.seconds(8.4)
    drive.drag(middle(drive, "bowl"), drive.at("pot"), 12)
    drive.seconds(16.3)
    pot = drive.at("pot")
    drive.drag(pot, (pot[0], pot[1] + 130), 16)
    drive.wait_for("MakeCornStep3Layer", 20)


def hold(drive, point, seconds):
    drive.down(point)
    drive.seconds(seconds)
    drive.up(point)


def drain(drive):
    drive.seconds(4)
    pot = drive.at("pot")
    hold(drive, pot, 2)
    drive.seconds(1)
    hold(drive, pot, 4.5)
    drive.wait_for("DecCronLayer", 15)


def scatter(drive, category, item, points):
    tap_in_turn(drive, ((category, 1), (item, 0)))
    for point in points:
        drive.tap(point)
    drive.seconds(1)


def decorate(drive):
    drive.seconds(2.5)
    tap_in_turn(drive, (("colander", 8),))
    scatter(drive, "candy", "candy3", ((250, 650), (380, 560), (300, 520)))
    scatter(drive, "sprinkle", "sprinkle0", ((260, 720), (330, 700), (400, 690)))
    drive.tap(middle(drive, "btn_next"))
    drive.wait_for("AddFoodToBox", 10)


def cook(drive):
    strip(drive)
    boil(drive)
    drain(drive)
    decorate(drive)


def play(drive):
    from_the_choice(drive, "corn", "MakeCornStep1Layer")
    cook(drive)
