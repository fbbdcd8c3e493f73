"""The cheese-and-potato dish played from the dish choice to the packing screen, its busy moments included: the
potato chunks falling into the pot, the waves while pressing and stirring, the stretching strands, decorations
dragged, turned and pinched."""

import math

POT = (300, 600)
STIRRED_POT = (300, 620)
PLATE = (330, 520)


def lower_left(drive, name):
    return drive.send("tree " + name)["node"]["quad"][0]


def icon(drive, i):
    items = drive.send("tree icon_bg")["node"]["children"][0]["children"][0]["children"]
    return items[i]["at"]


def nudge(drive, name):
    start = drive.at(name)
    drive.drag(start, (start[0] - 10, start[1] - 10), 4)


def boil(drive):
    drive.seconds(1.2)
    drive.tap(drive.at("btn"))
    drive.seconds(5)
    for container, wait in (("potato", 3.5), ("water", 5), ("salt", 5.5), ("grafic", 13)):
        drive.drag(drive.at(container), POT, 40)
        drive.seconds(wait)
    drive.drag(POT, (POT[0], POT[1] - 60), 10)
    drive.wait_for("meltbakePressLayer", 6)


def press(drive):
    drive.seconds(4.8)
    corner = lower_left(drive, "spoon")
    drive.rub((corner[0] + 40, corner[1] + 40), STIRRED_POT, 60, 6.5)
    drive.wait_for("meltbakeAddIngredients2", 8)


def stir(drive):
    corner = lower_left(drive, "spoon")
    drive.rub((corner[0] + 60, corner[1] + 60), STIRRED_POT, 90, 8)


def season(drive):
    drive.seconds(2.2)
    nudge(drive, "cream")
    drive.seconds(2)
    for container, wait in (("butter", 3.5), ("cream", 4), ("garlic", 6)):
        drive.drag(drive.at(container), STIRRED_POT)
        drive.seconds(wait)
    stir(drive)
    drive.seconds(2.5)
    drive.drag(drive.at("cheese"), STIRRED_POT)
    drive.seconds(6)
    stir(drive)
    drive.wait_for("meltbakeScoopLayer", 14)


def scoop(drive):
    drive.seconds(4.2)
    nudge(drive, "hand")
    drive.seconds(2.2)
    spoon = drive.at("hand")
    drive.drag(spoon, (spoon[0], spoon[1] + 300), 60)
    drive.seconds(1.2)
    drive.tap(drive.at("btn_next"))
    drive.seconds(2)
    drive.drag(drive.at("hand"), PLATE)
    drive.seconds(9)
    nudge(drive, "hand")
    drive.seconds(1.5)
    drive.drag(drive.at("hand"), PLATE)
    drive.wait_for("meltbakeDecorationLayer", 14)


def decorate(drive):
    drive.seconds(2.8)
    for category, item in (("cartoon", 1), ("topping", 2), ("cartoon", 0)):
        drive.tap(drive.at(category))
        drive.seconds(1.2)
        if item:
            drive.tap(icon(drive, item))
            drive.seconds(1.5)
    # Chosen again, the cartoon moves, turns with one finger and is pinched with two.
    centre = drive.at("cartoondec")
    drive.drag((centre[0] + 4, centre[1]), (centre[0] + 64, centre[1] - 30))
    centre = drive.at("cartoondec")
    drive.down((centre[0] + 55, centre[1]))
    for i in range(1, 41):
        drive.move((centre[0] + 55 * math.cos(i * 0.08), centre[1] + 55 * math.sin(i * 0.08)))
        drive.step(1)
    drive.up(centre)
    drive.down((centre[0] - 20, centre[1]), 1)
    drive.down((centre[0] + 20, centre[1]), 2)
    drive.step(1)
    drive.glide((centre[0] + 20, centre[1]), (centre[0] + 50, centre[1] + 10), 20, 2)
    drive.up((centre[0] + 50, centre[1] + 10), 2)
    drive.up((centre[0] - 20, centre[1]), 1)
    drive.seconds(1)
    drive.tap(drive.at("btn_next"))
    drive.wait_for("AddFoodToBox", 10)
    drive.seconds(2)


def play(drive):
    drive.send("open ChooseLayer")
    drive.seconds(3)
    drive.tap(drive.at("box"))
    drive.seconds(3)
    drive.send("draw on")
    drive.tap(drive.at("cheesy"))
    drive.wait_for("meltbakeAddIngredients", 12)
    boil(drive)
    press(drive)
    season(drive)
    scoop(drive)
    decorate(drive)
