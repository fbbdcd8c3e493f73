"""What the cheese-and-potato module's pictures share: its potato, mash and cheese looks, the pot and stove sizes
the screens' numbers are drawn to, and small containers seen from above."""
import math

import kit
from kit import at, box, clipped, disc, ink, linear, path, radial

PNG = 'stagedeck/meltbake/PNG/'
SHADOW = kit.palette.SHADOW

# The pot: its floor (radius 182) is the physics outline of step 1, whose centre lies (-78, 58) from the node's
# anchor point; the picture is centred on the pot.
POT_R = 225
POT_W, POT_H = 600, 500
POT_ANCHOR = (0.63, 0.383)
FLOOR_R = POT_R * .81
# The potato bowl: its inner wall (radius 129) is the outline whose centre lies (-8.6, 13.9) from the anchor.
BOWL_R = 150
BOWL_W = BOWL_H = 340

POTATO = '#ffe08a'
POTATO_EDGE = '#c99a3a'
MASH = '#fff1b8'
MASH_EDGE = '#e0b85a'
CHEESE = '#ffc933'
CHEESE_EDGE = '#d48a12'
WATER = '#7fd0ff'


def chunk(r=16, turn=0):
    """A raw potato chunk: a rounded cube of pale gold with a lit face and a few eyes."""
    rng = kit.chance.rng
    d = kit.scatter.blob(r, r * .9, 7, .16)
    eyes = ''.join(disc(rng.uniform(-r * .5, r * .5), rng.uniform(-r * .5, r * .5), r * .07, '#b98a3a', opacity=.7)
                   for _ in range(2))
    face = path(kit.scatter.blob(r * .55, r * .5, 6, .1), '#fff6cf', opacity=.8)
    return at(0, 0, kit.shadow(path(d, SHADOW)) + path(d, radial('#fff4c4', POTATO, '#efc25e'), **ink(POTATO_EDGE, 2.5))
              + at(-r * .15, -r * .2, face) + eyes, turn)


def cooked_heap(r, count):
    """Soft boiled chunks heaped over a disc of radius r, lighter ones on top."""
    rng = kit.chance.rng
    out = ''
    for i in range(count):
        a = rng.uniform(0, math.tau)
        dist = r * math.sqrt(rng.uniform(0, 1)) * .86
        x, y = dist * math.cos(a), dist * math.sin(a)
        s = rng.uniform(19, 26)
        d = kit.scatter.blob(s, s * .85, 8, .22)
        out += at(x, y, path(d, radial('#fff8dc', '#ffe9a6', '#f0cd6c'), **ink('#d9ac4c', 2.5))
                  + kit.highlight(-s * .3, -s * .35, s * .3, s * .15, opacity=.7), rng.uniform(0, 360))
    return out


def mash(r, colour=MASH, swirl=0, specks=()):
    """Mashed potato filling a disc: creamy and fluffy, its soft peaks each lit at the top left with a shade below;
    swirl draws stirred streaks, specks adds bits."""
    rng = kit.chance.rng
    out = disc(0, 0, r, radial(kit.lighter(colour, .5), colour, kit.darker(colour, .1), cx=.4, cy=.38, r=.75))
    shade = kit.darker(colour, .34)
    peaks = []
    for _ in range(int(r * r / 260)):
        a = rng.uniform(0, math.tau)
        dist = r * math.sqrt(rng.uniform(0, 1))
        peaks.append((dist * math.cos(a), dist * math.sin(a), rng.uniform(14, 26), rng.uniform(-30, 30)))
    # The far peaks first, so the near ones lie over them.
    for x, y, s, turn in sorted(peaks, key=lambda p: p[1]):
        out += at(x, y, peak(s, shade, s * .2, s * .18), turn)
    for i in range(swirl):
        rr = r * (.25 + .6 * i / max(1, swirl))
        out += path(f'M{-rr:.1f} 0A{rr:.1f} {rr * .9:.1f} 0 0 1 {rr * .7:.1f} {-rr * .6:.1f}', opacity=.45,
                    **ink(shade, 6))
        out += path(f'M{-rr:.1f} -5A{rr:.1f} {rr * .9:.1f} 0 0 1 {rr * .7:.1f} {-rr * .6 - 5:.1f}', opacity=.6,
                    **ink('#ffffff', 4))
    for colours, count, size in specks:
        out += kit.scatter.pepper(r * .8, r * .8, count, colours, size)
    return out + kit.highlight(-r * .35, -r * .4, r * .3, r * .12, opacity=.5)


def peak(s, shade, shade_width, light_width, light_opacity=.7):
    """One soft peak of mash, `s` across: a shade curving under it and a white gleam on its top-left side."""
    return (path(f'M{-s:.1f} {s * .2:.1f}Q{-s * .2:.1f} {s * .9:.1f} {s:.1f} {s * .1:.1f}', opacity=.4,
                 **ink(shade, shade_width))
            + path(f'M{-s * .7:.1f} {-s * .1:.1f}Q{-s * .3:.1f} {-s * .6:.1f} {s * .3:.1f} {-s * .45:.1f}',
                   opacity=light_opacity, **ink('#ffffff', light_width)))


def dollop(rx, ry, peaks):
    """A lump of mash (on a spoon, hanging from it): a lumpy outline, lit, with a few peaks and a gleam."""
    rng = kit.chance.rng
    d = kit.scatter.blob(rx, ry, 9, .2)
    tops = ''.join(at(rng.uniform(-rx * .55, rx * .55), rng.uniform(-ry * .5, ry * .4), peak(rx * .3, MASH_EDGE, 3, 3, .85),
                      rng.uniform(-25, 25)) for _ in range(peaks))
    return (path(d, radial('#fffbe6', MASH, '#f0d27a')) + clipped(path(d, '#fff'), tops) + path(d, **ink(MASH_EDGE, 2.5))
            + kit.highlight(-rx * .35, -ry * .4, rx * .25, ry * .15, opacity=.6))


def grated_cheese(rx, ry, count):
    """Short curls of grated cheese."""
    rng = kit.chance.rng
    out = ''
    for _ in range(count):
        a = rng.uniform(0, math.tau)
        dist = math.sqrt(rng.uniform(0, 1))
        x, y = rx * dist * math.cos(a), ry * dist * math.sin(a)
        out += at(x, y, box(-9, -2.5, 18, 5, 2.5, rng.choice(['#ffd84a', '#ffc933', '#ffe27a']),
                            **ink(CHEESE_EDGE, 1.2)), rng.uniform(0, 180))
    return out


def garlic_bits(rx, ry, count):
    """Minced garlic: small cream crumbs."""
    return kit.scatter.crumbs(rx, ry, count, ('#fffbe8', '#fff2c8', '#f1e2b0'), (2.5, 5), .95)


def small_bowl(r, colour, inside=''):
    """A small round bowl seen from above, its inside drawn in."""
    return kit.props.bowl(r, colour, inside, .8)


def centred(w, h, body):
    return lambda: at(w / 2, h / 2, body() if callable(body) else body)


def flame_tongue(height):
    """One flame tongue standing on the origin, its tip `height` above it."""
    return (path(f'M-14 0Q-18 {-height * .5:.1f} 0 {-height:.1f}Q18 {-height * .5:.1f} 14 0Z',
                 linear('#ffe066', '#ff8a2a', x2=0, y2=1), **ink('#e2561c', 2))
            + path(f'M-6 0Q-8 {-height * .3:.1f} 0 {-height * .55:.1f}Q8 {-height * .3:.1f} 6 0Z', '#fff6b8'))


def flames(r_in, r_out, count, turn=0):
    """A ring of flame tongues pointing outwards between the radii."""
    tongue = flame_tongue(r_out - r_in)
    return ''.join(at(0, 0, at(0, -r_in, tongue), a + turn) for a in range(0, 360, 360 // count))
