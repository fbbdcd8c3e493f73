"""The loading look's background: a sunny kitchen. A tiled wall with a window full of sun and a garland of flags,
and below it the wooden table with a yellow gingham cloth, where the food and the popping dots sit.

720 x 1680 covers the 640 x 960 stage (x 40..680, y 360..1320 here) on any screen from 3:4 to 9:21, with an "_h" twin."""
import math

import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial, shadow

W, H = 720, 1680
# Where the wall meets the table, in picture points (the food stands on the cloth below it).
TABLE_TOP = 820
GARLAND = 380
CLOTH = '#ffc933'
FLAGS = ['#ff7d3c', '#ffc233', '#6cc94a', '#3fb4e8', '#a176f0', '#ff6f9a']


def wall():
    out = box(0, 0, W, TABLE_TOP, 0, linear('#fff4d6', '#ffe9b8'))
    tile = 72
    for row, y in enumerate(range(0, TABLE_TOP, tile)):
        for x in range(-(row % 2) * tile // 2, W, tile):
            out += box(x + 3, y + 3, tile - 6, tile - 6, 14, '#fffaf0', opacity=.75, **ink('#f3d9a4', 2))
            out += box(x + 10, y + 9, tile * .34, 6, 3, '#ffffff', opacity=.7)
    return out


def window():
    """A round-topped window with the sun in a blue sky, white frame, pink gingham curtains."""
    x, y, w, h = 180, 300, 360, 440
    d = f'M{x} {y + h}V{y + w / 2}A{w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2}V{y + h}Z'
    sky = linear('#7fd0ff', '#c9ecff', '#fff6d8')
    sun = (disc(x + w * .62, y + 150, 120, radial((0, ('#fff8c0', .9)), (1, ('#fff8c0', 0)), cx=.5, cy=.5, r=.5))
           + disc(x + w * .62, y + 150, 54, kit.lit('#ffd23a'), **ink('#f2a61c', 4))
           + kit.highlight(x + w * .62 - 18, y + 132, 16, 9))
    rays = ''.join(path(f'M{x + w * .62 + 70 * math.cos(a):.0f} {y + 150 + 70 * math.sin(a):.0f}'
                        f'L{x + w * .62 + 96 * math.cos(a):.0f} {y + 150 + 96 * math.sin(a):.0f}', **ink('#ffc933', 9))
                   for a in (i * math.pi / 5 for i in range(10)))
    clouds = at(x + 90, y + 270, oval(0, 0, 60, 24, '#ffffff') + disc(-22, -14, 24, '#ffffff') + disc(16, -20, 30, '#ffffff'))
    hills = path(f'M{x} {y + h - 70}Q{x + 90} {y + h - 140} {x + 190} {y + h - 80}T{x + w} {y + h - 90}V{y + h}H{x}Z',
                 linear('#9be25a', '#5cb844'))
    glass = clipped(path(d, '#ffffff'), path(d, sky) + sun + rays + clouds + hills)
    frame = path(d, 'none', **ink('#ffffff', 22)) + path(d, 'none', **ink('#d8b27a', 4))
    bars = path(f'M{x + w / 2} {y + 6}V{y + h}M{x} {y + 300}H{x + w}', **ink('#ffffff', 12))
    sill = box(x - 30, y + h - 8, w + 60, 30, 12, kit.lit_linear('#ffffff'), **ink('#d8b27a', 4))
    return shadow(path(d, '#000')) + glass + bars + frame + curtain(x - 36, y - 10, 1) + curtain(x + w + 36, y - 10, -1) + sill


def curtain(x, y, side):
    """A gathered gingham curtain hanging from the rail at x; side 1 hangs to the right of x, -1 to the left."""
    w, h = 110, 420
    d = (f'M{x} {y}H{x + side * w}Q{x + side * w * .55} {y + h * .45} {x + side * w * .75} {y + h}'
         f'H{x}Z')
    pink = kit.palette.PINK_LIGHT
    checks = (''.join(box(x + side * i - (20 if side < 0 else 0), y, 20, h, 0, '#ff6f9a', opacity=.35) for i in range(0, w, 40))
              + ''.join(box(x - w, yy, 2 * w, 20, 0, '#ff6f9a', opacity=.35) for yy in range(y, y + h, 40)))
    tie = oval(x + side * w * .42, y + h * .55, 26, 12, '#ff6f9a', **ink(kit.darker('#ff6f9a'), 3))
    body = path(d, '#fff3f6') + clipped(path(d, '#ffffff'), checks)
    return shadow(path(d, '#000')) + body + path(d, 'none', **ink(kit.darker(pink, .3), 3.5)) + tie


def garland():
    """Little flags on a string, sagging across the top of the window."""
    out = path(f'M0 {GARLAND}Q360 {GARLAND + 130} 720 {GARLAND}', **ink('#b07a44', 4))
    for i in range(11):
        t = (i + .5) / 11
        x = 720 * t
        y = GARLAND + 2 * t * (1 - t) * 130 - 4
        turn = (t - .5) * -40
        colour = FLAGS[i % len(FLAGS)]
        flag = path('M-22 0L22 0L0 44Z', kit.lit(colour), **ink(kit.darker(colour), 3))
        out += at(x, y, shadow(path('M-22 0L22 0L0 44Z', '#000')) + flag, turn)
    return out


def table():
    """The wooden table's front edge, then a gingham cloth laid across it."""
    rng = kit.chance.rng
    out = box(0, TABLE_TOP, W, H - TABLE_TOP, 0, linear('#f9d9a3', '#efbc7a'))
    for _ in range(40):
        y = rng.uniform(TABLE_TOP + 20, H)
        xx = rng.uniform(-100, W)
        out += path(f'M{xx:.0f} {y:.0f}q70 {rng.uniform(-8, 8):.0f} 140 0t130 0', opacity=.3, **ink('#c98f4e', 2))
    out += box(0, TABLE_TOP - 14, W, 28, 0, linear('#fbe2b6', '#d9a062'), **ink('#b87a3c', 3))
    band = 40
    top, bottom = TABLE_TOP + 70, H + 40
    stripes = (''.join(box(x, top, band, bottom - top, 0, CLOTH, opacity=.42) for x in range(0, W, band * 2))
               + ''.join(box(0, y, W, band, 0, CLOTH, opacity=.42) for y in range(top, bottom, band * 2)))
    shape = box(-30, top, W + 60, bottom - top, 24, '#fffaf2')
    edge = kit.darker(CLOTH, .25)
    out += (shadow(shape) + shape + clipped(box(-30, top, W + 60, bottom - top, 24, '#ffffff'), stripes)
              + box(-14, top + 14, W + 28, bottom - top, 14, 'none', opacity=.7, stroke=edge, stroke_width=2.5,
                    stroke_dasharray='9 7'))
    return out


def sunlight():
    return box(0, 0, W, H, 0, radial((0, ('#fff8e6', .45)), (1, ('#fff8e6', 0)), cx=.15, cy=.05, r=.95))


def kitchen():
    return wall() + window() + garland() + table() + sunlight()


def pictures():
    return [Picture('stagedeck/PNG/loading/bg.png', W, H, kitchen),
            Picture('stagedeck/PNG/loading/bg_h.png', W, H, kitchen, scale=2)]
