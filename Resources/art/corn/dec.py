"""The corn decoration screen: the plate with the corn on it, the colander upright and tipped, the category
board and its buttons, and every candy and sprinkle with its icon."""
import math

import kit
from kit import Picture, at, box, disc, ink, path

from _corn import BOILED, SHADOW, colander_look, heap
from _dec import CANDIES, PARTY, SPRINKLES

DIR = 'stagedeck/PNG/cron/04/'
DEC = 'stagedeck/PNG/dec/'
UI = 'stagedeck/PNG/ui/decration/'
RIM = kit.palette.GREEN_LIGHT


def plate():
    return at(250, 250, kit.props.plate(236, '#7fd0a8'))


def plate_corn():
    return at(170, 160, heap(166, 150, 520, size=(24, 21), fill=BOILED, seed_turn=90))


def butter():
    d = 'M-34 -20Q-36 -28 -26 -28H28Q36 -28 34 -18L32 16Q30 26 20 26H-22Q-32 26 -32 16Z'
    drip = path('M-10 26Q-8 40 -2 40Q4 40 4 26Z', '#fff2a8', **ink('#e6c65a', 2))
    return at(45, 35, kit.solid(d, '#fff2a8', 3.5) + drip + box(-22, -22, 30, 6, 3, '#ffffff', opacity=.7))


def colander(tipped):
    def draw():
        # Tipped, it is empty: the corn in it is its own picture, which slides out onto the plate.
        return at(150, 110, at(-150, -110, colander_look(not tipped)), -38 if tipped else 0)
    return draw


def colander_corn():
    return at(150, 110, at(0, -22, heap(118, 44, 120, size=(22, 19), fill=BOILED)), -38)


def board():
    return (kit.shadow(box(8, 8, 284, 114, 50, SHADOW)) + box(8, 8, 284, 114, 50, kit.lit_linear('#ffe9b8'), **ink('#d6a24a', 5))
            + box(18, 16, 264, 98, 42, 'none', opacity=.6, **ink('#ffffff', 3)))


def category_button(kind, on):
    def draw():
        ring = '#ffd84a' if on else '#ffffff'
        face = '#ff9ec4' if kind == 'candy' else '#8fd0ff'
        out = kit.shadow(disc(0, 0, 52, SHADOW)) + disc(0, 0, 52, ring, **ink(kit.darker(ring, .3), 4))
        out += disc(0, 0, 43, kit.lit(face), **ink(kit.darker(face), 3.5))
        if kind == 'candy':
            glyph = at(0, 2, CANDIES[5](), 0, .75)
        else:
            shaker = (box(-18, -16, 36, 44, 10, kit.lit('#ffffff'), **ink('#8a9ab2', 3.5))
                      + path('M-18 -16Q0 -34 18 -16Z', '#c4cfdc', **ink('#8a9ab2', 3))
                      + ''.join(disc(x, -22, 2.5, '#5d6a80') for x in (-7, 0, 7)))
            dots = ''.join(at(x, y, SPRINKLES[0][1](c), a, .35) for x, y, a, c in
                           ((-20, -38, 30, PARTY[0]), (4, -44, -20, PARTY[1]), (24, -36, 60, PARTY[3])))
            glyph = at(0, 10, shaker + dots)
        out += glyph + kit.highlight(-18, -24, 14, 7, opacity=.5)
        if on:
            out += disc(0, 0, 52, 'none', opacity=.8, **ink('#ffb020', 3))
        return at(56, 56, out)
    return draw


def candy(i, size):
    def draw():
        return at(size / 2, size / 2, CANDIES[i](), 0, size / 110)
    return draw


def sprinkle_part(i, colour, size=80):
    def draw():
        return at(size / 2, size / 2, kit.shadow(SPRINKLES[i][1](SHADOW)) + SPRINKLES[i][1](colour), 0, size / 56)
    return draw


def sprinkle_icon(i):
    def draw():
        rng = kit.chance.rng
        out = ''
        for k in range(7):
            a, r = k * 2 * math.pi / 7 + rng.uniform(-.3, .3), 22 if k else 0
            out += at(50 + r * math.cos(a), 50 + r * math.sin(a), SPRINKLES[i][1](PARTY[k % len(PARTY)]), rng.uniform(0, 360), .55)
        return disc(50, 50, 46, '#fffaf2', opacity=.9, **ink('#e6d2b0', 3)) + out
    return draw


def pictures():
    out = [Picture(DIR + 'plate.png', 500, 500, plate),
           Picture(DIR + 'plate_cron.png', 340, 320, plate_corn),
           Picture(DIR + 'plate_cron_0.png', 90, 80, butter),
           Picture(DIR + 'colander.png', 300, 220, colander(False)),
           Picture(DIR + 'colander_t.png', 300, 220, colander(True)),
           Picture(DIR + 'colander_in.png', 300, 220, colander_corn),
           Picture(DIR + 'dec_board.png', 300, 130, board)]
    for kind in ('candy', 'sprinkle'):
        for on in (True, False):
            out.append(Picture(UI + f'{kind}_{"on" if on else "off"}_btn.png', 112, 112, category_button(kind, on)))
    for i in range(15):
        out.append(Picture(DEC + f'candy/candy{i}.png', 140, 140, candy(i, 140)))
        out.append(Picture(DEC + f'candy/icon/candy{i}.png', 100, 100, candy(i, 100)))
        out.append(Picture(DEC + f'sprinkle/icon/sprinkle{i}.png', 100, 100, sprinkle_icon(i)))
        for part in range(3):
            out.append(Picture(DEC + f'sprinkle/sprinkle{i}_{part + 1}.png', 80, 80, sprinkle_part(i, PARTY[(i + part * 2) % len(PARTY)])))
    return out
