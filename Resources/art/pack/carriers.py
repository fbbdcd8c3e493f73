"""What carries each dish onto the packing screen: a wooden board under the corn plate, and the plates of the
nuggets and of the cheese-and-potato dish. Each is drawn to the scale its node has, so its contents at their own
scale of 1 match their slot in the box: the board is shown at 0.5 (the corn picture is 500 points, its middle at (305, 330) of the board), the cheesy
plate at 0.9."""
import kit
from kit import Picture, at

DIR = 'stagedeck/PNG/pack/'


def corn_board():
    # A round serving board with a handle: wide enough around a 500-point plate to read as wood.
    rng = kit.chance.rng
    edge = kit.darker(kit.palette.WOOD, .4)
    r = 290
    handle = kit.box(r - 30, -34, 140, 68, 34, kit.lit_linear(kit.palette.WOOD), **kit.ink(edge, 8))
    hole = kit.disc(r + 72, 0, 14, kit.darker(kit.palette.WOOD, .25), **kit.ink(edge, 5))
    out = kit.shadow(kit.disc(0, 0, r, kit.palette.SHADOW) + handle) + handle + hole
    out += kit.disc(0, 0, r, kit.lit(kit.palette.WOOD, r=.9), **kit.ink(edge, 8))
    rings = ''.join(kit.disc(rng.uniform(-6, 6), rng.uniform(-6, 6), rr, 'none', opacity=.28,
                             **kit.ink(kit.palette.WOOD_GRAIN, rng.uniform(2.5, 4.5)))
                    for rr in range(60, r - 20, 34))
    out += kit.clipped(kit.disc(0, 0, r - 4, '#ffffff'), rings)
    out += kit.disc(0, 0, r - 18, 'none', opacity=.5, **kit.ink('#ffffff', 5))
    out += kit.gloss_arc(r - 8, 10, .6)
    return at(305, 310, out)


def plate(rim):
    def draw():
        return at(165, 160, kit.props.plate(150, rim))
    return draw


def pictures():
    return [
        Picture(DIR + 'corn_board.png', 720, 640, corn_board),
        # The plates the dishes were served on: the nuggets' yellow (frying, sauce), the cheese-and-potato's green.
        Picture(DIR + 'plate_chicken.png', 330, 330, plate('#ffc94d')),
        Picture(DIR + 'plate_cheesy.png', 330, 330, plate('#7ecf6a')),
    ]
