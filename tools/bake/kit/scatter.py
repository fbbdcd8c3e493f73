"""Seeded scatter for texture: crumbs, kernels, bubbles, pepper. All points fall inside an ellipse rx x ry."""
import math

from . import chance
from .svg import at, box, disc, oval, path, num


def _points(rx, ry, count):
    rng = chance.rng
    for _ in range(count):
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.random())
        yield rx * r * math.cos(a), ry * r * math.sin(a)


def blob(rx, ry, n=9, wobble=.17):
    """A lumpy closed curve, the shape of food."""
    rng = chance.rng
    p = [(rx * k * math.cos(a), ry * k * math.sin(a))
         for a, k in ((2 * math.pi * i / n, 1 + rng.uniform(-wobble, wobble)) for i in range(n))]
    def mid(i): return f'{num((p[i][0] + p[(i + 1) % n][0]) / 2)} {num((p[i][1] + p[(i + 1) % n][1]) / 2)}'
    return f'M{mid(n - 1)}' + ''.join(f'Q{num(p[i][0])} {num(p[i][1])} {mid(i)}' for i in range(n)) + 'Z'


def crumbs(rx, ry, count, colours=('#ffe596', '#ffd36b', '#c9731f', '#e0902c'), size=(1.6, 4.2), opacity=.85):
    """Breadcrumb specks, as on a coated nugget."""
    rng = chance.rng
    return ''.join(at(x, y, path(blob(rng.uniform(*size), rng.uniform(size[0] * .75, size[1] * .7), 5, .3),
                                 rng.choice(colours), opacity=opacity))
                   for x, y in _points(rx, ry, count))


def pepper(rx, ry, count, colours=('#5a4030', '#6b4a2e', '#3f3026'), size=(.8, 1.8)):
    """Dark flecks of pepper or herbs, never pure black."""
    rng = chance.rng
    return ''.join(oval(x, y, rng.uniform(*size), rng.uniform(size[0] * .6, size[1] * .8), rng.choice(colours),
                        transform=f'rotate({rng.randint(0, 179)} {num(x)} {num(y)})')
                   for x, y in _points(rx, ry, count))


def kernel(w, h, fill='#ffd633', edge='#d18a12'):
    """One corn kernel seen from above, with its own gloss."""
    return (box(-w / 2, -h / 2, w, h, min(w, h) * .42, fill, stroke=edge, stroke_width=1.5)
            + oval(-w * .14, -h * .2, w * .2, h * .13, '#ffffff', opacity=.7))


def kernels(rx, ry, count, w=20, h=17, fill='#ffd633', edge='#d18a12'):
    """A heap of kernels, the outer ones drawn first so the middle lies on top."""
    rng = chance.rng
    pts = sorted(_points(rx, ry, count), key=lambda p: -(p[0] ** 2 / rx ** 2 + p[1] ** 2 / ry ** 2))
    return ''.join(at(x, y, kernel(w, h, fill, edge), rng.uniform(-50, 50)) for x, y in pts)


def bubbles(rx, ry, count, size=(3, 10), fill='#fff8cf', edge='#fffbe6'):
    """Rings of froth or boiling bubbles, each with a white glint."""
    rng = chance.rng
    out = ''
    for x, y in _points(rx, ry, count):
        s = rng.uniform(*size)
        out += at(x, y, disc(0, 0, s, fill, fill_opacity=.4, stroke=edge, stroke_width=1.6)
                  + disc(-s * .3, -s * .35, s * .22, '#ffffff'))
    return out
