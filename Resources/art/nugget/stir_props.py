"""The props of steps 4 and 5 that come and go: the glass of water, the plate of eggs, the bag of breadcrumbs, the
crumb tray drawn on its physics wall and the frying basket (also used in step 6), whose scoop is centred on its
anchor point (0.3, 0.71)."""
import math

import kit
from kit import Picture, at, blurred, box, clipped, disc, ink, linear, oval, path, radial

from _stir import TRAY_H, TRAY_W, TRAY_WALL, grown, to_picture, tray_wall

DIR = 'stagedeck/PNG/Chicken_Nuggets/11-16/'
SHADOW = kit.palette.SHADOW
GLASS_W, GLASS_H = 130, 190
BAG_W, BAG_H = 210, 270
BASKET_W, BASKET_H = 500, 520
SCOOP = (150, 151)
SCOOP_R = 135
STEEL = '#b9c6d6'
TRAY_FLOOR = '#fff1dc'
CRUMB_COLOURS = ('#fff2c4', '#f7dc9c', '#e6bd6e', '#d9aa58', '#c98f3e')


def see_through(*stops):
    return tuple((i / max(1, len(stops) - 1), stop) for i, stop in enumerate(stops))


def glass_outline(inset=0):
    w, h = GLASS_W, GLASS_H
    return (f'M{8 + inset} {6 + inset}H{w - 8 - inset}L{w - 18 - inset} {h - 12 - inset}'
            f'Q{w / 2} {h - 3 - inset} {18 + inset} {h - 12 - inset}Z')


def glass():
    d = glass_outline()
    return (path(d, linear(*see_through(('#e8f6ff', .55), ('#cfeaff', .35)), x2=1)) + path(d, **ink('#6fa8cc', 4))
            + oval(GLASS_W / 2, 8, GLASS_W / 2 - 8, 5, 'none', **ink('#6fa8cc', 3))
            + path('M24 24L32 160', opacity=.7, **ink('#ffffff', 8)))


def glass_water(level):
    """The water in the glass, its surface `level` down from the top of the glass."""
    def draw():
        top = level
        d = f'M{12 + top * .06:.1f} {top}H{GLASS_W - 12 - top * .06:.1f}L{GLASS_W - 21} {GLASS_H - 16}Q{GLASS_W / 2} {GLASS_H - 8} 21 {GLASS_H - 16}Z'
        return (path(d, linear(*see_through(('#9ad8ff', .8), ('#3d9ad8', .85))))
                + oval(GLASS_W / 2, top, GLASS_W / 2 - 13 - top * .06, 6, '#d9f2ff', opacity=.9, **ink('#5fb0e0', 2)))
    return draw


def glass_shadow():
    return oval(GLASS_W / 2, 16, GLASS_W / 2 - 6, 12, SHADOW, opacity=.25)


def egg_plate():
    return at(150, 96, kit.props.plate(124, rim='#9be25a'), 0, 1, .62)


def egg_shell():
    return at(40, 48, oval(0, 0, 30, 38, kit.lit('#fff1dc', cx=.35, cy=.3), **ink('#d9b98c', 3.5))
              + kit.highlight(-10, -16, 9, 5))


def egg_shadow():
    return oval(44, 60, 28, 12, SHADOW, opacity=.28)


def bag_outline():
    w, h = BAG_W, BAG_H
    return (f'M30 40Q{w / 2} 22 {w - 30} 40L{w - 12} {h - 30}Q{w - 14} {h - 8} {w - 40} {h - 8}H40'
            f'Q14 {h - 8} 12 {h - 30}Z')


def crumb_bag():
    """A paper bag of breadcrumbs with a picture of crumbs on its label and its top rolled open."""
    d = bag_outline()
    paper = '#f3c98a'
    edge = kit.darker(paper, .4)
    out = kit.shadow(path(d, SHADOW)) + path(d, linear(kit.lighter(paper, .4), paper, kit.darker(paper, .08), x2=1))
    for x in (55, 105, 155):
        out += path(f'M{x} 60L{x + 4} {BAG_H - 20}', opacity=.25, **ink(edge, 3))
    out += path(d, 'none', **ink(edge, 4.5))
    # The opening at the top: the dark inside, then its rolled lip.
    out += oval(BAG_W / 2, 40, BAG_W / 2 - 32, 16, kit.darker(paper, .35))
    out += path(f'M30 40Q{BAG_W / 2} 62 {BAG_W - 30} 40', **ink(kit.lighter(paper, .3), 10))
    out += path(f'M30 40Q{BAG_W / 2} 62 {BAG_W - 30} 40', **ink(edge, 3))
    label = box(45, 120, 120, 100, 22, '#fffaf0', **ink('#e23d4b', 4))
    crumbs = at(BAG_W / 2, 172, kit.scatter.crumbs(44, 30, 120, CRUMB_COLOURS, (1.8, 4.5), .95))
    return out + label + clipped(box(45, 120, 120, 100, 22, '#fff'), crumbs) + kit.highlight(48, 80, 14, 30, turn=-5, opacity=.4)


def crumbs_in_bag():
    """The heap of crumbs showing in the bag's opening, in the bag's own frame."""
    heap = at(BAG_W / 2, 36, oval(0, 0, BAG_W / 2 - 36, 14, '#e6bd6e') + kit.scatter.crumbs(BAG_W / 2 - 38, 13, 90, CRUMB_COLOURS, (1.6, 4), .95))
    return clipped(oval(BAG_W / 2, 40, BAG_W / 2 - 32, 16, '#fff'), heap)


def tray():
    """A glazed baking dish in warm orange whose inner wall is the physics wall the pieces bump against: a broad rim
    with a ring of white dots, a cream floor lit on the far side and the wall's shade along the near one."""
    colour = '#ff9a3c'
    edge = kit.darker(colour, .4)
    rim = tray_wall(22)
    out = kit.shadow(path(rim, SHADOW)) + path(rim, linear(kit.lighter(colour, .45), colour, kit.darker(colour, .12), x2=.5),
                                               **ink(edge, 5))
    out += path(tray_wall(15), 'none', opacity=.5, **ink('#ffffff', 3))
    out += ''.join(disc(x, y, 4.2, '#fff6e6', opacity=.9) for x, y in along(tray_wall_points(11), 46))
    floor = tray_wall(0)
    out += path(floor, linear(kit.darker(TRAY_FLOOR, .12), TRAY_FLOOR, kit.lighter(TRAY_FLOOR, .5), x2=.6), **ink(edge, 3.5))
    # The wall's own shade on the floor, along the top left where the light comes over it.
    out += clipped(path(floor, '#fff'), path(floor, 'none', opacity=.25, transform='translate(12 14)', **ink(edge, 26)))
    return out


def tray_crumbs():
    """A deep bed of golden breadcrumbs: soft mounds, toasted flakes among pale ones, the wall's shade on them."""
    rng = kit.chance.rng
    floor = tray_wall(-3)
    body = path(floor, radial('#fbe3a0', '#f0c46c', '#d8a04a', cx=.42, cy=.4, r=.8))
    mounds = ''
    for _ in range(16):
        x, y = rng.uniform(40, TRAY_W - 40), rng.uniform(40, TRAY_H - 40)
        rx, ry, turn = rng.uniform(40, 80), rng.uniform(22, 40), rng.uniform(-25, 25)
        mounds += at(x + 10, y + 12, oval(0, 0, rx, ry, '#a86a2a', opacity=.3), turn)
        mounds += at(x, y, oval(0, 0, rx * .8, ry * .7, '#fff6d8', opacity=.55), turn)
    body += blurred(mounds, 9, .6)
    body += at(TRAY_W / 2, TRAY_H / 2, kit.scatter.crumbs(228, 168, 2200, CRUMB_COLOURS, (1.6, 4.8), .95))
    body += at(TRAY_W / 2, TRAY_H / 2, kit.scatter.crumbs(228, 168, 420, ('#b8722c', '#c98636', '#a9652a'), (1.4, 3.4), .85))
    for _ in range(120):
        x, y = rng.uniform(24, TRAY_W - 24), rng.uniform(24, TRAY_H - 24)
        s = rng.uniform(4, 7.5)
        flake = kit.scatter.blob(s, s * .65, 6, .35)
        body += at(x, y, path(flake, rng.choice(('#f6d58e', '#e9b863', '#d79a48', '#fbe3a8')))
                   + path(flake, opacity=.5, transform='translate(1 1.5)', **ink('#b87a34', 1)), rng.uniform(0, 180))
    body += path(floor, 'none', opacity=.3, transform='translate(10 12)', **ink('#8a5418', 22))
    return clipped(path(floor, '#fff'), body)


def tray_wall_points(by):
    """The tray's wall pushed out by `by`, as picture points."""
    return to_picture(grown(TRAY_WALL, by), TRAY_W, TRAY_H)


def along(points, count):
    """`count` points evenly spaced along a closed polyline."""
    seg = [(points[i], points[(i + 1) % len(points)]) for i in range(len(points))]
    lengths = [math.dist(a, b) for a, b in seg]
    total = sum(lengths)
    out = []
    for k in range(count):
        d = total * k / count
        for (a, b), n in zip(seg, lengths):
            if d <= n:
                t = d / n if n else 0
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            d -= n
    return out


def basket():
    """A wire frying basket seen from above, its long handle to the lower right."""
    x, y = SCOOP
    edge = kit.darker(STEEL, .45)
    a = math.radians(45)
    hx0, hy0 = x + SCOOP_R * math.cos(a), y + SCOOP_R * math.sin(a)
    hx1, hy1 = 430, 450
    handle = f'M{hx0:.0f} {hy0:.0f}L{hx1} {hy1}'
    grip = f'M{hx0 + (hx1 - hx0) * .55:.0f} {hy0 + (hy1 - hy0) * .55:.0f}L{hx1} {hy1}'
    out = kit.shadow(disc(x, y, SCOOP_R + 10, SHADOW) + path(handle, **ink(SHADOW, 18)))
    out += path(handle, **ink(edge, 18)) + path(handle, **ink(STEEL, 12))
    out += path(grip, **ink('#8a4b22', 30)) + path(grip, **ink('#c9733a', 22))
    out += path(grip, opacity=.5, transform='translate(-4 -4)', **ink('#ffffff', 5))
    mesh = disc(x, y, SCOOP_R, radial('#eef3fa', '#c4cfdc', '#96a3b6', cx=.6, cy=.62, r=.7), opacity=.9)
    wires = ''
    for k in range(-10, 11):
        wires += path(f'M{x + k * 14} {y - SCOOP_R}V{y + SCOOP_R}', opacity=.55, **ink('#7d8aa0', 2))
        wires += path(f'M{x - SCOOP_R} {y + k * 14}H{x + SCOOP_R}', opacity=.55, **ink('#7d8aa0', 2))
    out += mesh + clipped(disc(x, y, SCOOP_R, '#fff'), wires)
    out += disc(x, y, SCOOP_R, 'none', **ink(edge, 12)) + disc(x, y, SCOOP_R, 'none', **ink(STEEL, 7))
    return out + at(x, y, kit.gloss_arc(SCOOP_R, 3, .8))


def pictures():
    return [Picture(DIR + 'glass.png', GLASS_W, GLASS_H, glass),
            Picture(DIR + 'glass_water0.png', GLASS_W, GLASS_H, glass_water(48)),
            Picture(DIR + 'glass_water1.png', GLASS_W, GLASS_H, glass_water(110)),
            Picture(DIR + 'glass_shadow.png', GLASS_W, 30, glass_shadow),
            Picture(DIR + 'egg_plate.png', 300, 200, egg_plate),
            Picture(DIR + 'egg.png', 80, 96, egg_shell),
            Picture(DIR + 'egg_shadow.png', 90, 80, egg_shadow),
            Picture(DIR + 'breadcrumbs.png', BAG_W, BAG_H, crumb_bag),
            Picture(DIR + 'breadcrumbs_in.png', BAG_W, BAG_H, crumbs_in_bag),
            Picture(DIR + 'salve.png', TRAY_W, TRAY_H, tray),
            Picture(DIR + 'salve_in.png', TRAY_W, TRAY_H, tray_crumbs),
            Picture(DIR + 'sifter.png', BASKET_W, BASKET_H, basket)]
