"""Step 3, seasoning and stirring: the mash at each stage of mixing, the butter dish and its three slices, the cream
bowl and the cream spoon, the garlic and cheese bowls with their contents, what lands in the pot, the tray and
the wooden spoon. Contents slide towards (35.66, 72.74) of their 160 x 130 box: each bowl's lip is at its left."""
import kit
from kit import Picture, at, box, clipped, disc, ink, oval, path, radial

from _melt import (CHEESE, FLOOR_R, MASH, PNG, SHADOW, flame_tongue, garlic_bits, grated_cheese, mash,
                   small_bowl)

D = PNG + '4/'
# One tongue of the stove's flame ring, its foot 4 points above the picture's bottom: the scene turns 24 of them
# round the pot, so that the ring's empty middle under the pot is not drawn.
FLAME_W, FLAME_H, FLAME_FOOT = 40, 70, 4
BUTTER = '#fff0a0'
CREAM = '#fffdf6'
HERB = ('#4f9a3a', '#3d8a30', '#6cb34a')


def pot_mash(stage):
    specks = []
    colour = MASH
    if stage >= 1:
        specks.append((('#fff6d8', '#ffffff'), 40, (3, 6)))
    if stage >= 2:
        specks.append((HERB, 40, (1.5, 3)))
    if stage >= 3:
        colour = '#ffe98a'
    if stage >= 4:
        colour = '#ffe066'
    def draw():
        body = mash(FLOOR_R, colour, swirl=min(stage, 3) * 2, specks=specks)
        if stage >= 3:
            body += ''.join(path(f'M{-120 + i * 40} {-60 + (i % 3) * 50}q30 -30 60 0', opacity=.7, **ink(CHEESE, 6))
                            for i in range(7))
        return at(185, 185, clipped(disc(0, 0, FLOOR_R, '#ffffff'), body))
    return draw


def butter_slice():
    return at(40, 28, kit.shadow(box(-32, -20, 64, 40, 8, SHADOW)) + box(-32, -20, 64, 40, 8, kit.lit_linear(BUTTER),
                                                                        **ink('#d9b23a', 3))
              + box(-26, -15, 30, 8, 4, '#ffffff', opacity=.6))


def butter_dish():
    return at(110, 70, kit.shadow(oval(0, 0, 100, 60, SHADOW)) + oval(0, 0, 100, 60, kit.lit('#bfe6ff'), **ink('#4d9bd0', 4))
              + oval(0, 0, 80, 44, '#e8f6ff', **ink('#7fb8dd', 2)))


def melted_butter():
    return at(40, 30, path(kit.scatter.blob(34, 24, 9, .2), BUTTER, opacity=.9, **ink('#e6c24a', 2)))


def cream_bowl():
    return at(100, 100, small_bowl(90, '#ffb3c9', disc(0, 0, 80, radial('#ffffff', CREAM, '#f2eadc'))))


def cream_spoon():
    """A steel spoon, its bowl at the left half of the picture and its handle to the right."""
    handle = path('M110 60L196 30', **ink('#6d7b92', 16)) + path('M110 60L196 30', **ink('#dfe6ef', 10))
    head = oval(70, 62, 46, 32, kit.lit('#dfe6ef'), **ink('#6d7b92', 4)) + oval(72, 64, 34, 22, '#b9c5d4')
    return kit.shadow(handle + head) + handle + head + kit.highlight(56, 50, 14, 7)


def cream_on_spoon():
    return at(40, 28, path(kit.scatter.blob(32, 20, 9, .22), radial('#ffffff', CREAM, '#efe6d6'), **ink('#d9cdb8', 2)))


def cream_in_pot():
    return at(60, 45, path(kit.scatter.blob(52, 36, 10, .25), radial('#ffffff', CREAM, '#efe6d6'), **ink('#d9cdb8', 2)))


def lipped_bowl(colour):
    """A little bowl seen from above with a pouring lip at its left."""
    def draw():
        edge = kit.darker(colour)
        body = path('M14 62Q20 40 40 26Q80 6 120 20Q154 36 152 66Q150 100 116 116Q78 128 42 112Q22 100 14 70Z',
                    kit.lit(colour), **ink(edge, 4))
        inside = path('M28 64Q34 44 50 36Q82 22 114 34Q138 46 138 68Q136 94 110 104Q80 114 52 102Q34 92 28 70Z',
                      kit.lighter(colour, .65), **ink(edge, 2))
        return kit.shadow(body) + body + inside
    return draw


def bowl_contents(kind):
    def draw():
        shape = 'M30 66Q36 46 52 38Q82 24 112 36Q136 48 136 68Q134 92 110 102Q80 112 54 100Q36 90 30 72Z'
        fill = garlic_bits(52, 30, 140) if kind == 'garlic' else grated_cheese(52, 30, 70)
        base = '#fff6d8' if kind == 'garlic' else '#ffe27a'
        return clipped(path(shape, '#ffffff'), path(shape, base) + at(84, 70, fill))
    return draw


def in_pot(kind):
    def draw():
        fill = garlic_bits(90, 70, 110) if kind == 'garlic' else grated_cheese(110, 90, 160)
        return at(130, 110, fill)
    return draw


def tray():
    return at(300, 110, kit.props.tray(580, 200, '#ffd9a0'))


def wooden_spoon():
    """A wooden spoon with its bowl at the lower left, where the stirring check point (0.2, 0.2) lies."""
    handle = path('M90 -90L250 -250', **ink('#8f5a26', 26)) + path('M90 -90L250 -250', **ink('#e8b06a', 19))
    head = at(55, -55, oval(0, 0, 58, 40, kit.lit('#e8b06a'), **ink('#8f5a26', 4)), -45)
    head += at(55, -55, oval(4, 4, 42, 26, '#d99a52'), -45)
    return at(20, 290, kit.shadow(handle + head) + handle + head)


def flame():
    return at(FLAME_W / 2, FLAME_H - FLAME_FOOT, flame_tongue(60))


def pictures():
    out = [Picture(D + f'mash{i}.png', 370, 370, pot_mash(i)) for i in range(5)]
    out += [Picture(D + 'butter_slice.png', 80, 60, butter_slice), Picture(D + 'butter_dish.png', 220, 140, butter_dish),
            Picture(D + 'butter_melt.png', 80, 60, melted_butter), Picture(D + 'cream_bowl.png', 200, 200, cream_bowl),
            Picture(D + 'cream_spoon.png', 210, 120, cream_spoon), Picture(D + 'cream_on_spoon.png', 80, 56, cream_on_spoon),
            Picture(D + 'cream_in_pot.png', 120, 90, cream_in_pot),
            Picture(D + 'garlic_bowl.png', 160, 130, lipped_bowl('#9be25a')),
            Picture(D + 'garlic_inner.png', 160, 130, bowl_contents('garlic')),
            Picture(D + 'cheese_bowl.png', 160, 130, lipped_bowl('#7fc8f0')),
            Picture(D + 'cheese_inner.png', 160, 130, bowl_contents('cheese')),
            Picture(D + 'garlic_in_pot.png', 260, 220, in_pot('garlic')),
            Picture(D + 'cheese_in_pot.png', 260, 220, in_pot('cheese')),
            Picture(D + 'tray.png', 600, 230, tray), Picture(D + 'spoon.png', 300, 310, wooden_spoon),
            Picture(D + 'flame.png', FLAME_W, FLAME_H, flame)]
    return out
