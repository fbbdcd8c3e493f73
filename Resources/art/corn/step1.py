"""Corn step 1: a platter of three fresh cobs, the cob held over the bowl (its bare core and its four kernel rows,
a quarter of its length each), a single kernel for the falls, and the deep bowl with its rising heap."""
import math

import kit
from kit import Picture, at, clipped, box, oval, path, radial, ink

from _corn import KERNEL, SHADOW, cob, cob_core, cob_kernels, cob_outline, deep_bowl, heap, kernel

DIR = 'stagedeck/PNG/cron/01/'
BOWL = '#5fb8ec'
COB_W, COB_H = 324, 108
QUARTER = COB_W / 4
PLATTER = '#ffb84d'


def platter():
    rx, ry, edge = 214, 106, kit.darker(PLATTER)
    return (kit.shadow(oval(220, 112, rx, ry, SHADOW)) + oval(220, 112, rx, ry, kit.lit(PLATTER), **ink(edge, 4.5))
            + oval(220, 112, rx * .8, ry * .74, radial('#ffffff', '#fff6e8', '#f0dcc0', cx=.5, cy=.4), **ink(edge, 2.5))
            + ''.join(oval(220 + rx * .9 * math.cos(a / 10 * 6.2832), 112 + ry * .87 * math.sin(a / 10 * 6.2832),
                           6, 4, '#ffffff') for a in range(10))
            + kit.highlight(110, 55, 40, 10, turn=-12))


def plate_cob():
    return at(3, 45, cob(264, 86))


def cob_bare():
    return at(0, COB_H / 2, cob_core(COB_W, COB_H))


def cob_row(i):
    """Quarter i of the kernels, cut from the whole cob so the four rows meet without a seam."""
    def draw():
        body = at(-QUARTER * i, COB_H / 2, cob_kernels(COB_W, COB_H) + path(cob_outline(COB_W, COB_H), **ink('#d38a10', 3.5)))
        return clipped(box(0, 0, QUARTER, COB_H, 0, '#ffffff'), body)
    return draw


def bowl_back():
    return deep_bowl(500, 340, BOWL, 'back')


def bowl_front():
    return deep_bowl(500, 340, BOWL, 'front')


def bowl_heap():
    # Drawn at twice its size: the screen shows it at half scale.
    return at(420, 210, heap(418, 208, 420, size=(44, 38), fill=KERNEL))


def one_kernel():
    return at(13, 12, kernel(24, 21))


def pictures():
    return [Picture(DIR + 'plate.png', 440, 230, platter),
            Picture(DIR + 'plate_cron.png', 270, 90, plate_cob),
            Picture(DIR + 'cron_do.png', COB_W, COB_H, cob_bare),
            *[Picture(DIR + f'cron_do_up{i + 1}.png', int(QUARTER) + 1, COB_H, cob_row(i)) for i in range(4)],
            Picture(DIR + 'cron_only.png', 26, 24, one_kernel),
            Picture(DIR + 'bowl.png', 500, 340, bowl_back),
            Picture(DIR + 'bowl_up.png', 500, 340, bowl_front),
            Picture(DIR + 'bowl_cron.png', 840, 420, bowl_heap)]
