"""The nugget dish played from the dish choice to the packing screen: seasoned and coated in the zip bag, the breast
cut across and down, washed in egg and stirred, battered, crumbed by rubbing each piece, fried and scooped onto the
plate, and a sauce chosen."""

import math

import zip_bag
from touches import from_the_choice, tap_in_turn
from zip_bag import middle

GRIP = 60
# Where the egg wash and batter bowls take what is dropped, and the circle the spoon is stirred round.
BOWL = (231, 237)
STIRRING = (280, 335)
STIR_RADIUS = 70
PIECES = 6
# The basket's scoop, as a share of its picture across and up.
SCOOP = (0.3, 0.71)


def listening(drive, name, component):
    node = drive.send("tree " + name)["node"]
    return node is not None and any(c["name"] == component and c["enabled"] for c in node["components"])


def await_gesture(drive, name, component, seconds=15):
    """Steps until the node's gesture listens, as a child waits for the next thing to do."""
    for _ in range(round(seconds * 20)):
        if listening(drive, name, component):
            return
        drive.step(3)
    raise RuntimeError(f"{name} never took {component}")


def pull(drive, start, offset):
    reach = abs(offset[0] + offset[1])
    drive.drag(start, (start[0] + offset[0], start[1] + offset[1]), round(reach / 10))
    drive.seconds(0.4)


def cut(drive):
    drive.seconds(3.5)
    for reach in (460, 380, 380):
        grip = drive.at("knife_1")
        pull(drive, (grip[0], grip[1] + GRIP), (reach, 0))
    drive.seconds(1.3)
    for reach in (420, 320, 320):
        grip = drive.at("knife_2")
        pull(drive, (grip[0], grip[1] + GRIP), (0, -reach))
    drive.seconds(1.6)
    drive.tap(middle(drive, "board"))
    drive.wait_for("MakeNugStep3Layer", 20)


def circle(drive, centre, radius, frames):
    for i in range(frames):
        angle = i * 0.3
        drive.move((centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)))
        drive.step(1)


def stir_until_done(drive):
    for _ in range(12):
        if not listening(drive, "spoon", "TouchMoveComponent"):
            return
        drive.down(middle(drive, "spoon"))
        drive.step(1)
        circle(drive, STIRRING, STIR_RADIUS, 120)
        drive.up(STIRRING)
        drive.step(1)


def wash(drive):
    for item in ("egg1", "water", "egg2"):
        await_gesture(drive, item, "TouchMoveComponent")
        drive.drag(middle(drive, item), BOWL, 20)
        drive.seconds(1)
    await_gesture(drive, "spoon", "TouchMoveComponent", 20)
    stir_until_done(drive)
    await_gesture(drive, "breadcrum", "TouchMoveComponent")
    drive.drag(middle(drive, "breadcrum"), middle(drive, "salve"), 20)
    drive.wait_for("MakeNugStep5Layer", 20)


def basket_to_tray(drive):
    await_gesture(drive, "sifter", "TouchMoveComponent", 20)
    drive.drag(middle(drive, "sifter"), middle(drive, "salve"), 20)


def crumb(drive):
    await_gesture(drive, "sifter", "TouchNodeComponent")
    drive.tap(middle(drive, "sifter"))
    await_gesture(drive, "spoon", "TouchMoveComponent", 20)
    stir_until_done(drive)
    basket_to_tray(drive)
    basket_to_tray(drive)
    for i in range(PIECES):
        piece = f"chicken_{i}_0"
        await_gesture(drive, piece, "TouchMoveComponent", 20)
        at = middle(drive, piece)
        drive.down(at)
        drive.step(1)
        circle(drive, at, 12, 140)
        drive.up(at)
        drive.step(1)
    basket_to_tray(drive)
    drive.wait_for("MakeNugStep6Layer", 25)


def scoop_point(drive):
    quad = drive.send("tree sifter")["node"]["quad"]
    origin = quad[0]
    return tuple(origin[k] + (quad[1][k] - origin[k]) * SCOOP[0] + (quad[3][k] - origin[k]) * SCOOP[1]
                 for k in (0, 1))


def fry(drive):
    await_gesture(drive, "oven_on", "TouchNodeComponent")
    drive.tap(middle(drive, "oven_on"))
    await_gesture(drive, "sifter", "TouchMoveComponent", 20)
    drive.drag(middle(drive, "sifter"), middle(drive, "pot"), 20)
    await_gesture(drive, "sifter", "TouchMoveComponent", 40)
    drive.seconds(3)
    finger = middle(drive, "sifter")
    drive.down(finger)
    drive.step(1)
    finger = (finger[0], finger[1] + 10)
    drive.move(finger)
    drive.step(1)
    scoop = scoop_point(drive)
    offset = (scoop[0] - finger[0], scoop[1] - finger[1])
    for target in [f"pot_pos{i}" for i in range(PIECES)] + ["plate_chicken"]:
        place = middle(drive, target)
        drive.move((place[0] - offset[0], place[1] - offset[1]))
        drive.step(2)
    drive.up((place[0] - offset[0], place[1] - offset[1]))
    drive.wait_for("DecNugLayer", 20)


def sauce(drive):
    drive.seconds(2.5)
    tap_in_turn(drive, (("sauce1", 1.3), ("btn_next", 0)))
    drive.wait_for("AddFoodToBox", 10)


def cook(drive):
    zip_bag.season(drive)
    cut(drive)
    zip_bag.coat(drive)
    wash(drive)
    crumb(drive)
    fry(drive)
    sauce(drive)


def play(drive):
    from_the_choice(drive, "chicken", "MakeNugStep1Layer")
    cook(drive)
