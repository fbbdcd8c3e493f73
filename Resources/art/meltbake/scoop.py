"""Step 4, scooping: the serving spoon (its bowl at the lower right, 95 right of and 45 below the anchor, where the
code's second dip lands it in the pot), the mash on it, the mash that stretches from it, the plate and a portion."""
import math

import kit
from kit import Picture, at, clipped, ink, oval, path, radial

from _melt import CHEESE, CHEESE_EDGE, MASH, MASH_EDGE, PNG, dollop, peak

D = PNG + '5-6/'


def serving_spoon():
    handle = path('M200 45L20 175', **ink('#6d7b92', 22)) + path('M200 45L20 175', **ink('#dfe6ef', 14))
    handle += path('M190 40L40 150', opacity=.6, **ink('#ffffff', 4))
    head = oval(255, 145, 52, 40, kit.lit('#dfe6ef'), **ink('#6d7b92', 4.5)) + oval(258, 148, 40, 29, '#b9c5d4')
    return kit.shadow(handle + head) + handle + head + kit.highlight(238, 130, 15, 8)


def on_spoon():
    return at(50, 36, dollop(42, 28, 4))


def stretch():
    """Mash hanging from the spoon: a blob at the top (behind the spoon's bowl) tapering into strands."""
    blob = dollop(48, 28, 4)
    strands = ''
    for i, x in enumerate((-26, -10, 6, 22)):
        strands += path(f'M{x} 0L{x * .4:.1f} 150', **ink(MASH_EDGE, 11 - i % 2 * 2))
        strands += path(f'M{x} 0L{x * .4:.1f} 150', **ink(MASH, 7 - i % 2 * 2))
    return at(60, 40, strands + blob)


def plate():
    return at(200, 200, kit.props.plate(185, '#7ecf6a'))


def portion():
    """A portion of cheesy mash: a fluffy mound in rings of peaks, a pool of melted cheese running down it and herbs on top."""
    rng = kit.chance.rng
    d = kit.scatter.blob(100, 62, 11, .12)
    out = kit.shadow(path(d, kit.palette.SHADOW)) + path(d, radial('#fffbe6', MASH, '#efc969', cx=.4, cy=.35))
    # Rings of fluffy peaks climbing to the top, each lit at the top left.
    for ring, (rx, ry, count) in enumerate(((80, 46, 13), (56, 32, 9), (30, 17, 6))):
        lift = -ring * 9
        for k in range(count):
            a = math.tau * k / count + ring * .4
            x, y = rx * math.cos(a), ry * math.sin(a) + lift
            s = 20 - ring * 3
            out += at(x, y, peak(s, MASH_EDGE, 4, 3.5, .85), rng.uniform(-20, 20))
    # The mound's own shade along its near, lower edge.
    out += clipped(path(d, '#fff'), at(14, 26, path(d, 'none', opacity=.3, **ink('#c9973a', 22))))
    puddle = kit.scatter.blob(50, 22, 12, .3)
    drips = ''.join(path(f'M{x} {y}Q{x + 2} {y + n * .6:.1f} {x} {y + n}', **ink(CHEESE_EDGE, 13))
                    + path(f'M{x} {y}Q{x + 2} {y + n * .6:.1f} {x} {y + n}', **ink(CHEESE, 9))
                    for x, y, n in ((-26, -14, 10), (20, -12, 14)))
    cheese = drips + at(0, -28, path(puddle, radial('#ffe680', CHEESE, '#f2a81c'), **ink(CHEESE_EDGE, 2.5))
                        + kit.highlight(-12, -5, 14, 5, opacity=.7))
    herbs = kit.scatter.pepper(60, 30, 34, ('#4f9a3a', '#3d8a30', '#6cb34a'), (1.6, 3.2))
    return at(120, 84, out + cheese + at(0, -14, herbs) + path(d, **ink(MASH_EDGE, 3.5))
              + kit.highlight(-44, -26, 26, 9, opacity=.6))


def pictures():
    return [Picture(D + 'spoon.png', 320, 200, serving_spoon), Picture(D + 'mash_on_spoon.png', 100, 72, on_spoon),
            Picture(D + 'mashdpotatoes2.png', 120, 200, stretch), Picture(D + 'plate.png', 400, 400, plate),
            Picture(D + 'cheesy_plate.png', 240, 160, portion)]
