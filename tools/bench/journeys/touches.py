"""What the journeys do alike: waiting for a node to show, tapping buttons in turn, and choosing a dish from the
opened box."""

from zip_bag import middle


def shown(drive, name):
    node = drive.send("tree " + name)["node"]
    return node is not None and node["shown"]


def until_shown(drive, name, seconds):
    for _ in range(round(seconds * 10)):
        if shown(drive, name):
            return
        drive.step(6)
    raise RuntimeError(f"{name} did not show within {seconds} s")


def tap_in_turn(drive, beats):
    """Taps the middle of each named node and waits the seconds that follow its name."""
    for name, seconds in beats:
        drive.tap(middle(drive, name))
        drive.seconds(seconds)


def choose(drive, dish, screen):
    """On the dish choice: opens the box once its hint shows and takes the dish."""
    until_shown(drive, "finger", 6)
    tap_in_turn(drive, (("box", 3), (dish, 0)))
    drive.wait_for(screen, 15)


def from_the_choice(drive, dish, screen):
    drive.send("open ChooseLayer")
    drive.send("draw on")
    choose(drive, dish, screen)
