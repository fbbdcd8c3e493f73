"""Step 4, scooping: the serving spoon (its bowl at the lower right, 95 right of and 45 below the anchor, where the
code's second dip lands it in the pot), the mash on it, the mash that stretches from it, the plate and a portion."""
import kit
from kit import Picture, at, ink, oval, path, radial

from _melt import MASH, MASH_EDGE, PNG

D = PNG + '5-6/'


def serving_spoon():
    handle = path('M200 45L20 175', **ink('#6d7b92', 22)) + path('M200 45L20 175', **ink('#dfe6ef', 14))
    handle += path('M190 40L40 150', opacity=.6, **ink('#ffffff', 4))
    head = oval(255, 145, 52, 40, kit.lit('#dfe6ef'), **ink('#6d7b92', 4.5)) + oval(258, 148, 40, 29, '#b9c5d4')
    return kit.shadow(handle + head) + handle + head + kit.highlight(238, 130, 15, 8)


def on_spoon():
    return at(50, 36, path(kit.scatter.blob(42, 28, 9, .2), radial('#fffbe6', MASH, '#f0d27a'), **ink(MASH_EDGE, 2.5)))


def stretch():
    """Mash hanging from the spoon: a blob at the top (behind the spoon's bowl) tapering into strands."""
    blob = path(kit.scatter.blob(48, 28, 9, .18), radial('#fffbe6', MASH, '#f0d27a'), **ink(MASH_EDGE, 2.5))
    strands = ''
    for i, x in enumerate((-26, -10, 6, 22)):
        strands += path(f'M{x} 0L{x * .4:.1f} 150', **ink(MASH_EDGE, 11 - i % 2 * 2))
        strands += path(f'M{x} 0L{x * .4:.1f} 150', **ink(MASH, 7 - i % 2 * 2))
    return at(60, 40, strands + blob)


def plate():
    return at(200, 200, kit.props.plate(185, '#7ecf6a'))


def portion():
    return at(120, 80, path(kit.scatter.blob(100, 62, 11, .14), radial('#fffbe6', MASH, '#f0cf72', cx=.4, cy=.35),
                            **ink(MASH_EDGE, 3.5))
              + ''.join(path(f'M{-60 + i * 30} {-10 + (i % 2) * 18}q15 -14 30 0', opacity=.5, **ink(MASH_EDGE, 3))
                        for i in range(5))
              + kit.scatter.pepper(70, 40, 26, ('#4f9a3a', '#3d8a30', '#6cb34a'), (1.5, 3))
              + kit.highlight(-40, -30, 30, 10, opacity=.6))


def pictures():
    return [Picture(D + 'spoon.png', 320, 200, serving_spoon), Picture(D + 'mash_on_spoon.png', 100, 72, on_spoon),
            Picture(D + 'mashdpotatoes2.png', 120, 200, stretch), Picture(D + 'plate.png', 400, 400, plate),
            Picture(D + 'cheesy_plate.png', 240, 160, portion)]
