"""Step 5, decorating: the category boxes, the icon bar and the marker, ten cartoon faces and ten toppings with
their icons, and three cups, each with five drinks, as the cup's back, the drink and the cup's front rim."""

import kit
from kit import Picture, at, box, clipped, disc, ink, linear, oval, path, radial

from _melt import PNG, SHADOW

D = PNG + 'dec/'
ICON = D + 'icon/'
FACE_R = 46


def eyes(y=-6, gap=15, r=5):
    return disc(-gap, y, r, '#3a2a20') + disc(gap, y, r, '#3a2a20') + disc(-gap + 2, y - 2, 1.6, '#ffffff') + disc(gap + 2, y - 2, 1.6, '#ffffff')


def smile(y=8, w=12):
    return path(f'M{-w} {y}Q0 {y + w} {w} {y}', **ink('#3a2a20', 3.5))


def cheeks(y=6, gap=26):
    return disc(-gap, y, 6, '#ff8aa8', opacity=.6) + disc(gap, y, 6, '#ff8aa8', opacity=.6)


def head(colour, r=FACE_R):
    return kit.shadow(disc(0, 0, r, SHADOW)) + disc(0, 0, r, kit.lit(colour), **ink(kit.darker(colour), 4))


def bear():
    ears = disc(-34, -34, 16, kit.lit('#c98a52'), **ink('#8a5526', 4)) + disc(34, -34, 16, kit.lit('#c98a52'), **ink('#8a5526', 4))
    return ears + head('#c98a52') + oval(0, 12, 20, 14, '#f2d2a8') + disc(0, 6, 6, '#3a2a20') + eyes(-10) + smile(14, 8)


def bunny():
    ears = ''.join(oval(x, -56, 12, 30, kit.lit('#ffffff'), **ink('#c9b8c8', 4)) + oval(x, -56, 6, 20, '#ffb3c9') for x in (-18, 18))
    return ears + head('#fdf6fb') + eyes() + cheeks() + path('M-6 6L0 11L6 6', **ink('#ff6f9a', 3)) + smile(12, 8)


def cat():
    tri = lambda s: path(f'M{s * 44} -16L{s * 34} -58L{s * 8} -40Z', kit.lit('#ffb454'), **ink('#c9731f', 4))
    whisk = ''.join(path(f'M{s * 18} {y}L{s * 42} {y + d}', **ink('#7a4a20', 2)) for s in (-1, 1) for y, d in ((6, -4), (12, 4)))
    return tri(-1) + tri(1) + head('#ffb454') + eyes() + whisk + path('M-5 6L0 10L5 6', **ink('#c9731f', 3)) + smile(12, 8)


def chick():
    comb = path('M-8 -44Q0 -64 8 -44', '#ff6f4a', **ink('#c9432a', 3))
    beak = path('M-10 6L0 18L10 6Z', '#ff9a3c', **ink('#c9731f', 3))
    return comb + head('#ffe066') + eyes(-8) + beak + cheeks(8)


def frog():
    bumps = ''.join(disc(x, -36, 17, kit.lit('#7fd36a'), **ink('#3f8f34', 4)) + disc(x, -38, 9, '#ffffff') + disc(x, -38, 5, '#2a3a20')
                    for x in (-22, 22))
    return head('#7fd36a') + bumps + path('M-24 10Q0 30 24 10', **ink('#2e6a26', 4)) + cheeks(14, 30)


def pig():
    ears = ''.join(path(f'M{s * 40} -22L{s * 40} -54L{s * 16} -40Z', kit.lit('#ffa6c1'), **ink('#d0668a', 4)) for s in (-1, 1))
    snout = oval(0, 12, 18, 13, '#ff8ab0', **ink('#d0668a', 3)) + disc(-6, 12, 3.5, '#a03a60') + disc(6, 12, 3.5, '#a03a60')
    return ears + head('#ffb8cd') + eyes(-12) + snout


def panda():
    ears = disc(-34, -34, 15, '#3a3a48') + disc(34, -34, 15, '#3a3a48')
    patches = oval(-16, -6, 12, 15, '#3a3a48') + oval(16, -6, 12, 15, '#3a3a48')
    return ears + head('#ffffff') + patches + disc(-16, -7, 4, '#ffffff') + disc(16, -7, 4, '#ffffff') + disc(0, 12, 6, '#3a3a48') + smile(16, 7)


def fox():
    ears = ''.join(path(f'M{s * 42} -16L{s * 40} -60L{s * 12} -38Z', kit.lit('#ff8a3c'), **ink('#c9551f', 4)) for s in (-1, 1))
    muzzle = path('M-30 4Q0 44 30 4Q0 18 -30 4Z', '#fff4e6')
    return ears + head('#ff8a3c') + muzzle + eyes(-10) + disc(0, 14, 5, '#3a2a20')


def owl():
    tufts = ''.join(path(f'M{s * 30} -34L{s * 42} -58L{s * 14} -42Z', '#8a5ad8', **ink('#5a3a98', 3)) for s in (-1, 1))
    big = ''.join(disc(s * 17, -6, 14, '#ffffff', **ink('#5a3a98', 3)) + disc(s * 17, -6, 7, '#3a2a20') for s in (-1, 1))
    return tufts + head('#a988ea') + big + path('M-6 10L0 20L6 10Z', '#ffb454', **ink('#c9731f', 2.5))


def sun():
    rays = ''.join(at(0, 0, path('M-8 -46L0 -64L8 -46Z', '#ffb454', **ink('#e07a1f', 3)), a) for a in range(0, 360, 30))
    return rays + head('#ffd84a', 42) + eyes(-6, 13) + cheeks(8, 24) + smile(10, 10)


CARTOONS = [bear, bunny, cat, chick, frog, pig, panda, fox, owl, sun]


def tomato():
    return (kit.shadow(disc(0, 0, 22, SHADOW)) + disc(0, 0, 22, kit.lit('#ff5a4e'), **ink('#b8322a', 3.5))
            + path('M0 -22L4 -14L12 -18L7 -10L-7 -10L-12 -18L-4 -14Z', '#4f9a3a',
                   **ink('#2e6a26', 2)) + kit.highlight(-8, -8, 6, 3))


def broccoli():
    florets = ''.join(disc(x, y, 11, kit.lit('#5fb44a'), **ink('#2e6a26', 3)) for x, y in ((-10, -8), (10, -8), (0, -16), (-14, 4), (14, 4)))
    return path('M-6 4L-8 24L8 24L6 4Z', '#b8e08a', **ink('#5a8a3a', 3)) + florets


def pea_pod():
    pod = path('M-30 0Q0 -22 30 0Q0 18 -30 0Z', kit.lit('#7fd36a'), **ink('#3f8f34', 3))
    return pod + ''.join(disc(x, -1, 6, '#b8f08a', **ink('#3f8f34', 1.5)) for x in (-14, 0, 14))


def carrot_star():
    return path(kit.svg.rounded_star(24, 11, 5), kit.lit('#ff8a2a'), **ink('#c9551f', 3)) + disc(0, 0, 5, '#ffb454')


def corn():
    return ''.join(at(x, y, kit.scatter.kernel(16, 14)) for x, y in ((-9, -6), (9, -6), (0, 8)))


def olive():
    return disc(0, 0, 18, kit.lit('#5a5a3a'), **ink('#2a2a1a', 3)) + disc(0, 0, 7, '#ff5a4e', **ink('#b8322a', 2))


def mushroom():
    cap = path('M-26 4Q-24 -26 0 -26Q24 -26 26 4Z', kit.lit('#d9a06a'), **ink('#8f5a26', 3))
    return path('M-9 2L-8 22L8 22L9 2Z', '#fff2dc', **ink('#c9a27a', 3)) + cap + disc(-9, -12, 4, '#fff2dc') + disc(8, -8, 3, '#fff2dc')


def bacon():
    return at(0, 0, path('M-28 -8Q-14 -16 0 -8Q14 0 28 -8L28 8Q14 16 0 8Q-14 0 -28 8Z', linear('#e86a5a', '#ffb3a8', '#e86a5a'),
                         **ink('#a8423a', 3)), -20)


def herb():
    leaf = path('M0 24Q-22 0 0 -26Q22 0 0 24Z', kit.lit('#4fb43a'), **ink('#2e6a26', 3))
    return leaf + path('M0 20L0 -20', **ink('#2e6a26', 2))


def cheese_cube():
    return (path('M-16 -6L0 -16L16 -6L16 14L0 24L-16 14Z', kit.lit('#ffd84a'), **ink('#d48a12', 3))
            + path('M-16 -6L0 4L16 -6M0 4L0 24', **ink('#d48a12', 2)) + disc(-6, 10, 3, '#f0b020') + disc(7, 6, 2.5, '#f0b020'))


TOPPINGS = [tomato, broccoli, pea_pod, carrot_star, corn, olive, mushroom, bacon, herb, cheese_cube]

CUPS = {1: '#7fd0ff', 2: '#ff9ab8', 3: '#9be25a'}
DRINKS = [('#ffb23e', 'orange'), ('#fffaf0', 'milk'), ('#ff6f8a', 'berry'), ('#b8e86a', 'apple'), ('#a070e0', 'grape')]
CUP_W, CUP_H = 150, 180


def cup_body(c):
    """Cup c from the side: 1 a tumbler, 2 a mug with a handle, 3 a jar with a striped band."""
    if c == 1:
        return 'M22 30L128 30L116 166Q114 176 104 176L46 176Q36 176 34 166Z'
    if c == 2:
        return 'M20 34L130 34L126 160Q124 176 108 176L42 176Q26 176 24 160Z'
    return 'M28 26L122 26Q134 26 132 44L128 160Q126 176 110 176L40 176Q24 176 22 160L18 44Q16 26 28 26Z'


def cup_down(c):
    def draw():
        colour = CUPS[c]
        out = kit.shadow(path(cup_body(c), SHADOW)) + path(cup_body(c), kit.lighter(colour, .6), **ink(kit.darker(colour), 4))
        if c == 2:
            out = path('M128 64Q156 70 152 104Q150 134 124 138', **ink(kit.darker(colour), 14)) + path(
                'M128 64Q156 70 152 104Q150 134 124 138', **ink(colour, 8)) + out
        return out
    return draw


def cup_up(c):
    def draw():
        colour = CUPS[c]
        edge = kit.darker(colour)
        out = path(cup_body(c), 'none', **ink(edge, 4)) + path('M36 44L44 160', opacity=.7, **ink('#ffffff', 6))
        if c == 3:
            out += box(20, 100, 110, 20, 4, colour, opacity=.9) + ''.join(box(26 + i * 20, 100, 8, 20, 0, '#ffffff', opacity=.7) for i in range(5))
        if c == 1:
            out += path('M22 30L128 30', **ink(kit.lighter(colour, .2), 6))
        return out
    return draw


def drink(c, v):
    def draw():
        colour, kind = DRINKS[v]
        level = 'M30 60L120 60L112 162Q110 170 102 170L48 170Q40 170 38 162Z'
        out = clipped(path(cup_body(c), '#ffffff'), path(level, linear(kit.lighter(colour, .3), colour, x2=0, y2=1)))
        out += path('M30 60Q75 52 120 60', opacity=.8, **ink(kit.lighter(colour, .5), 5))
        if kind == 'orange':
            out += at(75, 46, disc(0, 0, 22, '#ffb23e', **ink('#d9731f', 3)) + ''.join(
                at(0, 0, path('M0 0L-5 -18L5 -18Z', '#ffe08a'), a) for a in range(0, 360, 45)))
        elif kind == 'milk':
            out += ''.join(disc(55 + i * 12, 60, 7, '#ffffff', **ink('#e0d8c8', 1.5)) for i in range(4))
        elif kind == 'berry':
            out += at(96, 50, path('M0 -14Q14 -14 12 4Q8 18 0 20Q-8 18 -12 4Q-14 -14 0 -14Z', kit.lit('#ff3a5a'), **ink('#b81a3a', 2.5))
                      + path('M-8 -14L0 -22L8 -14', **ink('#3f8f34', 3)))
        elif kind == 'apple':
            out += at(96, 50, disc(0, 0, 16, kit.lit('#9be25a'), **ink('#3f8f34', 3)) + path('M0 -14L2 -24', **ink('#8a5526', 3)))
        else:
            out += ''.join(disc(86 + x, 48 + y, 7, kit.lit('#8a5ad8'), **ink('#5a3a98', 2)) for x, y in ((0, 0), (12, 0), (6, 10), (-6, 10)))
        # A straw for every drink, leaning out at the right.
        out += path('M92 176L118 4', **ink('#ffffff', 9)) + path('M92 176L118 4', stroke='#ff6f9a', stroke_width=9,
                                                                  stroke_dasharray='10 10')
        return out
    return draw


def icon_of(body, scale=1):
    def draw():
        return at(50, 50, disc(0, 0, 46, radial('#ffffff', '#fff7e8', '#ffe9c4'), **ink('#f0c27a', 3)) + at(0, 0, body(), scale=scale))
    return draw


def drink_icon(c, v):
    def draw():
        return at(50, 50, disc(0, 0, 46, radial('#ffffff', '#fff7e8', '#ffe9c4'), **ink('#f0c27a', 3))
                  + at(-37, -44, cup_down(c)() + drink(c, v)() + cup_up(c)(), scale=.5))
    return draw


def category_box(body, selected):
    def draw():
        ring = '#ff9a3c' if selected else '#ffffff'
        return at(65, 65, kit.shadow(disc(0, 0, 58, SHADOW)) + disc(0, 0, 58, kit.lit('#fff3d6'), **ink('#e0a040', 4))
                  + disc(0, 0, 52, 'none', **ink(ring, 6)) + body())
    return draw


def bar():
    return (kit.shadow(box(8, 8, 584, 124, 56, SHADOW)) + box(8, 8, 584, 124, 56, kit.lit_linear('#ffd9a0'), **ink('#d99a40', 4.5))
            + box(20, 18, 560, 104, 48, '#fff6e6', **ink('#f0c27a', 2.5)))


def marker():
    return at(55, 55, disc(0, 0, 52, radial((0, '#fff6b8'), (.7, '#ffd84a'), (1, '#ffb23e')), opacity=.85, **ink('#e0901f', 3)))


def pictures():
    out = [Picture('stagedeck/ui/ui/dec_cheese.png', 110, 110, marker), Picture(D + 'icon_bg.png', 600, 140, bar)]
    for i, face in enumerate(CARTOONS):
        out += [Picture(D + f'cartoon/{i}.png', 120, 130, lambda f=face: at(60, 70, f(), scale=1.1)),
                Picture(ICON + f'cartoon/{i}.png', 100, 100, icon_of(face, .75))]
    for i, topping in enumerate(TOPPINGS):
        out += [Picture(D + f'topping/{i}.png', 70, 70, lambda t=topping: at(35, 35, t())),
                Picture(ICON + f'topping/{i}.png', 100, 100, icon_of(topping, 1.3))]
    for c in CUPS:
        out += [Picture(D + f'drink/cup{c}/cup{c}down.png', CUP_W, CUP_H, cup_down(c)),
                Picture(D + f'drink/cup{c}/cup{c}up.png', CUP_W, CUP_H, cup_up(c))]
        for v in range(5):
            out += [Picture(D + f'drink/cup{c}/cup{c}_{v}.png', CUP_W, CUP_H, drink(c, v)),
                    Picture(ICON + f'drink/cup{c}_{v}.png', 100, 100, drink_icon(c, v))]
    out += [Picture(D + 'box_cartoon.png', 130, 130, category_box(bear, False)),
            Picture(D + 'box_cartoon_on.png', 130, 130, category_box(bear, True)),
            Picture(D + 'box_topping.png', 130, 130, category_box(lambda: at(0, 0, tomato(), scale=1.2), False)),
            Picture(D + 'box_topping_on.png', 130, 130, category_box(lambda: at(0, 0, tomato(), scale=1.2), True)),
            Picture(D + 'box_drink.png', 130, 130, category_box(lambda: at(-37, -44, cup_down(2)() + drink(2, 0)() + cup_up(2)(), scale=.5), False)),
            Picture(D + 'box_drink_on.png', 130, 130, category_box(lambda: at(-37, -44, cup_down(2)() + drink(2, 0)() + cup_up(2)(), scale=.5), True))]
    return out
