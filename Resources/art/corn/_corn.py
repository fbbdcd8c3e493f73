"""The corn as every corn screen shows it, and the deep bowl seen from the front, in which levels rise.

Pictures are SVG with y pointing down; scene positions point up, so a picture's y is its height minus the scene's."""
import math

import kit
from kit import at, box, clipped, disc, ink, linear, oval, path, radial

SHADOW = kit.palette.SHADOW
KERNEL = '#ffd02e'
KERNEL_EDGE = '#d38a10'
KERNEL_LIGHT = '#fff0a0'
BOILED = '#ffc629'
HEAP_BASE = '#e9a21a'
CORE = '#f6e6b0'
CORE_EDGE = '#c9a35a'
HUSK = '#7cc44a'


def kernel(w=24, h=21, fill=KERNEL, edge=KERNEL_EDGE):
    """One plump kernel: rounded, glossy, its darker seat at the bottom."""
    return (box(-w / 2, -h / 2, w, h, min(w, h) * .45, radial(KERNEL_LIGHT, fill, kit.darker(fill, .08), cx=.35, cy=.3),
                stroke=edge, stroke_width=1.6)
            + oval(-w * .16, -h * .2, w * .2, h * .13, '#ffffff', opacity=.75))


def heap(rx, ry, count, size=(22, 19), fill=KERNEL, seed_turn=50):
    """A mound of loose kernels inside an ellipse: a warm base so no gap shows, kernels lying over it, the near
    ones last so they sit on top."""
    rng = kit.chance.rng
    base = oval(0, 0, rx, ry, radial('#ffd75a', HEAP_BASE, kit.darker(HEAP_BASE, .12), cx=.45, cy=.35, r=.75))
    pts = []
    for _ in range(count):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random())
        pts.append((rx * .93 * r * math.cos(a), ry * .9 * r * math.sin(a)))
    pts.sort(key=lambda p: p[1])
    body = ''.join(at(x, y, kernel(size[0] * rng.uniform(.9, 1.1), size[1] * rng.uniform(.9, 1.1), fill),
                      rng.uniform(-seed_turn, seed_turn)) for x, y in pts)
    shine = oval(-rx * .25, -ry * .35, rx * .35, ry * .18, '#ffffff', opacity=.18)
    return clipped(oval(0, 0, rx, ry, '#ffffff'), base + body + shine)


def cob_outline(w, h):
    """A cob lying along x from 0 to w, centred on y = 0: round at the stalk end, tapering to its tip."""
    r = h / 2
    return (f'M{r:.1f} {-r:.1f}L{w * .78:.1f} {-r * .92:.1f}Q{w:.1f} {-r * .6:.1f} {w:.1f} 0'
            f'Q{w:.1f} {r * .6:.1f} {w * .78:.1f} {r * .92:.1f}L{r:.1f} {r:.1f}A{r:.1f} {r:.1f} 0 0 1 {r:.1f} {-r:.1f}Z')


def cob_kernels(w, h, fill=KERNEL):
    """Rows of kernels around a cob, lit from above: the middle rows full, the edge rows narrow."""
    rng = kit.chance.rng
    out = ''
    rows = 6
    step = w / 17
    for j in range(rows):
        t = (j + .5) / rows * 2 - 1
        y = math.sin(t * math.pi / 2) * h * .44
        kh = h / rows * 1.45 * math.cos(t * math.pi / 2.4)
        shade = kit.mix(fill, kit.darker(fill, .25), abs(t) * .8)
        for i in range(18):
            x = step * (i + .5) + (step / 2 if j % 2 else 0)
            out += at(x, y, kernel(step * .92, kh, shade), rng.uniform(-6, 6))
    return clipped(path(cob_outline(w, h), '#ffffff'), path(cob_outline(w, h), kit.darker(fill, .3)) + out)


def cob_core(w, h):
    """The bare cob once stripped: pale, with the little cups the kernels sat in."""
    d = cob_outline(w, h)
    cups = ''
    for j in range(6):
        t = (j + .5) / 6 * 2 - 1
        y = math.sin(t * math.pi / 2) * h * .44
        for i in range(18):
            x = w / 17 * (i + .5) + (w / 34 if j % 2 else 0)
            cups += oval(x, y, w / 60, h / 30 * math.cos(t * 1.2), kit.darker(CORE, .18), opacity=.7)
    return (path(d, linear(kit.lighter(CORE, .5), CORE, kit.darker(CORE, .1))) + clipped(path(d, '#ffffff'), cups)
            + path(d, **ink(CORE_EDGE, 3.5)))


def cob(w, h, stalk=True):
    """A whole fresh cob: kernels, outline, shine, and a green stalk end with two leaves."""
    d = cob_outline(w, h)
    leaves = ''
    if stalk:
        leaves = (path(f'M{h * .3:.1f} 0Q{-h * .2:.1f} {-h * .7:.1f} {w * .45:.1f} {-h * .62:.1f}Q{w * .2:.1f} {-h * .2:.1f} {h * .3:.1f} 0Z',
                       linear(kit.lighter(HUSK, .3), HUSK), **ink(kit.darker(HUSK), 3))
                  + path(f'M{h * .3:.1f} 0Q{-h * .2:.1f} {h * .7:.1f} {w * .4:.1f} {h * .6:.1f}Q{w * .2:.1f} {h * .2:.1f} {h * .3:.1f} 0Z',
                         linear(HUSK, kit.darker(HUSK, .15)), **ink(kit.darker(HUSK), 3)))
    body = (cob_kernels(w, h) + path(d, **ink(KERNEL_EDGE, 3.5))
            + path(f'M{w * .15:.1f} {-h * .3:.1f}L{w * .75:.1f} {-h * .28:.1f}', opacity=.45, **ink('#ffffff', h * .08)))
    return kit.shadow(path(d, SHADOW)) + body + leaves


def deep_bowl(w, h, colour, part):
    """A deep bowl seen from the front and a little above, filling a w x h picture. part 'back' is the outer wall
    and the inside, 'front' the near wall and lip that go over whatever the bowl holds. Rim ellipse: centre
    (w / 2, h * .37), radii (w * .47, h * .31)."""
    cx, cy, rx, ry = w / 2, h * .37, w * .47, h * .31
    edge = kit.darker(colour)
    left, right = cx - rx, cx + rx
    body = (f'M{left:.1f} {cy:.1f}C{left:.1f} {h * .77:.1f} {w * .24:.1f} {h * .97:.1f} {cx:.1f} {h * .97:.1f}'
            f'C{w * .76:.1f} {h * .97:.1f} {right:.1f} {h * .77:.1f} {right:.1f} {cy:.1f}')
    if part == 'back':
        out = kit.shadow(path(body + f'A{rx:.1f} {ry:.1f} 0 0 0 {left:.1f} {cy:.1f}Z', SHADOW))
        out += path(body + f'A{rx:.1f} {ry:.1f} 0 0 0 {left:.1f} {cy:.1f}Z', colour, **ink(edge, 4.5))
        out += oval(cx, cy, rx - 4, ry - 4, linear(kit.darker(colour, .12), kit.lighter(colour, .55), kit.lighter(colour, .75)))
        return out
    front = body + f'A{rx:.1f} {ry:.1f} 0 0 1 {left:.1f} {cy:.1f}Z'
    out = path(front, linear(kit.lighter(colour, .3), colour, kit.darker(colour, .1), x2=1, y2=.4), **ink(edge, 4.5))
    lip = f'M{left:.1f} {cy:.1f}A{rx:.1f} {ry:.1f} 0 0 0 {right:.1f} {cy:.1f}'
    out += path(lip, **ink(edge, 16)) + path(lip, **ink(kit.lighter(colour, .6), 11))
    out += path(f'M{left + rx * .25:.1f} {cy + ry * .75:.1f}Q{cx - rx * .3:.1f} {cy + ry * 1.05:.1f} {cx:.1f} {cy + ry * 1.02:.1f}',
                opacity=.8, **ink('#ffffff', 5))
    out += kit.highlight(w * .22, h * .7, w * .05, h * .09, turn=20, opacity=.45)
    return out


def see_through(*stops):
    """Gradient stops of (colour, alpha), spread evenly: for water, glass and glows."""
    return tuple((i / max(1, len(stops) - 1), stop) for i, stop in enumerate(stops))


def colander_look(full):
    """The steel colander of 300 x 220 on its ring foot, as step 3 leaves it: full of corn when `full`."""
    steel = '#c4cfdc'
    edge = kit.darker(steel, .4)
    foot = box(100, 184, 100, 26, 10, linear(steel, kit.darker(steel, .2)), **ink(edge, 4))
    back = deep_bowl(300, 200, steel, 'back')
    corn = at(150, 74, heap(118, 44, 120, size=(22, 19), fill=BOILED)) if full else ''
    front = deep_bowl(300, 200, steel, 'front')
    holes = ''.join(disc(150 + dx * 21, 112 + row * 22 - abs(dx) * 1.5, 4, '#6a7688', opacity=.8)
                    for row in range(3) for dx in range(-5 + row, 6 - row))
    handles = box(-4, 62, 28, 14, 7, steel, **ink(edge, 3)) + box(276, 62, 28, 14, 7, steel, **ink(edge, 3))
    return foot + back + corn + front + holes + handles
