"""The 12 milk cups, seen from the side: 400 x 500, the mouth's middle at (200, 70) from the top left, so the straw
that box.stg stands behind every cup rises out of its milk. Each has its own shape: tumbler, mug, cow, star, sippy
cup, jar, goblet, bear, strawberry, heart handle, rocket and fishbowl."""
import kit
from kit import Picture, at, box, clipped, disc, heart, ink, linear, oval, path, radial, rounded_star, star

MILK = '#fffdf5'
MILK_SHADE = '#f1e6cf'
MOUTH_X, MOUTH_Y, MOUTH_RY = 200, 70, 16
SHADOW = kit.palette.SHADOW


def tapered(top, bottom, foot=470, corner=30):
    """A cup body from the mouth (half width top) down to a flat foot (half width bottom)."""
    x, y = MOUTH_X, MOUTH_Y
    return (f'M{x + top} {y}L{x + bottom} {foot - corner}Q{x + bottom} {foot} {x + bottom - corner} {foot}'
            f'H{x - bottom + corner}Q{x - bottom} {foot} {x - bottom} {foot - corner}L{x - top} {y}'
            f'A{top} {MOUTH_RY} 0 0 0 {x + top} {y}Z')


def rim(top, colour, milk=True):
    """The mouth: the rim, the inside of the far wall and the milk's surface."""
    edge = kit.darker(colour)
    out = oval(MOUTH_X, MOUTH_Y, top, MOUTH_RY, kit.darker(colour, .1), **ink(edge, 4))
    if milk:
        out += oval(MOUTH_X, MOUTH_Y + 4, top - 10, MOUTH_RY - 5, radial(MILK, MILK, MILK_SHADE, cx=.4, cy=.3))
    return out + path(f'M{MOUTH_X - top + 8} {MOUTH_Y - 6}Q{MOUTH_X - top * .4} {MOUTH_Y - MOUTH_RY} {MOUTH_X} '
                      f'{MOUTH_Y - MOUTH_RY + 1}', opacity=.7, **ink('#ffffff', 3))


def solid_cup(d, top, colour, decor='', fill=None):
    """An opaque cup: shadow, lit body, its decoration clipped to it, outline, shine and mouth."""
    edge = kit.darker(colour)
    body = fill or linear(kit.lighter(colour, .5), colour, kit.darker(colour, .12), x2=1, y2=0)
    out = kit.shadow(path(d, SHADOW)) + path(d, body) + clipped(path(d, '#ffffff'), decor)
    out += path(d, **ink(edge, 4.5))
    out += path(f'M{MOUTH_X - top + 26} {MOUTH_Y + 40}Q{MOUTH_X - top + 20} 250 {MOUTH_X - top + 40} 400', opacity=.55,
                **ink('#ffffff', 12))
    return out + rim(top, colour)


def glass_cup(d, top, tint, level=130, decor=''):
    """A clear cup: the milk shows through it up to level, the glass tinted and shining."""
    edge = kit.darker(tint, .45)
    milk = box(0, level, 400, 500, 0, linear(MILK, MILK_SHADE, x2=1, y2=0))
    out = kit.shadow(path(d, SHADOW)) + path(d, kit.lighter(tint, .75), opacity=.85)
    out += clipped(path(d, '#ffffff'), milk + oval(MOUTH_X, level, 200, 14, kit.lighter(MILK_SHADE, .3)) + decor)
    out += path(d, 'none', **ink(edge, 4.5))
    out += path(f'M{MOUTH_X - top + 24} {MOUTH_Y + 30}L{MOUTH_X - top + 48} 420', opacity=.75, **ink('#ffffff', 14))
    out += path(f'M{MOUTH_X + top - 30} {MOUTH_Y + 60}L{MOUTH_X + top - 44} 300', opacity=.5, **ink('#ffffff', 6))
    return out + rim(top, tint, milk=False)


def handle(colour, side=1, y0=150, y1=360, reach=90):
    x = MOUTH_X + side * 120
    d = f'M{x} {y0}C{x + side * reach} {y0 - 10} {x + side * reach} {y1 + 10} {x} {y1}'
    return path(d, **ink(kit.darker(colour), 34)) + path(d, **ink(colour, 22)) + path(d, opacity=.5, **ink('#ffffff', 6))


def scattered(shape, colour, points, scale=1.0, opacity=1.0, width=3):
    return ''.join(at(x, y, path(shape, colour, opacity=opacity, **ink(kit.darker(colour), width)), t, scale)
                   for x, y, t in points)


def tumbler():
    d = tapered(130, 104)
    return glass_cup(d, 130, '#7fd0ff', decor=''.join(box(60, y, 280, 10, 5, '#7fd0ff', opacity=.6) for y in (420, 440)))


def dotty_mug():
    d = tapered(124, 124, 460, 40)
    dots = ''.join(disc(x + (y // 70 % 2) * 35, y, 16, '#ffffff', opacity=.85) for y in range(110, 480, 70)
                   for x in range(60, 360, 70))
    return handle('#ff6f9a') + solid_cup(d, 124, '#ff6f9a', dots)


def cow():
    d = tapered(128, 112)
    spots = ''.join(at(x, y, path(kit.scatter.blob(rx, ry, 8, .25), '#6b4a3a'), t)
                    for x, y, rx, ry, t in ((120, 180, 44, 34, 20), (270, 260, 50, 40, -10), (150, 380, 38, 30, 40),
                                            (300, 420, 30, 24, 0)))
    ears = ''.join(at(MOUTH_X + s * 146, MOUTH_Y + 20, kit.solid(kit.scatter.blob(34, 20, 7, .1), '#ffffff', 4)
                      + oval(0, 0, 18, 9, '#ffb3c9'), s * 20) for s in (-1, 1))
    snout = (oval(200, 330, 70, 44, kit.lit('#ffb3c9'), **ink('#e0607f', 4))
             + oval(176, 330, 9, 13, '#c94d6c') + oval(224, 330, 9, 13, '#c94d6c'))
    return ears + solid_cup(d, 128, '#f4f7fb', spots + snout, fill=linear('#ffffff', '#f4f7fb', '#d9e1ec', x2=1, y2=0))


def star_cup():
    d = tapered(118, 96, 472, 24)
    stars = scattered(star(26, 11), '#ffe066', ((110, 160, 10), (270, 220, -15), (150, 330, 20), (280, 390, 5), (200, 250, 0)))
    big = at(200, 260, kit.solid(rounded_star(70, 32), '#ffe066', 4.5))
    return solid_cup(d, 118, '#8a5ad8', stars + big + kit.highlight(170, 230, 14, 8))


def sippy():
    d = tapered(112, 124, 468, 50)
    band = box(0, 200, 400, 60, 0, '#ffffff', opacity=.85) + ''.join(disc(x, 230, 12, '#3fae3c') for x in range(60, 360, 48))
    return handle('#9be25a', -1, 180, 330, 70) + handle('#9be25a', 1, 180, 330, 70) + solid_cup(d, 112, '#5fc24a', band)


def jar():
    d = (f'M330 {MOUTH_Y}V120Q360 140 360 200V430Q360 478 312 478H88Q40 478 40 430V200Q40 140 70 120V{MOUTH_Y}'
         f'A130 {MOUTH_RY} 0 0 0 330 {MOUTH_Y}Z')
    band = box(60, MOUTH_Y - 4, 280, 46, 12, linear('#ffe38a', '#e0a91c'), **ink('#b07a10', 3.5))
    ridges = ''.join(path(f'M{x} {MOUTH_Y + 2}V{MOUTH_Y + 36}', opacity=.5, **ink('#b07a10', 3)) for x in range(80, 330, 22))
    label = box(110, 250, 180, 110, 24, '#ffffff', **ink('#3fbab4', 3.5)) + at(200, 305, kit.solid(heart(70), '#ff6f9a', 3.5))
    return glass_cup(d, 130, '#9be3dc', 110, label) + band + ridges + rim(130, '#e0a91c', milk=False)


def goblet():
    d = (f'M330 {MOUTH_Y}C330 250 260 300 220 310V420Q300 430 300 462Q300 478 200 478Q100 478 100 462Q100 430 180 420'
         f'V310C140 300 70 250 70 {MOUTH_Y}A130 {MOUTH_RY} 0 0 0 330 {MOUTH_Y}Z')
    gems = ''.join(at(x, y, kit.solid(rounded_star(16, 8), c, 3)) for x, y, c in
                   ((140, 150, '#ff6f9a'), (200, 190, '#7fd0ff'), (260, 150, '#9be25a')))
    return solid_cup(d, 130, '#ffc933', gems + box(0, 400, 400, 20, 0, '#ffffff', opacity=.4))


def bear():
    d = tapered(126, 116, 470, 60)
    ears = ''.join(at(MOUTH_X + s * 110, MOUTH_Y - 10, kit.round_solid(40, '#d99a5b', 4) + disc(0, 0, 20, '#f3c7a0'))
                   for s in (-1, 1))
    face = (oval(200, 330, 80, 60, '#fff1de', **ink('#a8642a', 3)) + oval(200, 308, 24, 16, '#5a3424')
            + path('M200 322V340M178 344Q189 356 200 344Q211 356 222 344', **ink('#5a3424', 5))
            + disc(150, 240, 13, '#5a3424') + disc(250, 240, 13, '#5a3424')
            + disc(146, 236, 4, '#ffffff') + disc(246, 236, 4, '#ffffff')
            + oval(120, 290, 20, 12, '#ff8fa8', opacity=.7) + oval(280, 290, 20, 12, '#ff8fa8', opacity=.7))
    return ears + solid_cup(d, 126, '#d99a5b', face)


def strawberry():
    d = (f'M330 {MOUTH_Y}C340 220 300 400 200 478C100 400 60 220 70 {MOUTH_Y}A130 {MOUTH_RY} 0 0 0 330 {MOUTH_Y}Z')
    seeds = ''.join(at(x, y, oval(0, 0, 7, 11, '#fff2a6', **ink('#e0a91c', 1.5)), (x - 200) / 8)
                    for x, y in ((120, 160), (190, 150), (270, 165), (150, 240), (235, 245), (290, 230), (110, 250),
                                 (190, 320), (260, 330), (150, 380), (220, 410), (200, 250)))
    leaves = ''.join(at(200 + k * 56, MOUTH_Y + 24, kit.solid('M0 0C-18 12 -22 40 -6 66C4 40 14 20 0 0Z', '#4fb34a', 3.5), k * 20)
                     for k in (-2, -1, 0, 1, 2))
    return solid_cup(d, 130, '#ff4d5e', seeds + leaves)


def heart_cup():
    """A pink cup whose handle is a heart."""
    d = tapered(118, 98, 472, 36)
    hearts = ''.join(at(x, y, path(heart(s), '#ffffff', opacity=.75), t) for x, y, s, t in
                     ((130, 170, 44, -15), (268, 210, 36, 15), (200, 310, 70, 0), (140, 390, 30, -10), (262, 400, 26, 12)))
    loop = at(328, 250, path(heart(120), **ink(kit.darker('#ff8fc8'), 30)) + path(heart(120), **ink('#ff8fc8', 18))
              + path(heart(120), opacity=.5, transform='translate(-3 -3)', **ink('#ffffff', 4)), 90)
    return loop + solid_cup(d, 118, '#ff8fc8', hearts)


def rocket():
    d = tapered(100, 100, 474, 20)
    fins = ''.join(kit.solid(f'M{200 + s * 100} 330L{200 + s * 160} 470L{200 + s * 100} 440Z', '#ff5d5d', 4) for s in (-1, 1))
    planets = (disc(150, 190, 34, kit.lit('#ffb454'), **ink('#c2561a', 3)) + oval(150, 190, 56, 12, 'none', **ink('#ffe066', 5))
               + disc(260, 300, 22, kit.lit('#9be25a'), **ink('#3f962c', 3))
               + ''.join(at(x, y, path(star(9, 4), '#ffffff')) for x, y in ((230, 150), (130, 290), (270, 400), (180, 420))))
    return fins + solid_cup(d, 100, '#3a4f9e', planets)


def fishbowl():
    d = (f'M300 {MOUTH_Y}C330 100 380 170 380 280C380 400 300 478 200 478C100 478 20 400 20 280C20 170 70 100 100 {MOUTH_Y}'
         f'A100 {MOUTH_RY} 0 0 0 300 {MOUTH_Y}Z')
    fish = lambda x, y, c, flip: at(x, y, kit.solid('M-34 0C-20 -24 20 -24 30 0C20 24 -20 24 -34 0Z', c, 3.5)
                                    + kit.solid('M26 0L50 -18V18Z', c, 3.5) + disc(-16, -4, 5, '#4a2c20'), 0, flip, 1)
    deco = (fish(140, 250, '#ffb454', 1) + fish(270, 340, '#ff6f9a', -1)
            + ''.join(disc(x, y, r, 'none', **ink('#7fd0ff', 3)) for x, y, r in ((200, 200, 10), (220, 170, 6), (110, 360, 8))))
    return glass_cup(d, 100, '#7fd0ff', 150, deco)


CUPS = [tumbler, dotty_mug, cow, star_cup, sippy, jar, goblet, bear, strawberry, heart_cup, rocket, fishbowl]


def pictures():
    return [Picture(f'stagedeck/PNG/milk/{n}.png', 400, 500, draw) for n, draw in enumerate(CUPS, 1)]
