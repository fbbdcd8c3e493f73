"""The two dishes that keep the box scene's own pictures: the fried nuggets on a lettuce leaf, and the cheese-and-potato
portion in a paper case. The portion is the one the decoration screen shows, at its size in the middle of the
300 x 260 area the decorations are drawn from, so "cheesy_image", placed and scaled as "cheesy", lands on it."""
import math
import os
import sys

import kit
from kit import Picture, at, ink, oval, path, radial

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'nugget'))
sys.path.insert(0, os.path.join(HERE, '..', 'meltbake'))
from piece import piece  # noqa: E402  (the nugget team's chicken piece)
from scoop import portion  # noqa: E402  (the portion the cheese-and-potato screens serve, 240 x 160)

BOX = 'stagedeck/PNG/box/'
CHICKEN_W, CHICKEN_H = 230, 180
CHEESY_W, CHEESY_H = 300, 260
SHADOW = kit.palette.SHADOW


def lettuce():
    """A frilly leaf under the nuggets, as a bento has."""
    n = 22
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + (.08 if i % 2 else -.04)
        pts.append((100 * k * math.cos(a), 70 * k * math.sin(a)))
    d = kit.smooth(pts, .45)
    veins = ''.join(path(f'M0 10L{90 * math.cos(a):.0f} {62 * math.sin(a):.0f}', opacity=.5, **ink('#d8f5a8', 3))
                    for a in (3.3, 3.8, 4.4, 5.0, 5.6, 6.1))
    return (kit.shadow(path(d, SHADOW)) + path(d, radial('#d8f59a', '#8fd65a', '#5fb83a', cx=.4, cy=.35), **ink('#3f8a2c', 3.5))
            + veins)


def lying(body):
    """The dish lying on the box's floor: its shadows short and close. The eating screen counts every pixel a little
    opaque as food, so a wide soft shadow would be a rim left over that no child sees to bite."""
    blur = kit.svg.define('<filter id="{id}" x="-20%" y="-20%" width="140%" height="140%">'
                          '<feGaussianBlur stdDeviation="2.5"/></filter>')
    return body.replace('transform="translate(5 12)" opacity=".3" filter="url(#soft)"',
                        f'transform="translate(3 5)" opacity=".3" filter="url(#{blur})"')


def nuggets():
    out = at(CHICKEN_W / 2, CHICKEN_H / 2 + 6, lettuce())
    for x, y, turn, w, h, variant in ((64, 112, 14, 96, 74, 1), (160, 118, -18, 92, 72, 2), (112, 56, 6, 98, 76, 3)):
        out += at(x, y, piece('fried3', 'chunk', w, h, variant), turn)
    return lying(out)


def paper_case():
    """A pleated paper case, lighter inside: the portion sits in it as the plate held it."""
    pleats = ''.join(path(f'M{118 * math.cos(a):.1f} {84 * math.sin(a):.1f}L{136 * math.cos(a):.1f} {102 * math.sin(a):.1f}',
                          opacity=.55, **ink('#c2561a', 3)) for a in (math.radians(k) for k in range(0, 360, 9)))
    case = oval(0, 0, 138, 104, radial('#ffe0b8', '#ffb454', '#f08a2a', cx=.4, cy=.35), **ink('#c2561a', 4))
    return kit.shadow(oval(0, 0, 138, 104, SHADOW)) + case + pleats + oval(0, 0, 116, 82, '#fff4e2', **ink('#e0843a', 2.5))


def cheesy():
    return lying(at(CHEESY_W / 2, CHEESY_H / 2, paper_case() + at(-120, -80, portion())))


def pictures():
    return [Picture(BOX + 'chicken.png', CHICKEN_W, CHICKEN_H, nuggets),
            Picture(BOX + 'cheesy.png', CHEESY_W, CHEESY_H, cheesy)]
