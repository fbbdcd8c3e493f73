"""The round frames and masks that hold the promoted apps' pictures: the rotating icon's frame and mask, and the
list rows' mask. Pictures are 114 points square inside 136-point holders."""
import kit
from kit import Picture, at, box, disc, linear, oval

SIDE = 136
HOLE = 57  # the picture shows through a circle of this radius


def frame():
    """A glossy sunny ring with a darker edge, open in the middle, and a soft drop below it."""
    ring = (f'<path d="M-66 0A66 66 0 1 0 66 0A66 66 0 1 0 -66 0ZM-{HOLE} 0A{HOLE} {HOLE} 0 1 1 {HOLE} 0'
            f'A{HOLE} {HOLE} 0 1 1 -{HOLE} 0Z" fill-rule="evenodd" fill="{{fill}}" stroke="{kit.darker(kit.palette.ORANGE)}"'
            f' stroke-width="3.5"/>')
    body = (kit.shadow(ring.replace('{fill}', kit.palette.SHADOW))
            + ring.replace('{fill}', linear(kit.palette.YELLOW_LIGHT, kit.palette.YELLOW, kit.palette.ORANGE_LIGHT))
            + oval(-22, -50, 26, 8, '#ffffff', opacity=.7, transform='rotate(-20 -22 -50)'))
    return at(SIDE / 2, SIDE / 2 - 2, body, scale=.97)


def mask(radius):
    return disc(SIDE / 2, SIDE / 2, radius, '#ffffff')


def row_mask():
    """The list rows clip their icons to a rounded square."""
    return box(SIDE / 2 - HOLE, SIDE / 2 - HOLE, 2 * HOLE, 2 * HOLE, 26, '#ffffff')


def pictures():
    return [Picture('stagedeck/cross/k4.png', SIDE, SIDE, frame),
            Picture('stagedeck/cross/k31.png', SIDE, SIDE, lambda: mask(HOLE + 1)),
            Picture('stagedeck/cross/k3.png', SIDE, SIDE, row_mask)]
