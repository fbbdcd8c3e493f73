"""The eating screen's table: the wooden table under a sunny yellow cloth, a round scalloped placemat where the box
stands (its middle at the stage's (320, 420), the box's place) and a napkin with a fork and a spoon peeking out at
the lower right. 720 x 1680 with its "_h" twin; the stage is its middle 640 x 960."""
import math
import os
import sys

import kit
from kit import Picture, at, box, ink, linear, oval, path

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shared'))
from tables import H, W, cloth_table  # noqa: E402  (the shared wooden table and its gingham)

BG = 'stagedeck/PNG/bg/table_lunch'
CLOTH = '#ffcf3f'
MAT = '#7fd0ff'
# The stage's (320, 420), y up, in this picture's top-down points.
MAT_X, MAT_Y = W / 2, H / 2 + 480 - 420


def scallops(rx, ry, bumps, bump):
    points = []
    for i in range(bumps * 8):
        a = 2 * math.pi * i / (bumps * 8)
        wave = 1 + bump * abs(math.sin(a * bumps / 2))
        points.append(f'{rx * wave * math.cos(a):.1f} {ry * wave * math.sin(a):.1f}')
    return 'M' + 'L'.join(points) + 'Z'


def placemat():
    edge = kit.darker(MAT, .3)
    outer = path(scallops(350, 420, 14, .04), linear(kit.lighter(MAT, .35), MAT), **ink(edge, 4))
    inner = oval(0, 0, 318, 386, 'none', opacity=.8, stroke='#ffffff', stroke_width=4, stroke_dasharray='12 9')
    return kit.shadow(path(scallops(350, 420, 14, .04), '#000000')) + outer + inner


def cutlery():
    steel = kit.lit_linear('#dfe7f2')
    edge = kit.darker('#aab6c8', .2)
    fork = (box(-9, 0, 18, 150, 9, steel, **ink(edge, 3))
            + path('M-22 -70Q-24 -10 0 5Q24 -10 22 -70', steel, **ink(edge, 3))
            + ''.join(box(x - 3, -110, 6, 50, 3, steel, **ink(edge, 2)) for x in (-16, -5, 5, 16)))
    spoon = (box(-9, 0, 18, 150, 9, steel, **ink(edge, 3))
             + oval(0, -45, 28, 48, steel, **ink(edge, 3)) + kit.highlight(-9, -60, 7, 16))
    napkin = path('M-120 -60L110 -90L140 120L-100 150Z', linear('#ffffff', '#ffe3ec'), **ink('#ff9bb8', 3))
    stripes = path('M-112 -20L120 -50M-104 30L128 0', opacity=.8, **ink('#ff9bb8', 5))
    return kit.shadow(napkin) + napkin + stripes + at(-30, 20, fork, -12) + at(45, 10, spoon, 10)


def draw():
    return cloth_table(CLOTH) + at(MAT_X, MAT_Y, placemat()) + at(W - 95, H - 330, cutlery(), -20)


def pictures():
    return [Picture(BG + '.png', W, H, draw), Picture(BG + '_h.png', W, H, draw, scale=2)]
