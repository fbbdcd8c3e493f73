"""The corn's decorations, each centred on the origin about 100 points across: fifteen candies and fifteen
sprinkle kinds, every one its own shape or motif."""

import kit
from kit import at, box, disc, heart, ink, oval, path, radial, rounded_star, star

SHADOW = kit.palette.SHADOW


def solid(d, colour, width=4.5):
    return kit.solid(d, colour, width)


def candy_star():
    return solid(rounded_star(48, 22), '#ffcf3a') + kit.highlight(-12, -18, 10, 6)


def candy_heart():
    return solid(heart(96), '#ff5f8f') + kit.highlight(-18, -16, 11, 7)


def candy_flower():
    petals = ''.join(at(0, 0, oval(0, -26, 17, 24, kit.lit('#c98cff'), **ink(kit.darker('#c98cff'), 3.5)), a)
                     for a in range(0, 360, 60))
    return kit.shadow(disc(0, 0, 44, SHADOW)) + petals + disc(0, 0, 15, kit.lit('#ffd84a'), **ink('#d59a12', 3))


def candy_moon():
    d = 'M18 -42A46 46 0 1 0 40 22A36 36 0 1 1 18 -42Z'
    return solid(d, '#ffe07a') + disc(-14, 6, 4, kit.darker('#ffe07a', .2)) + disc(-4, 24, 3, kit.darker('#ffe07a', .2))


def candy_bonbon():
    ends = (path('M-24 0L-48 -20L-44 20Z', kit.lit('#4fc3f7'), **ink(kit.darker('#4fc3f7'), 3.5))
            + path('M24 0L48 -20L44 20Z', kit.lit('#4fc3f7'), **ink(kit.darker('#4fc3f7'), 3.5)))
    body = oval(0, 0, 28, 22, kit.lit('#4fc3f7'), **ink(kit.darker('#4fc3f7'), 4))
    stripes = ''.join(path(f'M{x} -20Q{x + 8} 0 {x} 20', opacity=.8, **ink('#ffffff', 4)) for x in (-12, 0, 12))
    return kit.shadow(oval(0, 0, 46, 22, SHADOW)) + ends + body + stripes


def candy_lollipop():
    swirl = ''.join(path(f'M0 0A{r} {r} 0 0 1 {r} 0', **ink(['#ff5a6e', '#ffffff'][i % 2], 6)) for i, r in enumerate(range(6, 36, 6)))
    stick = box(-4, 30, 8, 22, 4, '#fff4e0', **ink('#c8a880', 2.5))
    return stick + kit.shadow(disc(0, -6, 36, SHADOW)) + disc(0, -6, 36, kit.lit('#ffb3c9'), **ink('#d9587e', 4)) + at(0, -6, swirl)


def candy_bear():
    colour = '#ff8a3c'
    body = (disc(0, -30, 18, kit.lit(colour)) + disc(-15, -44, 7, colour) + disc(15, -44, 7, colour)
            + oval(0, 8, 24, 28, kit.lit(colour)) + disc(-24, -4, 8, colour) + disc(24, -4, 8, colour)
            + disc(-15, 34, 9, colour) + disc(15, 34, 9, colour))
    edge = kit.darker(colour)
    out = kit.shadow(oval(0, 0, 30, 48, SHADOW)) + kit.shade.recolour(body, edge).replace('stroke="none"', f'stroke="{edge}" stroke-width="7"')
    return out + body + disc(-6, -33, 2.5, '#5a2c10') + disc(6, -33, 2.5, '#5a2c10') + oval(0, 6, 10, 12, '#ffb27a', opacity=.7)


def candy_bean():
    d = 'M-36 -8C-36 -30 -8 -30 4 -18C14 -8 36 -12 36 8C36 30 6 32 -8 24C-22 18 -36 14 -36 -8Z'
    return solid(d, '#7ad65a') + kit.highlight(-16, -14, 12, 5)


def candy_cane():
    d = 'M10 44V-14A16 16 0 0 0 -22 -14'
    return (path(d, **ink('#b8283a', 20)) + path(d, **ink('#ffffff', 14))
            + ''.join(at(0, 0, path(f'M4 {y}L16 {y - 10}', **ink('#e23d4b', 6))) for y in range(40, -10, -12))
            + path('M-22 -14A16 16 0 0 1 10 -14', stroke_dasharray='7 7', **ink('#e23d4b', 6)))


def candy_lemon():
    out = kit.shadow(disc(0, 0, 44, SHADOW)) + disc(0, 0, 44, '#ffd43a', **ink('#d89a10', 4)) + disc(0, 0, 36, '#fff6b0')
    return out + ''.join(at(0, 0, path('M0 -4L-10 -32Q0 -36 10 -32Z', '#ffe45a'), a) for a in range(0, 360, 45))


def candy_macaron():
    colour = '#8fe0d0'
    edge = kit.darker(colour)
    return (kit.shadow(oval(0, 0, 44, 36, SHADOW)) + oval(0, 12, 42, 20, kit.lit(colour), **ink(edge, 4))
            + box(-40, -6, 80, 12, 6, '#fff4e6', **ink('#d8c0a0', 2)) + oval(0, -12, 42, 20, kit.lit(colour), **ink(edge, 4))
            + kit.highlight(-14, -18, 12, 5))


def candy_donut():
    ring = disc(0, 0, 44, kit.lit('#e8a860'), **ink('#a86a30', 4)) + disc(0, 0, 36, kit.lit('#ff9ed0'))
    dots = ''.join(at(0, 0, box(-2, -30, 4, 9, 2, c), a) for a, c in zip(range(0, 360, 30), ['#ffffff', '#5fb8ec', '#ffd84a'] * 4))
    return kit.shadow(disc(0, 0, 44, SHADOW)) + ring + dots + disc(0, 0, 14, '#fffaf2', **ink('#a86a30', 3))


def candy_mint():
    out = kit.shadow(disc(0, 0, 42, SHADOW)) + disc(0, 0, 42, '#ffffff', **ink('#5ab88a', 4))
    return out + ''.join(at(0, 0, path('M0 0L-11 -40A42 42 0 0 1 11 -40Z', '#6fd4a0'), a) for a in range(0, 360, 60))


def candy_gem():
    d = 'M0 -44L36 -12L0 44L-36 -12Z'
    return solid(d, '#4f8ff0') + path('M-36 -12H36M-14 -12L0 44L14 -12L0 -44Z', opacity=.5, **ink('#ffffff', 2.5))


def candy_cherries():
    stems = path('M-18 20Q-10 -24 8 -42M18 18Q16 -20 8 -42', **ink('#4e8a2a', 5))
    leaf = path('M8 -42Q26 -52 36 -36Q20 -30 8 -42Z', '#7cc44a', **ink('#4e8a2a', 2.5))
    berries = ''.join(at(x, y, kit.shadow(disc(0, 0, 18, SHADOW)) + disc(0, 0, 18, kit.lit('#e8364a'), **ink('#a81e30', 4))
                         + disc(-6, -6, 4, '#ffffff', opacity=.8)) for x, y in ((-18, 26), (18, 24)))
    return stems + leaf + berries


CANDIES = [candy_star, candy_heart, candy_flower, candy_moon, candy_bonbon, candy_lollipop, candy_bear, candy_bean,
           candy_cane, candy_lemon, candy_macaron, candy_donut, candy_mint, candy_gem, candy_cherries]

# Each sprinkle kind is drawn in a few colours; its parts are its numbered pictures.
PARTY = ['#ff5f8f', '#ffd84a', '#5fb8ec', '#7ad65a', '#c98cff', '#ff9a3c']


def small(d, colour, width=3):
    return path(d, colour, **ink(kit.darker(colour), width)) + path(d, 'none', opacity=.35, **ink('#ffffff', 1))


SPRINKLES = [
    ('rods', lambda c: at(0, 0, box(-22, -6, 44, 12, 6, c, **ink(kit.darker(c), 2.5)) + box(-16, -4, 20, 3, 1.5, '#ffffff', opacity=.6))),
    ('dots', lambda c: disc(0, 0, 12, kit.lit(c), **ink(kit.darker(c), 2.5))),
    ('hearts', lambda c: small(heart(44), c)),
    ('stars', lambda c: small(star(22, 10), c)),
    ('discs', lambda c: oval(0, 0, 18, 10, c, **ink(kit.darker(c), 2.5))),
    ('flakes', lambda c: ''.join(at(0, 0, path('M0 0V-20M0 -12L-6 -18M0 -12L6 -18', **ink(c, 4)), a) for a in range(0, 360, 60))),
    ('moons', lambda c: small('M6 -20A20 20 0 1 0 18 10A15 15 0 1 1 6 -20Z', c)),
    ('squares', lambda c: box(-11, -11, 22, 22, 4, c, **ink(kit.darker(c), 2.5))),
    ('triangles', lambda c: small('M0 -16L15 11H-15Z', c)),
    ('drops', lambda c: small('M0 -20Q14 0 10 8A10 10 0 0 1 -10 8Q-14 0 0 -20Z', c)),
    ('rings', lambda c: disc(0, 0, 12, 'none', **ink(kit.darker(c), 8)) + disc(0, 0, 12, 'none', **ink(c, 5))),
    ('zigzags', lambda c: path('M-20 6L-10 -6L0 6L10 -6L20 6', **ink(kit.darker(c), 8)) + path('M-20 6L-10 -6L0 6L10 -6L20 6', **ink(c, 5))),
    ('crosses', lambda c: small('M-4 -16H4V-4H16V4H4V16H-4V4H-16V-4H-4Z', c, 2)),
    ('blossoms', lambda c: ''.join(at(0, 0, disc(0, -9, 7, c), a) for a in range(0, 360, 72)) + disc(0, 0, 5, '#fff6b0')),
    ('pearls', lambda c: disc(0, 0, 10, radial('#ffffff', c, kit.darker(c, .15), cx=.35, cy=.3), **ink(kit.darker(c, .3), 2))
     + disc(-3, -4, 3, '#ffffff')),
]
