"""Regular patterns for walls, floors and lids. They repeat without randomness, so the front layer, drawn apart
from the body, lands on the body's pattern exactly."""
import math

import kit
from kit import at, box, disc, path

W, H = 600, 720


def none(_):
    return ''


def dots(colour, step=56, r=8, opacity=.55, offset=0):
    def draw(_):
        return ''.join(disc(x + (y // step % 2) * step / 2 + offset, y, r, colour, opacity=opacity)
                       for y in range(0, H + step, step) for x in range(-step, W + step, step))
    return draw


def gingham(colour, band=24, opacity=.3):
    def draw(_):
        return (''.join(box(x, 0, band, H, 0, colour, opacity=opacity) for x in range(0, W, band * 2))
                + ''.join(box(0, y, W, band, 0, colour, opacity=opacity) for y in range(0, H, band * 2)))
    return draw


def stripes(colour, width=22, gap=44, turn=-30, opacity=.4):
    def draw(_):
        return at(W / 2, H / 2, ''.join(box(x, -700, width, 1400, 0, colour, opacity=opacity)
                                        for x in range(-700, 700, gap)), turn)
    return draw


def shapes(shape, colour, step=80, size=1.0, opacity=.5, turn=0):
    """A shape (a path centred on the origin) repeated on a staggered grid."""
    def draw(_):
        out = ''
        for j, y in enumerate(range(0, H + step, step)):
            for x in range(-step, W + step, step):
                out += at(x + (j % 2) * step / 2, y, path(shape, colour, opacity=opacity), turn * (j % 2 * 2 - 1), size)
        return out
    return draw


def waves(colour, step=60, opacity=.4, amplitude=12):
    def draw(_):
        out = ''
        for y in range(0, H + step, step):
            d = f'M-40 {y}' + ''.join(f'q30 {-amplitude} 60 0t60 0' for _ in range(6))
            out += path(d, stroke=colour, stroke_width=9, opacity=opacity)
        return out
    return draw


def checks(colour, size=40, opacity=.35):
    def draw(_):
        return ''.join(box(x, y, size, size, 0, colour, opacity=opacity)
                       for y in range(0, H, size) for x in range((y // size % 2) * size, W, size * 2))
    return draw


def together(*patterns):
    return lambda d: ''.join(p(d) for p in patterns)


def petal_ring(cx, cy, r, n, petal_rx, petal_ry, colour, turn=0):
    """Petals around a centre, each an oval pointing outwards."""
    edge = kit.darker(colour)
    out = ''
    for i in range(n):
        a = turn + 360 * i / n
        px, py = cx + r * math.sin(math.radians(a)), cy - r * math.cos(math.radians(a))
        out += at(px, py, kit.svg.oval(0, 0, petal_rx, petal_ry, kit.lit(colour), stroke=edge, stroke_width=3.5), a)
    return out
