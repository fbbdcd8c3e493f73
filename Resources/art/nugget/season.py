"""Nugget step 1, seen from the front: the pepper shaker (upright on the table and in its two shaking poses over the
bag), the flour sack with its scoop, the scoop pouring, the salt shaker and its shadow, what each pours into the
bag (pepper, a mound of flour, salt) and the seasoned flour they mix into, and the grains that fall.

The layers in the bag are drawn for bag space (see bag.py): they sit on its floor, between x 40 and 490."""
import math

import kit
from kit import Picture, at, blurred, box, clipped, disc, ink, linear, oval, path, radial

DIR = 'stagedeck/PNG/Chicken_Nuggets/1-3/'
SHADOW = kit.palette.SHADOW
PEPPER_BODY = '#8c6a55'
SALT_GLASS = '#e8f4fb'
STEEL = '#b9c5d4'
FLOUR = '#fffaf0'
SACK = '#e9c794'
SCOOP = '#c3ceda'
PEPPER_SPECKS = ('#5a4030', '#6b4a2e', '#4a3a30')
SALT_SPECKS = ('#ffffff', '#e4eef6', '#cfe0ee')
SHAKER_W, SHAKER_H = 120, 200
POSE = 240
# The shaker's turn in its two pouring poses; its holes then point down into the bag.
POSE_TURNS = (150, 165)


def cap(cx, top):
    """A steel dome cap with pouring holes, lit from the top left."""
    d = f'M{cx - 38} {top + 40}Q{cx - 38} {top} {cx} {top}Q{cx + 38} {top} {cx + 38} {top + 40}Z'
    holes = ''.join(disc(cx + dx, top + 14 + abs(dx) * .15, 3.2, '#56606e') for dx in (-18, -6, 6, 18))
    rim = box(cx - 42, top + 36, 84, 14, 6, kit.lit(STEEL), **kit.outline(STEEL, 3.5))
    return path(d, kit.lit(STEEL), **kit.outline(STEEL, 3.5)) + holes + rim + kit.highlight(cx - 16, top + 14, 10, 5)


def shaker_body(colour, label):
    """A round-shouldered shaker body with a label band; label is drawn in the band's middle."""
    d = 'M22 82Q22 60 44 58H76Q98 60 98 82V178Q98 196 80 196H40Q22 196 22 178Z'
    band = box(22, 112, 76, 50, 0, '#fff6e6', opacity=.95)
    return (path(d, kit.lit(colour), **kit.outline(colour, 4)) + clipped(path(d, '#ffffff'), band)
            + at(60, 137, label) + kit.highlight(40, 84, 8, 18, turn=-8, opacity=.6))


def peppercorns():
    return ''.join(at(dx, dy, disc(0, 0, 6, radial('#7d5a40', '#4e3628'), **ink('#3a2a20', 1.5))
                      + disc(-2, -2, 1.8, '#ffffff', opacity=.6)) for dx, dy in ((-14, 4), (0, -6), (14, 4), (0, 10)))


def crystal():
    d = kit.polygon([(0, -16), (14, -4), (9, 14), (-9, 14), (-14, -4)])
    return path(d, linear('#ffffff', '#bfe3ff'), **ink('#5fa8d8', 3)) + path('M0 -16L0 14M-14 -4L14 -4', opacity=.4,
                                                                             **ink('#5fa8d8', 1.5))


def pepper_shaker():
    body = shaker_body(PEPPER_BODY, peppercorns()) + cap(60, 16)
    return kit.shadow(path('M22 60H98V196H22Z', SHADOW)) + body


def salt_inside():
    """Salt seen through the glass, heaped to two thirds."""
    d = 'M24 100Q60 92 96 100V178Q96 194 80 194H40Q24 194 24 178Z'
    rng = kit.chance.rng
    grains = ''.join(disc(rng.uniform(28, 92), rng.uniform(100, 190), rng.uniform(1, 2.2), rng.choice(SALT_SPECKS[1:]))
                     for _ in range(60))
    return path(d, '#ffffff', opacity=.9) + clipped(path(d, '#ffffff'), grains)


def salt_shaker():
    """The salt shaker drawn without its shadow: the shadow is its own picture and stays on the table."""
    return shaker_body(SALT_GLASS, crystal()).replace('fill="#fff6e6"', 'fill="#e3f2ff"') + salt_inside() + cap(60, 16)


def salt_shadow():
    return blurred(oval(70, 30, 50, 14, SHADOW), 5, .35)


def pose(turn):
    """The pepper shaker turned over the bag."""
    def draw():
        body = shaker_body(PEPPER_BODY, peppercorns()) + cap(60, 16)
        return at(POSE / 2, POSE / 2, at(-SHAKER_W / 2, -SHAKER_H / 2, body), turn)
    return draw


def holes(turn):
    """Where the holes of a pose are, in the pose picture's scene space (y up)."""
    r = SHAKER_H / 2 - 22
    x = POSE / 2 + r * math.sin(math.radians(turn))
    y = POSE / 2 - r * math.cos(math.radians(turn))
    return round(x), round(POSE - y)


def mound(rx, ry):
    """A soft heap lying on the bag's floor: flat underneath, round on top."""
    return (f'M{-rx} 0Q{-rx * .8} {-ry * .9} {-rx * .2} {-ry}Q{rx * .35} {-ry * 1.05} {rx * .8} {-ry * .55}'
            f'Q{rx} {-ry * .25} {rx} 0Z')


def flour_heap(rx, ry, specks=0, salt=0):
    d = mound(rx, ry)
    texture = kit.scatter.pepper(rx * .8, ry * .45, specks, PEPPER_SPECKS, (1.2, 2.6)) if specks else ''
    texture = at(0, -ry * .45, texture)
    if salt:
        texture += at(0, -ry * .45, kit.scatter.pepper(rx * .8, ry * .4, salt, SALT_SPECKS, (1.5, 2.8)))
    fill = radial('#ffffff', FLOUR, '#eadcc6', cx=.4, cy=.2, r=.9)
    # Soft powdery lumps, each lit on top with a shade under it, so the heap looks like loose flour.
    rng = kit.chance.rng
    lumps = ''
    for _ in range(int(rx * ry / 700)):
        x, y = rng.uniform(-rx * .85, rx * .85), -rng.uniform(.1, .85) * ry
        w = rng.uniform(.08, .16) * rx
        lumps += oval(x + w * .15, y + w * .35, w, w * .45, '#d9c6a8', opacity=.45) + oval(x, y, w * .8, w * .35, '#ffffff', opacity=.8)
    texture = blurred(lumps, 2.5, .9) + texture
    return (path(d, fill) + clipped(path(d, '#ffffff'), texture + kit.highlight(-rx * .3, -ry * .7, rx * .3, ry * .1))
            + path(d, **ink('#d9c6a8', 3.5)))


def flour_in():
    return at(170, 146, flour_heap(150, 110))


def pepper_in():
    """A little heap of ground pepper on the floor of the bag."""
    d = mound(90, 46)
    specks = at(0, -22, kit.scatter.pepper(80, 20, 160, PEPPER_SPECKS, (1.4, 3)))
    return at(110, 104, path(d, radial('#a08878', '#7a6252', '#5e4a3e', cx=.4, cy=.2, r=.9)) + clipped(path(d, '#ffffff'), specks)
              + path(d, **ink('#4e3e34', 3)))


def salt_in():
    """A heap of salt crystals, glinting."""
    d = mound(80, 40)
    grains = at(0, -18, kit.scatter.pepper(72, 18, 140, SALT_SPECKS[1:] + ('#a9c6dc',), (1.6, 3)))
    glints = ''.join(at(x, -y, path('M0 -5L0 5M-5 0L5 0', opacity=.9, **ink('#ffffff', 1.6))) for x, y in ((-30, 22), (12, 30), (40, 14)))
    return at(100, 84, path(d, linear('#ffffff', '#eaf3fa')) + clipped(path(d, '#ffffff'), grains) + glints
              + path(d, **ink('#a9c6dc', 3)))


def mixed_in():
    """The seasoned flour: one mound, pale and even, flecked with pepper and glinting with salt."""
    return at(235, 180, flour_heap(220, 140, specks=320, salt=120))


def sack():
    """A paper flour sack, its top rolled open over a heap of flour, a wheat ear printed on it."""
    d = 'M30 96L18 232Q18 244 32 244H198Q212 244 212 232L200 96Z'
    body = path(d, linear(kit.lighter(SACK, .35), SACK, kit.darker(SACK, .08), x2=.4), **kit.outline(SACK, 4.5))
    roll = box(22, 80, 186, 26, 12, kit.lit(kit.darker(SACK, .05)), **kit.outline(SACK, 4))
    heap = path('M34 88Q60 46 112 44Q170 46 196 88Z', radial('#ffffff', FLOUR, '#ecdcc4', cx=.4, cy=.3), **ink('#d9c6a8', 3))
    ear = ''.join(at(115 + s * 12, 150 + i * 16, oval(0, 0, 9, 14, '#f2b233', **ink('#c07d17', 2.5)), s * 30)
                  for i in range(4) for s in (-1, 1))
    ear += path('M115 140V226', **ink('#c07d17', 4))
    return kit.shadow(path(d, SHADOW)) + heap + body + roll + ear + kit.highlight(60, 130, 14, 40, turn=-8, opacity=.35)


def scoop_body(full):
    """A steel flour scoop on its side: the bowl on the left, its mouth up, the handle to the right."""
    bowl = 'M12 38H118Q120 96 66 104Q14 100 12 38Z'
    handle = box(112, 50, 92, 20, 10, kit.lit('#ff9f43'), **kit.outline('#ff9f43', 3.5))
    out = kit.shadow(path(bowl, SHADOW) + box(112, 50, 92, 20, 10, SHADOW)) + handle
    out += path(bowl, linear(kit.lighter(SCOOP, .5), SCOOP, kit.darker(SCOOP, .15), x2=.6), **kit.outline(SCOOP, 4))
    out += oval(65, 38, 53, 10, radial(kit.darker(SCOOP, .25), kit.darker(SCOOP, .1)), **ink(kit.darker(SCOOP), 3))
    if full:
        out += at(65, 40, scoop_heap())
    return out + kit.highlight(34, 62, 12, 6, turn=20)


def scoop_heap():
    d = 'M-50 0Q-40 -30 0 -32Q40 -30 50 0Q0 8 -50 0Z'
    return path(d, radial('#ffffff', FLOUR, '#ecdcc4', cx=.4, cy=.3), **ink('#d9c6a8', 3))


def grain(colours, size):
    def draw():
        c = size / 2
        return disc(c, c, c * .7, radial(*colours, cx=.35, cy=.3))
    return draw


def dust():
    return blurred(disc(16, 16, 9, '#ffffff'), 2.5, .9)


def pictures():
    out = [Picture(DIR + 'papper.png', SHAKER_W, SHAKER_H + 12, pepper_shaker),
           Picture(DIR + 'salt.png', SHAKER_W, SHAKER_H, salt_shaker),
           Picture(DIR + 'salt_shadow.png', 140, 60, salt_shadow),
           Picture(DIR + 'flour.png', 230, 260, sack),
           Picture(DIR + 'scoop_full.png', 210, 120, lambda: scoop_body(True)),
           Picture(DIR + 'scoop.png', 210, 120, lambda: scoop_body(False)),
           Picture(DIR + 'scoop_flour.png', 110, 44, lambda: at(55, 36, scoop_heap())),
           Picture(DIR + 'flour_in.png', 340, 150, flour_in),
           Picture(DIR + 'pepper_in.png', 220, 108, pepper_in),
           Picture(DIR + 'salt_in.png', 200, 88, salt_in),
           Picture(DIR + 'mixed_in.png', 470, 190, mixed_in),
           Picture(DIR + 'flour_dust.png', 32, 32, dust),
           Picture('stagedeck/png/cho1.png', 12, 12, grain(('#8a6a52', '#4e3628'), 12)),
           Picture('stagedeck/png/salt.png', 10, 10, grain(('#ffffff', '#d6e8f6'), 10))]
    for n, turn in zip((1, 2), POSE_TURNS):
        out.append(Picture(f'{DIR}papper0_{n}.png', POSE, POSE, pose(turn)))
    return out
