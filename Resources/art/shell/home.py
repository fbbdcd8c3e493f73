"""The title screen: a sunny picnic by the road to school. Two dishes land on the gingham blanket, the school bus
drives along the road, rays turn behind the big play button.

The background is 720 x 1680 and covers the 640 x 960 stage (x 40..680, y 360..1320 here) on any screen from 3:4 to
9:21, with an "_h" twin. Stage heights (y up): road 8..95, bus wheels on it at about y 30, play button at 262,
blanket 320..630 with the dishes at about 470, hills at 560..690, the logo in the sky at 705."""
import math
import os
import sys

import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial

from _dishes import cheesy, nugget, sauce_cup

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'shared'))
from _ui import button, filled  # noqa: E402  (the shared buttons' look, at the title's size)

HOME = 'stagedeck/PNG/home/'
W, H = 720, 1680
STAGE_TOP = 360  # the stage's top edge in picture points; a stage height y is at STAGE_TOP + 960 - y


def stage_y(y):
    return STAGE_TOP + 960 - y


def sky():
    top = stage_y(620)
    out = box(0, 0, W, top + 40, 0, linear('#6cc8f5', '#a9e1fb', '#e2f6ff'))
    sun = at(120, stage_y(890), ''.join(at(0, 0, path('M-14 -70L0 -112L14 -70Z', '#fff3a0', opacity=.85), a)
                                         for a in range(0, 360, 30))
             + disc(0, 0, 100, radial((0, ('#fff8c0', .9)), (1, ('#fff8c0', 0)), cx=.5, cy=.5, r=.5))
             + disc(0, 0, 58, radial('#fffbe0', '#ffe25a', '#ffc21e', cx=.4, cy=.35), **ink('#f5a615', 4)))
    return out + sun + cloud(560, stage_y(905), 1) + cloud(330, stage_y(690), .8) + cloud(620, stage_y(640), .6) + cloud(60, 180, .9) + cloud(470, 260, .7)


def cloud(x, y, s):
    puffs = ((-60, 8, 38), (-20, -14, 48), (30, -6, 42), (66, 10, 30), (0, 14, 40))
    body = ''.join(disc(px, py, r, '#ffffff') for px, py, r in puffs)
    under = ''.join(disc(px, py + 6, r, '#cfe9f7') for px, py, r in puffs)
    return at(x, y, under + body + oval(-24, -24, 22, 9, '#ffffff', opacity=.9), scale=s)


def hills():
    far = path(f'M0 {stage_y(640)}Q140 {stage_y(720)} 300 {stage_y(660)}T620 {stage_y(680)}T{W + 120} {stage_y(650)}V{H}H0Z',
               linear('#a5e06a', '#7cc84e'), **ink('#5aa63a', 4))
    near = path(f'M0 {stage_y(600)}Q200 {stage_y(660)} 420 {stage_y(610)}T{W} {stage_y(630)}V{H}H0Z',
                linear('#9be25a', '#6cc04a'), **ink('#4f9a3a', 4))
    trees = ''.join(tree(x, stage_y(y), s) for x, y, s in ((70, 668, .8), (250, 684, 1), (610, 670, .9), (700, 660, .7)))
    return far + trees + near


def tree(x, y, s):
    trunk = box(-8, -10, 16, 40, 6, '#b8773a', **ink('#8a5424', 3))
    crown = ''.join(disc(cx, cy, r, kit.lit('#5fbf4a'), **ink('#3d8a30', 3.5)) for cx, cy, r in ((-18, -24, 24), (18, -24, 24), (0, -44, 28)))
    return at(x, y, kit.shadow(trunk + crown) + trunk + crown + kit.highlight(-8, -56, 10, 6), scale=s)


def meadow():
    rng = kit.chance.rng
    out = ''
    for _ in range(70):
        fx, fy = rng.uniform(0, W), rng.uniform(stage_y(610), H)
        if stage_y(105) < fy < stage_y(0):
            continue  # the road
        out += flower(fx, fy, rng.choice(['#ffffff', '#ffe066', '#ff9ab8', '#c6a6ff']), rng.uniform(.6, 1))
    for _ in range(60):
        gx, gy = rng.uniform(0, W), rng.uniform(stage_y(600), H)
        out += path(f'M{gx:.0f} {gy:.0f}l-4 -12M{gx:.0f} {gy:.0f}l5 -13', opacity=.5, **ink('#4f9a3a', 2.5))
    return out


def flower(x, y, colour, s):
    petals = ''.join(disc(7 * math.cos(a), 7 * math.sin(a), 5.5, colour, **ink(kit.darker(colour, .25), 1.2))
                     for a in (2 * math.pi * i / 5 for i in range(5)))
    return at(x, y, petals + disc(0, 0, 4, '#ffb020'), scale=s)


def road():
    top, bottom = stage_y(95), stage_y(8)
    kerb = ''.join(box(x, top - 10, 40, 12, 3, '#ffffff' if (x // 40) % 2 else '#ff7d8c') for x in range(0, W, 40))
    lines = ''.join(box(x, (top + bottom) / 2 - 4, 44, 8, 4, '#ffffff', opacity=.9) for x in range(10, W, 90))
    return (box(0, top, W, bottom - top, 0, linear('#8a96a8', '#6f7b8e'), **ink('#566072', 3)) + lines
            + kerb + box(0, bottom, W, 8, 0, '#c7d0dd'))


def blanket():
    """A red gingham picnic blanket seen a little from the front: narrower at its far edge."""
    far, near = stage_y(630), stage_y(320)
    shape = f'M120 {far}H600L690 {near}H30Z'
    stripes = ''
    for i in range(13):
        x0, x1 = 120 + i * 40, 30 + i * 55
        if i % 2 == 0:
            stripes += path(f'M{x0} {far}L{x1} {near}L{x1 + 55} {near}L{x0 + 40} {far}Z', '#ff6f7f', opacity=.42)
    rows = [far + (near - far) * (k / 8) ** 1.15 for k in range(9)]
    for k in range(0, 8, 2):
        stripes += box(0, rows[k], W, rows[k + 1] - rows[k], 0, '#ff6f7f', opacity=.42)
    return (kit.shadow(path(shape, kit.palette.SHADOW)) + path(shape, '#fffaf2')
            + clipped(path(shape, '#ffffff'), stripes + box(0, far, W, near - far, 0, linear(('#ffffff', .25), ('#ffffff', 0))))
            + path(shape, **ink('#d9485a', 4)))


def background():
    grass = box(0, stage_y(640), W, H, 0, linear('#8fd65a', '#6cc04a'))
    return sky() + grass + hills() + meadow() + blanket() + road()


def plate_of_nuggets():
    """food1: a pink plate of nuggets with ketchup. Drawn without its own shadow: the screen adds foodshadow."""
    food = (at(58, -52, sauce_cup(34)) + at(-44, -50, nugget(50, 38), 16) + at(-52, 30, nugget(48, 37), -22)
            + at(34, 44, nugget(50, 38), 8) + at(6, -6, nugget(44, 34), -40))
    plate = kit.props.plate(132, '#ff8fa8', contents=food)
    plate = plate[plate.index('</g>') + 4:]  # the plate's own shadow is its first group
    return at(160, 156, plate)


def food_shadow():
    return at(160, 156, kit.shadow(disc(0, 0, 132, kit.palette.SHADOW)))


def bake_with_steam():
    """food2: the golden cheese and potato bake, still steaming."""
    steam = ''.join(path(f'M{x} 0q-14 -20 0 -40t0 -40', **ink('#ffffff', 14)) for x in (-50, 10, 70))
    return at(180, 150, cheesy(300, 206)) + at(180, 84, kit.blurred(steam, 4, .6), scale=.8)


def rays():
    """A turning sunburst: twelve soft rays, alike every 30 degrees."""
    c = 230
    ray = path('M-30 -60L0 -226L30 -60Z', radial((0, ('#fffbd0', .95)), (1, ('#ffe066', 0)), cx=.5, cy=1, r=1))
    return (disc(c, c, 150, radial((0, ('#fffbe0', .9)), (.6, ('#fff1a0', .5)), (1, ('#ffe066', 0)), cx=.5, cy=.5, r=.5))
            + ''.join(at(c, c, ray, a) for a in range(0, 360, 30)))


def bus():
    """A yellow school bus with children at the windows, its front to the right."""
    body_d = 'M18 40Q18 18 40 18H236Q262 18 268 44L274 72Q300 76 302 98V138Q302 150 290 150H22Q12 150 12 140V44Z'
    yellow = '#ffc933'
    edge = kit.darker(yellow, .4)
    out = oval(156, 172, 140, 12, kit.palette.SHADOW, opacity=.25)
    out += path(body_d, linear(kit.lighter(yellow, .4), yellow, kit.darker(yellow, .12)), **ink(edge, 4.5))
    out += box(14, 100, 286, 10, 4, '#d9485a') + box(14, 114, 286, 4, 2, '#d9485a', opacity=.7)
    faces = (('#ffd9b8', '#7a4520'), ('#c98a5c', '#3f3026'), ('#ffe2c6', '#f2b01e'), ('#e8b48a', '#a8642a'))
    for i, (skin, hair) in enumerate(faces):
        wx = 34 + i * 52
        out += box(wx, 32, 42, 50, 10, linear('#e8f7ff', '#a9dcf7'), **ink(edge, 3))
        out += clipped(box(wx, 32, 42, 50, 10, '#ffffff'), kid(wx + 21, 66, skin, hair))
        out += path(f'M{wx + 6} 40L{wx + 16} 36', opacity=.8, **ink('#ffffff', 3))
    out += path('M248 32H256Q266 32 268 46L272 70H248Z', linear('#e8f7ff', '#a9dcf7'), **ink(edge, 3))
    out += box(226, 88, 20, 50, 6, 'none', **ink(edge, 3))
    out += disc(292, 118, 9, radial('#ffffff', '#fff3a0', '#ffd84a'), **ink(edge, 2.5))
    out += box(8, 112, 10, 18, 4, '#ff6b6b', **ink('#9c2432', 2))
    out += box(280, 138, 28, 12, 5, '#c7d0dd', **ink('#6f7b8e', 2.5)) + box(4, 138, 24, 12, 5, '#c7d0dd', **ink('#6f7b8e', 2.5))
    for x in (70, 236):
        out += disc(x, 150, 27, '#4a4450', **ink('#2e2a33', 3)) + disc(x, 150, 13, kit.lit('#dfe6ef'), **ink('#6f7b8e', 2.5))
        out += disc(x - 4, 145, 4, '#ffffff', opacity=.8)
    return out + kit.highlight(120, 26, 80, 5, turn=0, opacity=.8)


def kid(x, y, skin, hair):
    return (disc(x, y, 14, skin, **ink(kit.darker(skin, .3), 2)) + path(f'M{x - 14} {y - 2}Q{x} {y - 26} {x + 14} {y - 2}', hair)
            + disc(x - 5, y + 1, 2, '#3f3026') + disc(x + 5, y + 1, 2, '#3f3026')
            + path(f'M{x - 5} {y + 6}Q{x} {y + 10} {x + 5} {y + 6}', **ink('#b8385c', 2))
            + disc(x - 9, y + 6, 3, '#ff9ab8', opacity=.6) + disc(x + 9, y + 6, 3, '#ff9ab8', opacity=.6))


BUS_SCALE = .85
PLAY = filled('M-12 -21L21 0L-12 21Z', 8)


def pictures():
    out = []
    for suffix, scale in (('', 1), ('_h', 2)):
        out.append(Picture(HOME + 'bg' + suffix + '.png', W, H, background, scale=scale))
    out += [Picture(HOME + 'food1.png', 320, 320, plate_of_nuggets),
            Picture(HOME + 'foodshadow.png', 320, 320, food_shadow),
            Picture(HOME + 'food2.png', 360, 260, bake_with_steam),
            Picture(HOME + 'light.png', 460, 460, rays),
            Picture(HOME + 'bus.png', 264, 160, lambda: at(0, 0, bus(), scale=BUS_SCALE)),
            Picture(HOME + 'btn_play.png', 250, 250, lambda: button('#3fae3c', PLAY, 250, 100))]
    return out
