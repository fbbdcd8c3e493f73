"""The full lunch from launch: the loading screen, home and play, then the four dishes in turn, each packed into the
box, the box chosen, the meal eaten to its end, the photo taken, and Next back to the dish choice.
play_again(drive) plays the lunch once more from the dish choice, with the box emptied first: the game keeps every
dish packed once the lunch is complete, and packing any of them again would lead straight to the box choice."""

import random

import corn
import meltbake
import nuggets
from touches import choose, shown, tap_in_turn, until_shown
from zip_bag import middle

# The box flies in and rises, then the dish enters: 5.55 s in all, with a little room.
DISH_WAITS = 5.8
BOX_DESIGN = 3
MOST_BITES = 400


def launch(drive):
    drive.wait_for("HomeLayer", 20)
    until_shown(drive, "btn_play", 10)
    drive.seconds(1)
    drive.tap(middle(drive, "btn_play"))
    drive.wait_for("ChooseLayer", 15)


def milk(drive):
    drive.seconds(2.4)
    tap_in_turn(drive, (("milk2", 1.2), ("btn_next", 0.5), ("straw3", 1.2), ("btn_next", 0)))
    drive.wait_for("AddFoodToBox", 10)


def pack(drive, entering, next_screen):
    """Drags the dish that came in into the box and leaves by Next, once the promotion picture is answered."""
    drive.seconds(DISH_WAITS)
    drive.drag(drive.at(entering), drive.at("box"), 12)
    until_shown(drive, "btn_next", 5)
    drive.seconds(0.3)
    drive.tap(middle(drive, "btn_next"))
    for _ in range(40):
        drive.send("await 500")
        state = drive.step(6)
        if state["screen"] == next_screen and not state["changing"]:
            return
    raise RuntimeError(f"the packing screen did not lead to {next_screen}")


def choose_box(drive):
    drive.seconds(2.2)
    tap_in_turn(drive, ((f"box{BOX_DESIGN}", 1.5), ("btn_next", 0)))
    drive.wait_for("EatLayer", 10)


def eat(drive):
    """Bites all over the box, in a shuffled grid, at a child's pace, until Next comes."""
    drive.seconds(2.6)
    drive.tap(middle(drive, "box_close"))
    drive.seconds(2.2)
    quad = drive.send("tree box")["node"]["quad"]
    points = [(x, y) for x in range(round(quad[0][0]) + 20, round(quad[2][0]) - 10, 30)
              for y in range(round(quad[0][1]) + 20, round(quad[2][1]) - 10, 30)]
    random.Random(7).shuffle(points)
    for bite in range(MOST_BITES):
        if shown(drive, "btn_next"):
            return
        drive.tap(points[bite % len(points)])
        drive.seconds(0.25)
    raise RuntimeError(f"the meal was not eaten in {MOST_BITES} bites")


def photo_and_next(drive):
    drive.seconds(1.2)
    tap_in_turn(drive, (("btn_camer", 1.5), ("btn_close", 1), ("btn_next", 0)))
    drive.wait_for("ChooseLayer", 10)


def cheese_and_potato(drive):
    for beat in (meltbake.boil, meltbake.press, meltbake.season, meltbake.scoop, meltbake.decorate):
        beat(drive)


# In the order a lunch makes them: the dish's name on the choice, its first screen, how it is made, and what the
# packing screen brings in.
DISHES = (
    ("corn", "MakeCornStep1Layer", corn.cook, "add_cron"),
    ("chicken", "MakeNugStep1Layer", nuggets.cook, "add_chicken"),
    ("cheesy", "meltbakeAddIngredients", cheese_and_potato, "add_cheesy"),
    ("milk", "SelectMilkLayer", milk, "add_milk"),
)


def play_again(drive):
    for dish, *_ in DISHES:
        drive.send(f"packed {dish} 0")
    for dish, screen, make, entering in DISHES:
        choose(drive, dish, screen)
        make(drive)
        pack(drive, entering, "SelectBoxLayer" if dish == DISHES[-1][0] else "ChooseLayer")
    choose_box(drive)
    eat(drive)
    photo_and_next(drive)


def play(drive):
    drive.send("draw on")
    launch(drive)
    play_again(drive)
