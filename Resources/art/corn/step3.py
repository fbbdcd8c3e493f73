"""Corn step 3, seen from the front: the pot upright and tipped (with its front wall apart, drawn over what it
holds), the boiled corn and the water inside it, the streams leaving it, the colander and the corn it gathers,
and the glass bowl with the water that drains into it."""
import kit
from kit import Picture, at, box, disc, ink, linear, oval, path, radial

from _corn import BOILED, SHADOW, deep_bowl, heap, see_through

DIR = 'stagedeck/PNG/cron/03/'
POT = kit.palette.RED
STEEL = '#c4cfdc'
TIP = 9          # degrees the pot leans towards the colander when held


def pot_body(front):
    """A 420 x 300 pot. Rim ellipse centre (210, 95) from the top, radii 185 x 60; the front wall is the part
    below the rim's near half."""
    edge = kit.darker(POT)
    cx, cy, rx, ry = 210, 95, 185, 60
    body = (f'M{cx - rx} {cy}C{cx - rx} {cy + 150} {cx - rx + 20} {cy + 190} {cx - rx + 50} {cy + 192}'
            f'H{cx + rx - 50}C{cx + rx - 20} {cy + 190} {cx + rx} {cy + 150} {cx + rx} {cy}')
    if not front:
        out = ''
        for x in (cx - rx - 26, cx + rx - 4):
            out += box(x, cy + 40, 30, 34, 12, linear(kit.lighter(POT, .2), POT), **ink(edge, 4))
        out += kit.shadow(path(body + f'A{rx} {ry} 0 0 0 {cx - rx} {cy}Z', SHADOW))
        out += path(body + f'A{rx} {ry} 0 0 0 {cx - rx} {cy}Z', POT, **ink(edge, 5))
        out += oval(cx, cy, rx - 5, ry - 5, linear('#7d889b', '#c9d2de', '#eef3fa'))
        return out
    wall = body + f'A{rx} {ry} 0 0 1 {cx - rx} {cy}Z'
    out = path(wall, linear(kit.lighter(POT, .35), POT, kit.darker(POT, .12), x2=1, y2=.3), **ink(edge, 5))
    lip = f'M{cx - rx} {cy}A{rx} {ry} 0 0 0 {cx + rx} {cy}'
    out += path(lip, **ink(edge, 14)) + path(lip, **ink('#eef3fa', 8))
    out += path(f'M{cx - rx + 40} {cy + 95}Q{cx - 60} {cy + 120} {cx} {cy + 118}', opacity=.55, **ink('#ffffff', 8))
    return out


def pot_upright():
    return pot_body(False)


def pot_tipped():
    return at(210, 150, at(-210, -150, pot_body(False)), TIP)


def front_upright():
    # Its picture's middle sits at (210, 114) of the pot, so its top is the pot picture's row 86.
    return at(0, -86, pot_body(True))


def front_tipped():
    # At (212, 103) its top is the pot picture's row 97; it leans about the same point as the tipped pot.
    return at(208, 53, at(-210, -150, pot_body(True)), TIP)


def pot_water():
    return (oval(185, 40, 178, 36, radial(*see_through(('#d8f1ff', .95), ('#9fd6f5', .9)), cx=.4, cy=.4))
            + box(7, 40, 356, 90, 30, linear(*see_through(('#8fcff2', .85), ('#5aaee0', .9))))
            + oval(185, 40, 178, 36, 'none', opacity=.8, **ink('#ffffff', 3)))


def pot_corn():
    return at(175, 60, heap(170, 58, 220, size=(22, 19), fill=BOILED))


def stream(colour, kernels, shift):
    def draw():
        rng = kit.chance.rng
        d = f'M{30 + shift} 0Q{60 + shift} 60 {44} 140T{40} 280'
        out = path(d, **ink(kit.darker(colour, .1), 30)) + path(d, **ink(colour, 22))
        out += path(f'M{34 + shift} 10Q{56 + shift} 60 {40} 140', opacity=.6, **ink('#ffffff', 5))
        if kernels:
            out = ''.join(at(40 + rng.uniform(-14, 14) + (shift if y < 80 else 0) * (1 - y / 280), y,
                             kit.scatter.kernel(20, 17, BOILED, '#d38a10'), rng.uniform(0, 360))
                          for y in range(6, 276, 11))
        return out
    return draw


def drip(shift):
    def draw():
        out = ''
        for x in (18, 30, 42):
            out += path(f'M{x} 0L{x + shift * .3} 76', opacity=.85, **ink('#7fc6f0', 5))
            out += disc(x + shift * .3, 70 - (shift * 3 + x) % 30, 4.5, '#9ed8ff', **ink('#5aaee0', 1.5))
        return out
    return draw


def colander(front):
    """A steel colander of 320 x 200 on a ring foot, its holes in rows round the wall."""
    if not front:
        foot = box(105, 168, 110, 26, 10, linear(STEEL, kit.darker(STEEL, .2)), **ink(kit.darker(STEEL, .4), 4))
        return foot + deep_bowl(320, 180, STEEL, 'back')
    out = deep_bowl(320, 180, STEEL, 'front')
    holes = ''.join(disc(160 + dx * 22, 100 + row * 22 - abs(dx) * 1.5, 4, '#6a7688', opacity=.8)
                    for row in range(3) for dx in range(-5 + row, 6 - row))
    return out + holes + box(0, 52, 28, 14, 7, STEEL, **ink(kit.darker(STEEL, .4), 3)) + box(292, 52, 28, 14, 7, STEEL,
                                                                                           **ink(kit.darker(STEEL, .4), 3))


def colander_corn():
    return at(130, 55, heap(128, 53, 150, size=(22, 19), fill=BOILED))


def glass_bowl(front):
    if not front:
        return deep_bowl(500, 340, '#bfe6f5', 'back').replace('fill="#bfe6f5"', 'fill="#bfe6f5" fill-opacity=".45"')
    d = 'M15 125C15 262 120 330 250 330C380 330 485 262 485 125A235 105 0 0 1 15 125Z'
    return (path(d, linear(*see_through(('#ffffff', .25), ('#d9f2ff', .18))), **ink('#6fb8d8', 4))
            + path('M15 125A235 105 0 0 0 485 125', **ink('#ffffff', 8)) + path('M15 125A235 105 0 0 0 485 125', **ink('#6fb8d8', 3))
            + path('M70 170Q90 270 180 300', opacity=.8, **ink('#ffffff', 9)))


def bowl_water():
    # The water seen through the glass: the bowl's inside below its rim.
    return (path('M8 22C8 150 100 245 220 245C340 245 432 150 432 22Z', linear(*see_through(('#8fd3f7', .8), ('#3f9ad4', .85))))
            + oval(220, 22, 212, 20, '#d6f1ff', opacity=.9, **ink('#7fc6f0', 2.5)))


def pictures():
    return [Picture(DIR + 'pot_00.png', 420, 300, pot_upright),
            Picture(DIR + 'pot_01.png', 420, 300, pot_tipped),
            Picture(DIR + 'pot_00_0.png', 420, 200, front_upright),
            Picture(DIR + 'pot_01_0.png', 420, 200, front_tipped),
            Picture(DIR + 'pot_water_t.png', 370, 130, pot_water),
            Picture(DIR + 'pot_cron_in.png', 350, 120, pot_corn),
            Picture(DIR + 'pot_pour_water.png', 90, 280, stream('#8fd3f7', False, 0)),
            Picture(DIR + 'pot_pour_water1.png', 90, 280, stream('#8fd3f7', False, 8)),
            Picture(DIR + 'pot_pour_corn.png', 90, 280, stream(BOILED, True, 0)),
            Picture(DIR + 'pot_pour_corn1.png', 90, 280, stream(BOILED, True, 8)),
            Picture(DIR + 'bowl_water_pour.png', 60, 80, drip(0)),
            Picture(DIR + 'bowl_water_pour1.png', 60, 80, drip(6)),
            Picture(DIR + 'colander.png', 320, 200, lambda: colander(False)),
            Picture(DIR + 'colander_up.png', 320, 200, lambda: colander(True)),
            Picture(DIR + 'colander_in.png', 260, 110, colander_corn),
            Picture(DIR + 'bowl.png', 500, 340, lambda: glass_bowl(False)),
            Picture(DIR + 'bowl_up.png', 500, 340, lambda: glass_bowl(True)),
            Picture(DIR + 'bowl_in.png', 440, 250, bowl_water)]
