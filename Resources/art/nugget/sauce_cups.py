"""The nugget sauce screen: the plate of six fried nuggets with room for a dip, and fifteen sauces, each in a cup of
its own shape with its own topping, seen from above, with a list icon apiece. The lunch box shows the same cups.

A sauce cup is 150 x 120 (the cup's middle on the picture's middle); an icon is 120 x 120."""
import math

import kit
from kit import Picture, at, clipped, disc, ink, oval, path, radial

from _stir import nugget

DEC = 'stagedeck/PNG/dec/sauce/'
PLATE = 'stagedeck/PNG/Chicken_Nuggets/dec/'
CUP_W, CUP_H = 150, 120
ICON = 120
PLATE_SIZE = 470
PLATE_R = 215
# Where the cup stands on the plate picture (SVG y down); the scene file places "plate_sauce" there.
DIP = (312, 312)
NUGGET_SCALE = .85
# The six nuggets on the plate, as step 6 plates them: centre and turn.
NUGGETS = ((150, 178, -10), (242, 135, 15), (330, 190, -25), (130, 275, 20), (225, 240, -5), (190, 340, 30))


def cup_outline(shape, rx, ry):
    """The rim of a cup of a shape, centred on the origin, as points for a smooth path."""
    pts = []
    n = 72
    for i in range(n):
        a = 2 * math.pi * i / n
        c, s = math.cos(a), math.sin(a)
        if shape == 'round':
            r = 1
        elif shape == 'square':
            r = 1 / max(abs(c), abs(s)) ** .18 * .9
        elif shape == 'flower':
            r = .9 + .1 * math.cos(6 * a)
        elif shape == 'star':
            r = .82 + .18 * math.cos(5 * (a + math.pi / 2))
        elif shape == 'hexagon':
            k = (a + math.pi / 6) % (math.pi / 3) - math.pi / 6
            r = .95 * math.cos(math.pi / 6) / math.cos(k)
        elif shape == 'cloud':
            r = .88 + .12 * abs(math.cos(3.5 * a))
        elif shape == 'heart':
            # A heart, pointing down (SVG y down).
            t = a
            x = 16 * math.sin(t) ** 3 / 17
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 17
            pts.append((x * rx, (y + .1) * ry))
            continue
        elif shape == 'drop':
            r = 1 - .22 * (1 + math.cos(a + math.pi / 2)) / 2
        else:
            r = 1
        pts.append((rx * r * c, ry * r * s))
    return pts


def smooth_path(pts):
    n = len(pts)
    def mid(i): return f'{(pts[i][0] + pts[(i + 1) % n][0]) / 2:.1f} {(pts[i][1] + pts[(i + 1) % n][1]) / 2:.1f}'
    return f'M{mid(n - 1)}' + ''.join(f'Q{pts[i][0]:.1f} {pts[i][1]:.1f} {mid(i)}' for i in range(n)) + 'Z'


def swirl(colour, r):
    d = ''.join(f'{"M" if i == 0 else "L"}{r * (i / 40) * math.cos(i * .45):.1f} {r * (i / 40) * math.sin(i * .45) * .8:.1f}'
                for i in range(41))
    return path(d, opacity=.8, **ink(colour, 4))


def dots(colour, r, count, size, seed):
    rng = kit.chance.rng
    out = ''
    for _ in range(count):
        a, k = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random()) * r
        out += oval(k * math.cos(a), k * math.sin(a) * .8, size * rng.uniform(.6, 1.1), size * rng.uniform(.4, .8),
                    colour, transform=f'rotate({rng.randint(0, 179)})')
    return out


def chunks(colour, r, count):
    rng = kit.chance.rng
    out = ''
    for _ in range(count):
        a, k = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random()) * r
        s = rng.uniform(5, 8)
        out += at(k * math.cos(a), k * math.sin(a) * .8, kit.solid(f'M{-s} {-s}H{s}V{s}H{-s}Z', colour, 2), rng.randint(0, 90))
    return out


def bubbles(colour, r, count):
    rng = kit.chance.rng
    return ''.join(disc(k * math.cos(a), k * math.sin(a) * .8, rng.uniform(3, 6), 'none', opacity=.8, **ink(colour, 2))
                   for a, k in ((rng.uniform(0, 2 * math.pi), math.sqrt(rng.random()) * r) for _ in range(count)))


def zigzag(colour, r):
    d = 'M' + ' L'.join(f'{-r + i * r / 4:.1f} {(-8 if i % 2 else 8):.1f}' for i in range(9))
    return path(d, opacity=.85, **ink(colour, 5))


def hearts(colour, r):
    return ''.join(at(x, y, path(kit.heart(24), colour)) for x, y in ((-r * .4, -r * .2), (r * .35, -r * .3), (0, r * .3)))


def stars(colour, r):
    return ''.join(at(x, y, path(kit.star(9, 4), colour), turn) for x, y, turn in
                   ((-r * .45, -r * .1, 10), (r * .4, -r * .3, -15), (r * .1, r * .35, 30), (-r * .1, -r * .45, 0)))


def rainbow(r):
    out = ''
    for i, c in enumerate(('#ff6f6f', '#ffb347', '#ffe066', '#8fd96a', '#6fb8ff', '#b48cff')):
        out += path(f'M{-r + i * 6} 6Q0 {-r * 1.1 + i * 6} {r - i * 6} 6', opacity=.9, **ink(c, 5))
    return out


# Name, sauce colour, cup shape, cup colour, topping.
SAUCES = (
    ('ketchup', '#e8332f', 'round', '#ffffff', lambda r: swirl('#ff8a7a', r)),
    ('mustard', '#f7c51e', 'square', '#6fb8ff', lambda r: zigzag('#fff1a0', r)),
    ('barbecue', '#7a3a1c', 'hexagon', '#ffd166', lambda r: swirl('#a65a32', r)),
    ('mayonnaise', '#fff6dc', 'cloud', '#8fd0ff', lambda r: swirl('#e9dcb8', r * .8)),
    ('honey mustard', '#f4a623', 'hexagon', '#ffffff', lambda r: bubbles('#ffe38a', r, 7)),
    ('sweet and sour', '#ff7f2a', 'flower', '#ffe066', lambda r: chunks('#ffd84a', r, 5)),
    ('ranch', '#f6f4ea', 'round', '#9be25a', lambda r: dots('#4e9a3a', r, 26, 3, 1)),
    ('guacamole', '#8cc63f', 'drop', '#ffffff', lambda r: chunks('#c8e88a', r, 6)),
    ('cheese', '#ffb61e', 'star', '#ff7d8c', lambda r: bubbles('#ffe28a', r, 8)),
    ('sweet chilli', '#f0503c', 'heart', '#ffffff', lambda r: dots('#8a1d12', r, 18, 3.2, 2)),
    ('teriyaki', '#5a2a14', 'square', '#ff9ec4', lambda r: dots('#fff2d0', r, 20, 3.4, 3)),
    ('curry', '#d9a21b', 'flower', '#7fd0a8', lambda r: dots('#a86a12', r, 22, 2.6, 4)),
    ('strawberry', '#ff6f9a', 'heart', '#ffe066', lambda r: hearts('#ffd0de', r)),
    ('blueberry', '#6b4fc8', 'cloud', '#ffffff', lambda r: stars('#cdbdff', r)),
    ('rainbow', '#fffaf2', 'star', '#5fb8ec', rainbow),
)


def cup(i, scale=1.0):
    """Sauce i in its cup, centred on the origin."""
    _, sauce, shape, rim, topping = SAUCES[i]
    rx, ry = 66 * scale, 52 * scale
    outer = smooth_path(cup_outline(shape, rx, ry))
    inner_pts = cup_outline(shape, rx * .8, ry * .8)
    inner = smooth_path(inner_pts)
    edge = kit.darker(rim, .3) if rim != '#ffffff' else '#a9b8cc'
    out = kit.shadow(path(outer, kit.palette.SHADOW)) + path(outer, kit.lit(rim, r=.9), **ink(edge, 4))
    surface = radial(kit.lighter(sauce, .35), sauce, kit.darker(sauce, .12), cx=.35, cy=.3, r=.85)
    body = path(inner, surface) + at(0, 0, topping(rx * .62))
    body += kit.highlight(-rx * .3, -ry * .35, rx * .22, ry * .12, opacity=.6)
    out += clipped(path(inner, '#ffffff'), body) + path(inner, **ink(kit.darker(sauce, .3), 3))
    out += kit.gloss_arc(rx * .94, 3, .6) if shape == 'round' else ''
    return out


def sauce_picture(i):
    return lambda: at(CUP_W / 2, CUP_H / 2 - 4, cup(i))


def icon(i):
    return lambda: at(ICON / 2, ICON / 2 - 4, cup(i, .78))


def plate():
    body = at(PLATE_SIZE / 2, PLATE_SIZE / 2 - 5, kit.props.plate(PLATE_R, '#ffc94d'))
    # A little dip dish is left for the sauce: its place is a faint ring until a cup stands there.
    body += oval(DIP[0], DIP[1], 58, 46, 'none', opacity=.35, **ink('#e0c89a', 3))
    for k, (x, y, turn) in enumerate(NUGGETS):
        body += at(x, y, at(-60, -50, nugget(k, 'fried3')()), turn, NUGGET_SCALE)
    return body


def pictures():
    out = [Picture(f'{PLATE}plate.png', PLATE_SIZE, PLATE_SIZE, plate)]
    for i in range(len(SAUCES)):
        out.append(Picture(f'{DEC}{i}.png', CUP_W, CUP_H, sauce_picture(i)))
        out.append(Picture(f'{DEC}icon/{i}.png', ICON, ICON, icon(i)))
    return out
