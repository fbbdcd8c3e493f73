"""The zip bag steps of the nuggets played through, each with its busy moments: the pepper, flour and salt pouring
into the bag and step 1 mixed by shaking the device; the pieces jumping from the bowl into the bag and step 3 mixed
by dragging the bag to and fro, the puff whirling and the pieces changing their coat."""


def middle(drive, name):
    quad = drive.send("tree " + name)["node"]["quad"]
    return ((quad[0][0] + quad[2][0]) / 2, (quad[0][1] + quad[2][1]) / 2)


def zip_bag(drive):
    slider = drive.at("bag_btn")
    drive.drag(slider, (slider[0] + 360, slider[1]), 30)
    drive.seconds(1.6)


def shake(drive, samples):
    # Each sample swings to the other side, far enough to count; z trembles as a real sample's does.
    for i in range(samples):
        side = 1 if i % 2 else -1
        drive.send(f"tilt {0.6 * side} {0.25 * side} {-0.8 + 0.01 * side}")
        drive.step(1)


def sway(drive, moves):
    centre = drive.at("bag_bg")
    drive.down(centre)
    drive.step(1)
    for i in range(1, moves + 1):
        offset = (i % 8) * 8 - 32 if (i // 8) % 2 == 0 else 32 - (i % 8) * 8
        drive.move((centre[0] + offset, centre[1]))
        drive.step(1)
    drive.up(centre)
    drive.step(2)


def season(drive):
    drive.seconds(3)
    drive.drag(drive.at("papper"), drive.at("bag_bg"), 20)
    drive.seconds(1.2)
    shaker = middle(drive, "bag_papper")
    drive.down(shaker)
    drive.seconds(5.5)
    drive.up(shaker)
    drive.seconds(2.2)
    drive.drag(middle(drive, "flour_scoop"), drive.at("bag_bg"), 20)
    drive.seconds(6.6)
    drive.drag(middle(drive, "salt"), drive.at("bag_bg"), 20)
    drive.seconds(6.5)
    zip_bag(drive)
    shake(drive, 152)
    drive.wait_for("MakeNugStep2Layer", 8)


def coat(drive):
    drive.seconds(3)
    drive.tap(middle(drive, "bowl"))
    drive.seconds(2.4)
    zip_bag(drive)
    sway(drive, 300)
    drive.wait_for("MakeNugStep4Layer", 8)


def play(drive):
    drive.send("open MakeNugStep1Layer")
    drive.send("draw on")
    season(drive)
    drive.send("draw off")
    drive.send("open MakeNugStep3Layer")
    drive.send("draw on")
    coat(drive)
