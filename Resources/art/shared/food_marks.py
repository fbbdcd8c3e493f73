"""Bubbles, hearts and bite marks that several screens share."""
import math

import kit
from kit import Picture, at, disc, heart, path, radial

SHADOW = kit.palette.SHADOW


def bubble():
    """24 x 24 boiling bubble: a clear ring with a glint, light enough for water, oil or milk."""
    return (disc(12, 12, 10, radial((0, ('#ffffff', .15)), (.75, ('#ffffff', .35)), (1, ('#ffffff', .8)), cx=.5, cy=.5, r=.5),
                 stroke='#ffffff', stroke_width=1.6, stroke_opacity=.9)
            + disc(8.5, 8, 2.6, '#ffffff') + disc(15.5, 16, 1.2, '#ffffff', opacity=.7))


def big_heart():
    """100 x 92 glossy heart."""
    d = heart(84)
    return at(48, 46, kit.solid(d, '#ff5d8c', 4.5, fill=radial('#ffc2d4', '#ff6f9a', '#e83e72', cx=.35, cy=.3),
                                extra=kit.highlight(-18, -20, 12, 7, opacity=.9) + kit.highlight(22, -22, 5, 3, opacity=.7)))


def bite():
    """90 x 80 bite: a round mouthful whose edge is a row of scallops, one for each tooth. Used as a stencil."""
    n, rx, ry = 12, 38, 33
    pts = [(rx * math.cos(2 * math.pi * i / n), ry * math.sin(2 * math.pi * i / n)) for i in range(n)]
    d = f'M{pts[0][0]:.1f} {pts[0][1]:.1f}'
    for i in range(n):
        x, y = pts[(i + 1) % n]
        d += f'A7 7 0 0 1 {x:.1f} {y:.1f}'
    return at(45, 40, path(d + 'Z', '#b0703a'))


def pictures():
    out = [Picture('stagedeck/png/bubble.png', 24, 24, bubble),
           Picture('stagedeck/png/heart.png', 100, 92, big_heart)]
    # Bite stencils, under each name the eating code asks for.
    out += [Picture(p, 90, 80, bite) for p in ('stagedeck/eat.png', 'stagedeck/png/eat.png')]
    return out
